// The game's history in the progress file: an optional member that survives a load and a save,
// that older files do without, that a hostile file cannot abuse, and that a long game keeps small.
#include <gtest/gtest.h>

#include "fixture_text.h"
#include "loader_fixture.h"
#include "persistence/galaxy_document.h"

namespace {

// Derives a sample from the turn number alone, so the same turn gives the same sample and a round
// trip can compare by value. Turn 10 gives the player 3 + 10 % 9 = 4 planets and 3 explored
// permille, a figure that reaches its cap of 1000 at turn 3000.
TurnSample BusyTurn(const int turn) {
  TurnSample sample;
  sample.Turn = turn;
  sample.Player.Planets = 3 + turn % 9;
  sample.Player.Warships = {0, 4, 2, 1, turn % 3, 1};
  sample.Player.Stock = {turn % 999, 120, 35, 480, 999};
  sample.Player.Mined = {6, 4, 1, 3, 9};
  sample.Player.SupplyInUse = 14;
  sample.Player.SupplyAvailable = 20;
  sample.Player.ExploredPermille = std::min(1000, turn / 3);
  sample.Alien.Planets = 5;
  sample.Alien.Warships = {0, 6, 3, 2, 2, 1};
  sample.Alien.Stock = {12000 + turn, 8000, 950, 4100, 99999};
  sample.Alien.Mined = {8, 6, 2, 4, 12};
  sample.Alien.SupplyInUse = 30;
  sample.Alien.SupplyAvailable = 35;
  return sample;
}

// Replaces the fixture's history with one recorded turn by turn from 1. With 0 turns it stays
// empty and the writer leaves the member out, so the refusal tests can add their own.
SaveData::Galaxy GalaxyWithHistory(const int turns) {
  SaveData::Galaxy galaxy = *ReadGalaxy(FixtureText("progress_turn5.json"), "fixture").value;
  GameHistory history;
  for (int turn = 1; turn <= turns; ++turn) {
    history.Record(BusyTurn(turn));
  }
  galaxy.History = history;
  return galaxy;
}

TEST(HistoryDocument, TheHistorySurvivesARoundTripInBothLayouts) {
  const SaveData::Galaxy galaxy = GalaxyWithHistory(12);
  for (const JsonLayout layout : {JsonLayout::Compact, JsonLayout::Indented}) {
    const ReadResult<SaveData::Galaxy> read = ReadGalaxy(WriteGalaxy(galaxy, layout), "test");
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_EQ(read.value->History, galaxy.History);
  }
}

TEST(HistoryDocument, AFileWithoutOneReadsAsNoHistoryAndIsWrittenWithoutOne) {
  const std::string old = FixtureText("progress_turn5.json");
  const ReadResult<SaveData::Galaxy> read = ReadGalaxy(old, "old");
  ASSERT_TRUE(read.value) << read.error;
  EXPECT_TRUE(read.value->History.Empty());
  EXPECT_TRUE(read.notices.empty());
  // The search covers the whole text, so it also relies on no other member name containing this
  // word.
  EXPECT_EQ(WriteGalaxy(*read.value, JsonLayout::Compact).find("History"), std::string::npos);
}

// The limit is 81920 bytes, about 8 for each of the 10000 turns, while one sample holds two lists
// of 19 numbers. The history cannot keep a sample for every turn and still pass.
TEST(HistoryDocument, TenThousandTurnsTakeLessThanAQuarterOfTheExploredMap) {
  const std::string without = WriteGalaxy(GalaxyWithHistory(0), JsonLayout::Compact);
  const std::string with = WriteGalaxy(GalaxyWithHistory(10000), JsonLayout::Compact);
  // Both documents come from the same fixture, so the rest cancels out and the History member
  // remains.
  const size_t historyBytes = with.size() - without.size();
  RecordProperty("HistoryBytesAt10000Turns", static_cast<int>(historyBytes));
  std::cout << "history at 10000 turns: " << historyBytes << " bytes\n";
  EXPECT_LT(historyBytes, 80u * 1024u);
}

struct HostileHistory {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits and
  // underscores.
  const char *label;
  const char *history;
  const char *error;
};

class HistoryRefusal : public ::testing::TestWithParam<HostileHistory> {};

TEST_P(HistoryRefusal, IsRefusedWithTheFieldNamed) {
  std::string text = WriteGalaxy(GalaxyWithHistory(0), JsonLayout::Compact);
  // A compact document ends in its closing brace, so inserting one place before the end adds a
  // last member to the outer object.
  text.insert(text.size() - 1, std::string(",\"History\":") + GetParam().history);
  const ReadResult<SaveData::Galaxy> read = ReadGalaxy(text, "hostile");
  EXPECT_FALSE(read.value);
  EXPECT_NE(read.error.find(GetParam().error), std::string::npos) << read.error;
}

const std::string Side19 = "[1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]";

INSTANTIATE_TEST_SUITE_P(
    HistoryDocument, HistoryRefusal,
    ::testing::Values(
        HostileHistory{"NotAList", "{}", "History"},
        HostileHistory{"TurnsGoingBack",
                       "[{\"Turn\":4,\"Player\":[1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],\"Alien\":[0,0,0,0,0,0,0,0,0,0,"
                       "0,0,0,0,0,0,0,0,0]},{\"Turn\":3,\"Player\":[1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],\"Alien\":[0,"
                       "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}]",
                       "turns must increase"},
        HostileHistory{"ShortSide", "[{\"Turn\":1,\"Player\":[1,2],\"Alien\":[]}]", "Player"},
        HostileHistory{"SampleNotAnObject", "[5]", "expected an object"}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(HistoryDocument, MoreSamplesThanTheBoundAreRefused) {
  std::string samples = "[";
  // Builds 501 samples, one over the bound. The turns rise by one, so the rule that they must
  // increase is kept and the count is what gets refused.
  for (int turn = 1; turn <= GameHistory::MaxSamples + 1; ++turn) {
    samples += std::string(turn > 1 ? "," : "") + "{\"Turn\":" + std::to_string(turn) + ",\"Player\":" + Side19 +
               ",\"Alien\":" + Side19 + "}";
  }
  std::string text = WriteGalaxy(GalaxyWithHistory(0), JsonLayout::Compact);
  text.insert(text.size() - 1, ",\"History\":" + samples + "]");
  const ReadResult<SaveData::Galaxy> read = ReadGalaxy(text, "hostile");
  EXPECT_FALSE(read.value);
  EXPECT_NE(read.error.find("History: more than 500 entries"), std::string::npos) << read.error;
}

class HistoryThroughTheLoader : public LoaderFixture {};

TEST_F(HistoryThroughTheLoader, AnOldFileStartsTheHistoryAndASaveKeepsIt) {
  StartScreen(FixtureText("progress_turn5.json"), "Fixture_save.json");
  EXPECT_TRUE(galaxy->History().Empty());
  galaxy->History().Record(galaxy->TakeTurnSample());
  loader->Save();
  const std::string saved = ReadTextFile(dir.File("Fixture_save.json"));
  const SaveData::Galaxy document = *ReadGalaxy(saved, "saved").value;
  ASSERT_EQ(document.History.Samples().size(), 1u);
  // The sample taken from the loaded turn 5 file is numbered 6, one past the file's turn.
  EXPECT_EQ(document.History.Samples()[0].Turn, 6);
  EXPECT_EQ(document.History.Samples()[0].Player.Planets, galaxy->PlayerPlanetCount());

  // Starting again builds a new backend and points galaxy and loader at new objects, so the lines
  // below see the reloaded history.
  StartScreen(saved, "Fixture_save.json");
  EXPECT_EQ(galaxy->History(), document.History);
  loader->Save();
  // The star applies to data(), so this is the first sample of the file saved a second time.
  EXPECT_EQ(*ReadGalaxy(ReadTextFile(dir.File("Fixture_save.json")), "again").value->History.Samples().data(),
            document.History.Samples()[0]);
}

} // namespace
