// The player bot on the real galaxy and planet screens: it wins Cradle by its own taps, tells
// what it did in "Bot: " lines, and the results it reports sum up the way the table needs.
#include <gtest/gtest.h>

#include <algorithm>

#include "bot/autoplay.h"
#include "persistence/fixture_text.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_load_info.h"
#include "persistence/temp_data_dir.h"
#include "platform/log.h"

namespace {

using Outcome = AutoplayResult::Outcome;

std::vector<std::string> BotLines() {
  std::vector<std::string> lines;
  for (const sf::Log::Line &line : sf::Log::Lines()) {
    if (line.text.rfind("Bot: ", 0) == 0) {
      lines.push_back(line.text);
    }
  }
  return lines;
}

bool AnyLineHas(const std::vector<std::string> &lines, const std::string &part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string &line) { return line.find(part) != std::string::npos; });
}

TEST(PlayerBot, WinsCradleThroughTheScreensByItsOwnTaps) {
  sf::Log::SetEcho(false);
  const TempDataDir dataDir;
  const std::string definition = GalaxyLoadInfo::LoadFromAsset("Cradle");
  ASSERT_FALSE(definition.empty());
  const AutoplayResult result = Autoplay::Play(definition, "Galaxy/Cradle", 1, Autoplay::DefaultTurnLimit, dataDir.Path());
  EXPECT_EQ(result.outcome, Outcome::Victory) << result.Describe();
  EXPECT_GE(result.turn, 8);
  // The log of the last turn played: the winning turn's decisions, each one a "Bot: " line.
  const std::vector<std::string> lines = BotLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(AnyLineHas(lines, "Bot: turn " + std::to_string(result.turn) + ": ")) << lines.back();
  EXPECT_TRUE(AnyLineHas(lines, "build residence on ") || AnyLineHas(lines, "settle ")) << lines.back();
}

// Home's route to its new colony Behind crosses a known asteroid belt, so the shipping command
// offers no Send there; Clear, a planet beside home, has a clear route to Behind. The first load
// goes from whichever built-up planet can reach the colony and never to a planet that was not
// meant; a Clear still without its residence is a colony itself and sends nothing.
TEST(PlayerBot, AFirstLoadTakesARouteThatIsOpenAndGoesOnlyToTheColonyMeant) {
  sf::Log::SetEcho(false);
  const struct {
    int clearAluminum;
    bool clearResidence;
    std::vector<std::pair<std::string, std::string>> cargos;
  } cases[] = {
      {10, true, {}},
      {200, true, {{"Clear", "Behind"}}},
      {200, false, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE("Clear holds " + std::to_string(c.clearAluminum) + " aluminum" +
                 (c.clearResidence ? "" : ", no residence"));
    std::string text = FixtureText("blocked_route.json");
    const ReadResult<SaveData::Galaxy> fixture = ReadGalaxy(text, "blocked_route.json");
    ASSERT_TRUE(fixture.Ok()) << fixture.error;
    SaveData::Galaxy galaxy = *fixture.value;
    galaxy.Planets[2].Inventory = {c.clearAluminum, 100, 0, 100, 100};
    galaxy.Planets[2].Buildings[ToIndex(BuildingType::Residence)] = c.clearResidence;
    const TempDataDir dataDir;
    Autoplay::Play(WriteGalaxy(galaxy, JsonLayout::Compact), "blocked_route.json", 1, 1, dataDir.Path());
    const ReadResult<SaveData::Galaxy> saved =
        ReadGalaxy(ReadTextFile(dataDir.Path() + "/BlockedRoute_save.json"), "BlockedRoute_save.json");
    ASSERT_TRUE(saved.Ok()) << saved.error;
    std::vector<std::pair<std::string, std::string>> cargos;
    // Clear may start providing to home in the same turn; those deliveries are not first loads.
    for (const SaveData::Cargo &cargo : saved.value->Cargos) {
      if (cargo.ToPlanetName != "Home") {
        cargos.emplace_back(cargo.FromPlanetName, cargo.ToPlanetName);
      }
    }
    EXPECT_EQ(cargos, c.cargos);
  }
}

// A player fighter by its home's military base with an alien fighter in its range, in a galaxy
// with defence stations, on the first turn: the expert makes the fighter the home's defence
// station; the novice, not yet attacked, fires no shot and builds no station.
TEST(PlayerBot, TheNoviceHoldsFireUntilAttackedWhereTheExpertGuardsHome) {
  sf::Log::SetEcho(false);
  const struct {
    BotSkill skill;
    bool station;
  } cases[] = {{BotSkill::Expert, true}, {BotSkill::Novice, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.station ? "expert" : "novice");
    const TempDataDir dataDir;
    Autoplay::Play(FixtureText("commands_galaxy.json"), "commands_galaxy.json", 1, 0, dataDir.Path(), c.skill);
    const std::vector<std::string> lines = BotLines();
    EXPECT_EQ(AnyLineHas(lines, "defence station Fighter_P_0 at Kepler 452"), c.station);
    if (c.skill == BotSkill::Novice) {
      EXPECT_FALSE(AnyLineHas(lines, " attacks ")) << lines.size();
    }
  }
}

TEST(PlayerBot, ADefinitionThatDoesNotLoadFailsTheSeedAtTurnZero) {
  sf::Log::SetEcho(false);
  const TempDataDir dataDir;
  const AutoplayResult result = Autoplay::Play("{ not a galaxy", "broken.json", 3, 10, dataDir.Path());
  EXPECT_EQ(result.outcome, Outcome::Failed);
  EXPECT_EQ(result.turn, 0);
  EXPECT_FALSE(result.problem.empty());
  EXPECT_EQ(result.Describe().rfind("failed on turn 0: ", 0), 0u) << result.Describe();
}

TEST(PlayerBot, SummaryCountsWinsAndTakesTheMedianAndEarliestOfThemOnly) {
  const auto game = [](const Outcome outcome, const int turn, const std::string &alien = "", const int onOnePlanet = 0) {
    AutoplayResult result;
    result.outcome = outcome;
    result.turn = turn;
    result.alienWarship = alien.find('w') != std::string::npos;
    result.alienAttack = alien.find('a') != std::string::npos;
    result.alienTookPlanet = alien.find('t') != std::string::npos;
    result.turnsOnOnePlanet = onOnePlanet;
    return result;
  };
  const struct {
    std::vector<AutoplayResult> results;
    int wins;
    std::optional<int> median;
    std::optional<int> earliest;
    std::string line;
  } cases[] = {
      {{}, 0, std::nullopt, std::nullopt,
       "won 0 of 0 (0%), median turns to win -, earliest win -, undecided 0 (stalled 0), alien warship in 0, alien "
       "attack in 0, alien took a planet in 0"},
      {{game(Outcome::Victory, 30, "wa"), game(Outcome::Defeat, 9, "wat"), game(Outcome::Victory, 12),
        game(Outcome::Victory, 20, "w")},
       3, 20, 12,
       "won 3 of 4 (75%), median turns to win 20, earliest win 12, undecided 0 (stalled 0), alien warship in 3, alien "
       "attack in 2, alien took a planet in 1"},
      // An even number of wins takes the lower middle, a turn that was actually played. Only an
      // undecided game that ends 50 turns on one planet counts as stalled.
      {{game(Outcome::Victory, 40), game(Outcome::Victory, 10), game(Outcome::Undecided, 120, "wat", 50),
        game(Outcome::Failed, 3), game(Outcome::Victory, 25), game(Outcome::Victory, 31),
        game(Outcome::Undecided, 300, "w", 49)},
       4, 25, 10,
       "won 4 of 7 (57%), median turns to win 25, earliest win 10, undecided 2 (stalled 1), alien warship in 2, alien "
       "attack in 1, alien took a planet in 1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.line);
    const AutoplaySummary summary = AutoplaySummary::Of(c.results);
    EXPECT_EQ(summary.wins, c.wins);
    EXPECT_EQ(summary.medianTurnsToWin, c.median);
    EXPECT_EQ(summary.earliestWin, c.earliest);
    EXPECT_EQ(summary.Describe(), c.line);
  }
}

} // namespace
