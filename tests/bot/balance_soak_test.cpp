// The balance of the shipped galaxies, measured by the player bot at both skills. make check plays
// one seed of each of the first galaxies, the ones a new player meets; make soak
// (STARFOLD_SOAK_SEEDS=20) plays every galaxy and skill side by side, each case leaving its summary
// in soak_results/, then checks the rise of the novice's medians and prints the table.
//
// The expert wins nearly every seed of every galaxy, none before turn 8; the novice wins every
// seed of the first two and fewer and fewer along the list. A game that cannot be won ends rather
// than stalls, and from the third galaxy on the alien fields warships, from the fifth it attacks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "bot/autoplay.h"
#include "persistence/galaxy_list_document.h"
#include "persistence/galaxy_load_info.h"
#include "persistence/temp_data_dir.h"
#include "platform/assets.h"
#include "platform/log.h"

namespace {

constexpr int EarliestFairWin = 8;
// The galaxies make check plays; the later ones take minutes a game under the sanitizers.
constexpr int QuickCheckGalaxies = 4;
constexpr int BalanceTurnLimit = 300;
constexpr int ShippedCount = 12;
// The novice's medians may fall back this often along the list.
constexpr int MedianInversionsAllowed = 2;

int SeedCount() {
  const char *seeds = std::getenv("STARFOLD_SOAK_SEEDS");
  const int count = seeds != nullptr ? std::atoi(seeds) : 0;
  return count > 0 ? count : 1;
}

bool FullSoak() { return std::getenv("STARFOLD_SOAK_SEEDS") != nullptr; }

std::vector<std::string> ShippedGalaxies() {
  std::vector<std::string> names;
  const std::optional<std::string> text = sf::Assets::LoadText("Galaxy/GalaxyList");
  if (!text) {
    return names;
  }
  const ReadResult<GalaxyList::GalaxyList> list = ReadGalaxyList(*text, "Galaxy/GalaxyList");
  if (list.Ok()) {
    for (const GalaxyList::Galaxy &galaxy : list.value->Galaxies) {
      names.push_back(galaxy.Name);
    }
  }
  return names;
}

std::string SkillName(const BotSkill skill) { return skill == BotSkill::Novice ? "novice" : "expert"; }

const std::filesystem::path ResultsDir = "soak_results";

std::filesystem::path ResultFile(const std::string &galaxy, const BotSkill skill) {
  return ResultsDir / (galaxy + "_" + SkillName(skill) + ".txt");
}

// One line per galaxy and skill: the summary's numbers, -1 for a median or earliest win of none.
void Record(const std::string &galaxy, const BotSkill skill, const AutoplaySummary &summary) {
  std::filesystem::create_directories(ResultsDir);
  std::ofstream out(ResultFile(galaxy, skill));
  out << summary.wins << ' ' << summary.games << ' ' << summary.medianTurnsToWin.value_or(-1) << ' '
      << summary.earliestWin.value_or(-1) << ' ' << summary.undecided << ' ' << summary.stalled << ' '
      << summary.alienWarshipSeeds << ' ' << summary.alienAttackSeeds << ' ' << summary.alienTookPlanetSeeds << '\n';
}

std::optional<AutoplaySummary> Recorded(const std::string &galaxy, const BotSkill skill) {
  std::ifstream in(ResultFile(galaxy, skill));
  AutoplaySummary summary;
  int median = -1;
  int earliest = -1;
  if (!(in >> summary.wins >> summary.games >> median >> earliest >> summary.undecided >> summary.stalled >>
        summary.alienWarshipSeeds >> summary.alienAttackSeeds >> summary.alienTookPlanetSeeds)) {
    return std::nullopt;
  }
  if (median >= 0) {
    summary.medianTurnsToWin = median;
    summary.earliestWin = earliest;
  }
  return summary;
}

AutoplaySummary Measure(const std::string &galaxy, const BotSkill skill) {
  sf::Log::SetEcho(false);
  const std::string definition = GalaxyLoadInfo::LoadFromAsset(galaxy);
  EXPECT_FALSE(definition.empty()) << galaxy;
  std::vector<AutoplayResult> results;
  for (int seed = 1; seed <= SeedCount(); ++seed) {
    const TempDataDir dataDir;
    const AutoplayResult result = Autoplay::Play(definition, "Galaxy/" + galaxy, static_cast<uint32_t>(seed),
                                                 BalanceTurnLimit, dataDir.Path(), skill);
    SCOPED_TRACE(galaxy + " seed " + std::to_string(seed) + ": " + result.Describe());
    EXPECT_NE(result.outcome, AutoplayResult::Outcome::Failed);
    if (result.outcome == AutoplayResult::Outcome::Victory) {
      EXPECT_GE(result.turn, EarliestFairWin);
    }
    results.push_back(result);
  }
  const AutoplaySummary summary = AutoplaySummary::Of(results);
  std::printf("%s %s: %s\n", galaxy.c_str(), SkillName(skill).c_str(), summary.Describe().c_str());
  return summary;
}

// A share of the games, as at least `part` of every `whole`.
bool AtLeast(const int count, const int games, const int part, const int whole) { return count * whole >= part * games; }

class Balance : public ::testing::TestWithParam<std::tuple<int, BotSkill>> {};

TEST_P(Balance, EachSkillMeetsItsTargetsWithoutFaults) {
  const auto [index, skill] = GetParam();
  const std::vector<std::string> galaxies = ShippedGalaxies();
  ASSERT_EQ(galaxies.size(), static_cast<size_t>(ShippedCount));
  if (!FullSoak() && index >= QuickCheckGalaxies) {
    GTEST_SKIP() << "measured by make soak";
  }
  const std::string &galaxy = galaxies[static_cast<size_t>(index)];
  const AutoplaySummary s = Measure(galaxy, skill);
  if (FullSoak()) {
    Record(galaxy, skill, s);
  }
  const std::string line = s.Describe();
  if (skill == BotSkill::Expert) {
    EXPECT_TRUE(AtLeast(s.wins, s.games, 18, 20)) << line;
  } else if (index < 2) {
    EXPECT_EQ(s.wins, s.games) << line;
  } else if (FullSoak() && index >= ShippedCount - 3) {
    EXPECT_TRUE(AtLeast(s.wins, s.games, 1, 5) && AtLeast(s.games - s.wins, s.games, 2, 5)) << line;
  }
  // At most one undecided game in twenty, and none the player spent its last turns on one planet.
  EXPECT_LE(s.undecided * 20, s.games) << line;
  EXPECT_EQ(s.stalled, 0) << line;
  if (FullSoak() && index >= 2) {
    EXPECT_TRUE(AtLeast(s.alienWarshipSeeds, s.games, 1, 2)) << line;
  }
  if (FullSoak() && index >= 4) {
    EXPECT_TRUE(AtLeast(s.alienAttackSeeds, s.games, 1, 4)) << line;
  }
}

std::string NameOf(const ::testing::TestParamInfo<std::tuple<int, BotSkill>> &info) {
  return "Galaxy" + std::to_string(std::get<0>(info.param)) + "_" + SkillName(std::get<1>(info.param));
}

// Every galaxy at both skills, each its own case so they run side by side.
INSTANTIATE_TEST_SUITE_P(Shipped, Balance,
                         ::testing::Combine(::testing::Range(0, ShippedCount),
                                            ::testing::Values(BotSkill::Expert, BotSkill::Novice)),
                         NameOf);

std::string Turn(const std::optional<int> turn) { return turn ? std::to_string(*turn) : std::string("-"); }

// Reads what the cases above recorded, so it runs after them (make soak runs it second).
TEST(BalanceTable, TheNovicesMediansRiseAlongTheList) {
  if (!FullSoak()) {
    GTEST_SKIP() << "the whole table is measured by make soak";
  }
  std::printf("| Galaxy | Skill | Won | Median | Earliest | Undecided | Alien warship | Alien attack | "
              "Alien took a planet |\n|---|---|---|---|---|---|---|---|---|\n");
  std::optional<int> previous;
  int inversions = 0;
  for (const std::string &galaxy : ShippedGalaxies()) {
    for (const BotSkill skill : {BotSkill::Expert, BotSkill::Novice}) {
      const std::optional<AutoplaySummary> s = Recorded(galaxy, skill);
      ASSERT_TRUE(s.has_value()) << galaxy << ": no summary in " << ResultsDir << "; its case has not run";
      std::printf("| %s | %s | %d of %d | %s | %s | %d | %d | %d | %d |\n", galaxy.c_str(), SkillName(skill).c_str(),
                  s->wins, s->games, Turn(s->medianTurnsToWin).c_str(), Turn(s->earliestWin).c_str(), s->undecided,
                  s->alienWarshipSeeds, s->alienAttackSeeds, s->alienTookPlanetSeeds);
      if (skill == BotSkill::Novice && s->medianTurnsToWin) {
        inversions += previous && *s->medianTurnsToWin < *previous ? 1 : 0;
        previous = s->medianTurnsToWin;
      }
    }
  }
  EXPECT_LE(inversions, MedianInversionsAllowed);
}

} // namespace
