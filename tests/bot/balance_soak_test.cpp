// The balance of the shipped galaxies, measured by the player bot: every galaxy is won in at
// least half of the seeds, none before turn 8, no game ends in a failed turn, a refused save or a
// broken invariant, and the median turns to win rise along the menu's list. make check plays one
// seed of each of the first galaxies, the ones a new player meets; make soak
// (STARFOLD_SOAK_SEEDS=20) plays every galaxy side by side, each case leaving its summary in
// soak_results/, and then checks the order of the medians and prints the table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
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

const std::filesystem::path ResultsDir = "soak_results";

// One line per galaxy: wins, games, median and earliest win (-1 for none).
void Record(const std::string &galaxy, const AutoplaySummary &summary) {
  std::filesystem::create_directories(ResultsDir);
  std::ofstream out(ResultsDir / (galaxy + ".txt"));
  out << summary.wins << ' ' << summary.games << ' ' << summary.medianTurnsToWin.value_or(-1) << ' '
      << summary.earliestWin.value_or(-1) << '\n';
}

std::optional<AutoplaySummary> Recorded(const std::string &galaxy) {
  std::ifstream in(ResultsDir / (galaxy + ".txt"));
  AutoplaySummary summary;
  int median = -1;
  int earliest = -1;
  if (!(in >> summary.wins >> summary.games >> median >> earliest)) {
    return std::nullopt;
  }
  if (median >= 0) {
    summary.medianTurnsToWin = median;
    summary.earliestWin = earliest;
  }
  return summary;
}

AutoplaySummary Measure(const std::string &galaxy) {
  sf::Log::SetEcho(false);
  const std::string definition = GalaxyLoadInfo::LoadFromAsset(galaxy);
  EXPECT_FALSE(definition.empty()) << galaxy;
  std::vector<AutoplayResult> results;
  for (int seed = 1; seed <= SeedCount(); ++seed) {
    const TempDataDir dataDir;
    const AutoplayResult result =
        Autoplay::Play(definition, "Galaxy/" + galaxy, static_cast<uint32_t>(seed), BalanceTurnLimit, dataDir.Path());
    SCOPED_TRACE(galaxy + " seed " + std::to_string(seed) + ": " + result.Describe());
    EXPECT_NE(result.outcome, AutoplayResult::Outcome::Failed);
    if (result.outcome == AutoplayResult::Outcome::Victory) {
      EXPECT_GE(result.turn, EarliestFairWin);
    }
    results.push_back(result);
  }
  const AutoplaySummary summary = AutoplaySummary::Of(results);
  std::printf("%s: %s\n", galaxy.c_str(), summary.Describe().c_str());
  return summary;
}

class Balance : public ::testing::TestWithParam<int> {};

TEST_P(Balance, TheBotWinsAtLeastHalfTheSeedsFairlyAndWithoutFaults) {
  const std::vector<std::string> galaxies = ShippedGalaxies();
  ASSERT_LT(static_cast<size_t>(GetParam()), galaxies.size());
  if (!FullSoak() && GetParam() >= QuickCheckGalaxies) {
    GTEST_SKIP() << "measured by make soak";
  }
  const std::string &galaxy = galaxies[static_cast<size_t>(GetParam())];
  const AutoplaySummary summary = Measure(galaxy);
  if (FullSoak()) {
    Record(galaxy, summary);
  }
  EXPECT_GE(summary.wins * 2, summary.games) << summary.Describe();
}

// Twelve shipped galaxies, each its own case so they run side by side.
INSTANTIATE_TEST_SUITE_P(Shipped, Balance, ::testing::Range(0, 12));

// Reads what the cases above recorded, so it runs after them (make soak runs it second).
TEST(BalanceTable, MedianTurnsToWinRiseAlongTheList) {
  if (!FullSoak()) {
    GTEST_SKIP() << "the whole table is measured by make soak";
  }
  std::printf("| Galaxy | Won | Median turns to win | Earliest win |\n|---|---|---|---|\n");
  std::optional<int> previous;
  for (const std::string &galaxy : ShippedGalaxies()) {
    const std::optional<AutoplaySummary> summary = Recorded(galaxy);
    ASSERT_TRUE(summary.has_value()) << galaxy << ": no summary in " << ResultsDir << "; its case has not run";
    std::printf("| %s | %d of %d | %s | %s |\n", galaxy.c_str(), summary->wins, summary->games,
                summary->medianTurnsToWin ? std::to_string(*summary->medianTurnsToWin).c_str() : "-",
                summary->earliestWin ? std::to_string(*summary->earliestWin).c_str() : "-");
    ASSERT_TRUE(summary->medianTurnsToWin.has_value()) << galaxy;
    if (previous) {
      EXPECT_GT(*summary->medianTurnsToWin, *previous) << galaxy;
    }
    previous = summary->medianTurnsToWin;
  }
}

} // namespace
