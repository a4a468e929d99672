/*
 * Plays one seeded game from galaxy text to a result, and condenses many results into win figures.
 * Play sets the shared state first (seed, data directory, screens, galaxy text), because loading
 * the galaxy screen depends on it. Its loop then lets the bot move, ends the turn and checks the
 * save and the invariants. One AutoplayResult is filled in along the way and closed by Decide, by
 * Fail or by the turn limit. The bot's moves can switch screens, so the galaxy is looked up again
 * after them.
 */
#include "bot/autoplay.h"

#include <algorithm>

#include "bot/bot_hands.h"
#include "bot/bot_player.h"
#include "bot/turn_driver.h"
#include "galaxy/galaxy_invariants.h"
#include "galaxy/galaxy_manager.h"
#include "persistence/galaxy_load_info.h"
#include "persistence/galaxy_save_and_load.h"
#include "planet_screen/planet_screen.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/screens.h"
#include "presentation/galaxy_screen.h"
#include "world/planet.h"
#include "world/warship.h"

namespace {
// The galaxy's result, once decided, fills in the outcome at this turn.
bool Decide(AutoplayResult &result, const GalaxyManager &galaxy, const int turn) {
  if (!galaxy.IsDecided()) {
    return false;
  }
  result.outcome = galaxy.Result() == GalaxyResult::Victory ? AutoplayResult::Outcome::Victory
                                                            : AutoplayResult::Outcome::Defeat;
  result.turn = turn;
  return true;
}

// Whether an alien warship or planet has fired in this end of turn: its shot ends its turn.
bool AlienHasFired(const GalaxyManager &galaxy) {
  for (const Warship *warship : galaxy.Warships()) {
    if (warship->Owner() == Owner::Alien && warship->TurnEnded()) {
      return true;
    }
  }
  for (const Planet *planet : galaxy.Planets()) {
    if (planet->Owner() == Owner::Alien && planet->TurnEnded()) {
      return true;
    }
  }
  return false;
}

bool AnyAlienWarship(const GalaxyManager &galaxy) {
  for (const Warship *warship : galaxy.Warships()) {
    if (warship->Owner() == Owner::Alien) {
      return true;
    }
  }
  return false;
}

// Names rather than pointers are kept across the turn end; Play looks each one up again
// afterwards.
std::vector<std::string> PlayerPlanetNames(const GalaxyManager &galaxy) {
  std::vector<std::string> names;
  for (const Planet *planet : galaxy.Planets()) {
    if (planet->Owner() == Owner::Player) {
      names.push_back(planet->Object().Name());
    }
  }
  return names;
}

// Works on a copy that keeps what was gathered, so a failed game still carries its seed, history
// and alien flags.
AutoplayResult Fail(AutoplayResult result, const int turn, std::string problem) {
  result.outcome = AutoplayResult::Outcome::Failed;
  result.turn = turn;
  result.problem = std::move(problem);
  return result;
}
} // namespace

std::string AutoplayResult::Describe() const {
  switch (outcome) {
  case Outcome::Victory: return "victory on turn " + std::to_string(turn);
  case Outcome::Defeat: return "defeat on turn " + std::to_string(turn);
  case Outcome::Undecided: return "undecided at turn " + std::to_string(turn);
  default: return "failed on turn " + std::to_string(turn) + ": " + problem;
  }
}

// Lost and failed games add to no outcome count but games, which lowers the win rate; the alien
// flags are counted whatever the outcome.
AutoplaySummary AutoplaySummary::Of(const std::vector<AutoplayResult> &results) {
  AutoplaySummary summary;
  std::vector<int> winTurns;
  for (const AutoplayResult &result : results) {
    ++summary.games;
    if (result.outcome == AutoplayResult::Outcome::Victory) {
      winTurns.push_back(result.turn);
    }
    if (result.outcome == AutoplayResult::Outcome::Undecided) {
      ++summary.undecided;
      summary.stalled += result.turnsOnOnePlanet >= StalledTurns ? 1 : 0;
    }
    summary.alienWarshipSeeds += result.alienWarship ? 1 : 0;
    summary.alienAttackSeeds += result.alienAttack ? 1 : 0;
    summary.alienTookPlanetSeeds += result.alienTookPlanet ? 1 : 0;
  }
  summary.wins = static_cast<int>(winTurns.size());
  if (!winTurns.empty()) {
    std::sort(winTurns.begin(), winTurns.end());
    // Wins on turns 12, 15, 20 and 24 give middle 2, and the entry before it, 15, is the median.
    const size_t middle = winTurns.size() / 2;
    // An even count takes the lower of the two middle values, so the median is a turn played.
    summary.medianTurnsToWin = winTurns.size() % 2 == 1 ? winTurns[middle] : winTurns[middle - 1];
    summary.earliestWin = winTurns.front();
  }
  return summary;
}

std::string AutoplaySummary::Describe() const {
  // Adding half of games rounds to the nearest whole percent: 2 of 3 gives (200 + 1) / 3 = 67, and
  // 199 of 200 shows as 100.
  const int percent = games > 0 ? (wins * 100 + games / 2) / games : 0;
  std::string text = "won " + std::to_string(wins) + " of " + std::to_string(games) + " (" + std::to_string(percent) + "%)";
  text += ", median turns to win " + (medianTurnsToWin ? std::to_string(*medianTurnsToWin) : std::string("-"));
  text += ", earliest win " + (earliestWin ? std::to_string(*earliestWin) : std::string("-"));
  text += ", undecided " + std::to_string(undecided) + " (stalled " + std::to_string(stalled) + ")";
  text += ", alien warship in " + std::to_string(alienWarshipSeeds) + ", alien attack in " +
          std::to_string(alienAttackSeeds) + ", alien took a planet in " + std::to_string(alienTookPlanetSeeds);
  return text;
}

AutoplayResult Autoplay::Play(const std::string &galaxyText, const std::string &source, const uint32_t seed,
                              const int turnLimit, const std::string &dataDir, const BotSkill skill) {
  AutoplayResult result;
  result.seed = seed;
  sf::HeadlessBackend backend;
  sf::Log::Clear();
  // Fixed before the galaxy loads, so random numbers drawn while loading follow the seed too.
  sf::Random::SetFixedSeed(seed);
  sf::Files::SetDataDir(dataDir);
  sf::Screens::Register("Galaxy", BuildGalaxyScreen);
  sf::Screens::Register("Planet", BuildPlanetScreen);
  // Leaving the galaxy ends the game; nothing of the menu is needed.
  sf::Screens::Register("Start", [] {});
  GalaxyLoadInfo::LoadFileString = galaxyText;
  GalaxyLoadInfo::LoadFileSource = source;
  sf::Screens::Load("Galaxy");
  backend.RunFrames(2);

  GalaxyManager *galaxy = GalaxyManager::Instance();
  const GalaxySaveAndLoad *loader = GalaxySaveAndLoad::OnScreen();
  if (galaxy == nullptr || loader == nullptr || !loader->LoadError().empty()) {
    return Fail(result, 0, loader != nullptr ? loader->LoadError() : "the galaxy screen did not start");
  }

  BotHands hands(backend);
  // One bot serves the whole game because it remembers things between turns: planets seen, the
  // fleet's target, when a colony was last sent a load.
  BotPlayer bot(hands, skill);
  while (true) {
    galaxy = GalaxyManager::Instance();
    if (galaxy == nullptr) {
      return Fail(result, result.turn, "the galaxy screen closed");
    }
    const int turn = galaxy->TurnCount();
    result.turn = turn;
    result.alienWarship = result.alienWarship || AnyAlienWarship(*galaxy);
    // Counts an unbroken run: holding 1, 1, 2, 1 planets on four turns gives 1, 2, 0, 1.
    result.turnsOnOnePlanet = galaxy->PlayerPlanetCount() == 1 ? result.turnsOnOnePlanet + 1 : 0;
    bot.PlayTurn();
    galaxy = GalaxyManager::Instance();
    // PlayTurn makes up to three tries to leave the planet screen; if the galaxy is still not
    // showing, the turn is not ended.
    if (galaxy == nullptr || sf::Screens::Current() != "Galaxy") {
      return Fail(result, turn, "the bot left the galaxy screen for " + sf::Screens::Current());
    }
    if (Decide(result, *galaxy, turn)) {
      return result;
    }
    // Checked after the bot's moves: with a limit of 120 the game stops once the counter reads 121
    // and reports 120, yet a win from those last moves still counts.
    if (turn > turnLimit) {
      result.outcome = AutoplayResult::Outcome::Undecided;
      result.turn = turnLimit;
      return result;
    }
    const std::vector<std::string> held = PlayerPlanetNames(*galaxy);
    // The callback looks while the turn end is running and never clears a flag, so a shot or
    // warship seen once stays on record.
    const TurnDriver::TurnEnd end = TurnDriver::EndOneTurn(backend, *galaxy, [&result] {
      if (const GalaxyManager *now = GalaxyManager::Instance()) {
        result.alienAttack = result.alienAttack || AlienHasFired(*now);
        result.alienWarship = result.alienWarship || AnyAlienWarship(*now);
      }
    });
    if (end == TurnDriver::TurnEnd::Stuck) {
      return Fail(result, turn, "the turn did not end");
    }
    // Copied before the checks below, so a game that fails on its save or an invariant includes
    // this turn.
    result.history = galaxy->History().Samples();
    if (loader = GalaxySaveAndLoad::OnScreen(); loader != nullptr && !loader->SaveError().empty()) {
      return Fail(result, turn, "progress not saved: " + loader->SaveError());
    }
    if (const std::vector<std::string> broken = BrokenInvariants(*galaxy); !broken.empty()) {
      return Fail(result, turn, "broken invariant: " + broken.front());
    }
    // A planet counts as taken only if it is alien after the turn end; one left unowned does not.
    for (const std::string &name : held) {
      const Planet *planet = galaxy->FindPlanet(name);
      result.alienTookPlanet = result.alienTookPlanet || (planet != nullptr && planet->Owner() == Owner::Alien);
    }
    // A game decided during the turn end is reported under the turn being ended, otherwise under
    // the counter's present value.
    if (Decide(result, *galaxy, end == TurnDriver::TurnEnd::Decided ? turn : galaxy->TurnCount())) {
      return result;
    }
    // The bot's and the alien's lines of this turn have been read; the log starts afresh.
    sf::Log::Clear();
  }
}
