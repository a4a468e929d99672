#pragma once
// Plays whole games with the player bot: one galaxy, one seed at a time, from its definition
// through the galaxy screen on the headless backend, ending turns through the normal turn loop
// until the galaxy is won or lost or the turn limit is reached.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world/game_history.h"
#include "bot/bot_player.h"

struct AutoplayResult {
  enum class Outcome { Victory, Defeat, Undecided, Failed };
  uint32_t seed = 0;
  Outcome outcome = Outcome::Undecided;
  int turn = 0;
  // What went wrong when Failed: a galaxy that did not load, a turn that did not end, a refused
  // save or a broken invariant.
  std::string problem;
  // The game's history up to its last turn end.
  std::vector<TurnSample> history;
  // What the alien did in the game: it had a warship, it attacked a player planet or warship, it
  // took a player planet.
  bool alienWarship = false;
  bool alienAttack = false;
  bool alienTookPlanet = false;
  // The turns at the end of the game in which the player held a single planet.
  int turnsOnOnePlanet = 0;

  // "victory on turn 24", "undecided at turn 150", "failed on turn 3: ..."
  std::string Describe() const;
};

struct AutoplaySummary {
  int games = 0;
  int wins = 0;
  std::optional<int> medianTurnsToWin;
  std::optional<int> earliestWin;
  int undecided = 0;
  // Undecided games whose last StalledTurns turns the player spent on a single planet: lost games
  // that never end.
  int stalled = 0;
  int alienWarshipSeeds = 0;
  int alienAttackSeeds = 0;
  int alienTookPlanetSeeds = 0;
  static constexpr int StalledTurns = 50;

  static AutoplaySummary Of(const std::vector<AutoplayResult> &results);
  double WinRate() const { return games > 0 ? static_cast<double>(wins) / games : 0.0; }
  // "won 18 of 20 (90%), median turns to win 24, earliest win 15, undecided 1 (stalled 0), alien
  // warship in 20, alien attack in 12, alien took a planet in 3"
  std::string Describe() const;
};

class Autoplay {
public:
  static constexpr int DefaultTurnLimit = 120;

  // Plays one game. The galaxy text is a definition or a progress file; saves go to dataDir.
  // After every turn the autosave must have been written and the galaxy's invariants must hold.
  static AutoplayResult Play(const std::string &galaxyText, const std::string &source, uint32_t seed, int turnLimit,
                             const std::string &dataDir, BotSkill skill = BotSkill::Expert);
};
