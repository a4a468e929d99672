// The simulator's history output: one row per turn and side for each game it plays, as the turns
// end and under --autoplay, and a clear refusal when the file cannot be written.
#include <gtest/gtest.h>

#include "persistence/history_csv.h"
#include "sim_run.h"

namespace {

// Column 3 is the turn, 4 the side.
std::vector<std::string> Fields(const std::string &line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  // Quotes mean nothing here, and a line ending in a comma loses its last empty field: "a,b,"
  // gives two fields. The test with a quoted name therefore compares raw text instead of calling
  // this.
  for (std::string field; std::getline(in, field, ',');) {
    fields.push_back(field);
  }
  return fields;
}

TEST(SimHistory, EachTurnEndWritesARowPerSide) {
  TempDataDir dir;
  const std::string csv = dir.File("history.csv");
  const SimRun run = Sim(dir, "--galaxy " + Fixture("small_definition.json") + " --turns 4 --seed 1 --data-dir " +
                                  dir.Path() + " --history " + csv);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(ReadTextFile(csv));
  // The header, then two rows for each of the 4 turns: 9 lines.
  ASSERT_EQ(lines.size(), 1u + 4u * 2u);
  EXPECT_EQ(lines[0] + "\n", HistoryCsvHeader());
  const size_t columns = Fields(lines[0]).size();
  for (size_t row = 1; row < lines.size(); ++row) {
    const std::vector<std::string> fields = Fields(lines[row]);
    ASSERT_EQ(fields.size(), columns) << lines[row];
    EXPECT_EQ(fields[0], "Fixture");
    EXPECT_EQ(fields[1], "1");
    // Rows 1 and 2 both give turn 1, since (1 + 1) / 2 and (2 + 1) / 2 are 1 in integer division;
    // rows 3 and 4 give turn 2. Odd rows are the player's.
    EXPECT_EQ(fields[2], std::to_string((row + 1) / 2));
    EXPECT_EQ(fields[3], row % 2 == 1 ? "player" : "alien");
  }
  // The player's home planet is there from the first turn.
  EXPECT_EQ(Fields(lines[1])[4], "1");
}

TEST(SimHistory, AutoplayWritesEverySeedsGame) {
  TempDataDir dir;
  const std::string csv = dir.File("autoplay.csv");
  const SimRun run = Sim(dir, "--autoplay --galaxy " + Fixture("small_definition.json") +
                                  " --seeds 3..4 --turn-limit 3 --data-dir " + dir.Path() + " --history " + csv);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(ReadTextFile(csv));
  // The header plus 2 seeds, 3 turns and 2 sides: 13 lines. The count holds only if both games
  // last until the turn limit.
  ASSERT_EQ(lines.size(), 1u + 2u * 3u * 2u) << ReadTextFile(csv);
  EXPECT_EQ(Fields(lines[1])[1], "3");
  EXPECT_EQ(Fields(lines.back())[1], "4");
  EXPECT_EQ(Fields(lines.back())[2], "3");
}

TEST(SimHistory, AFileThatCannotBeWrittenIsNamedAndNothingIsPlayed) {
  TempDataDir dir;
  // The parent folders do not exist, so opening the file has to fail.
  const std::string csv = dir.File("missing/folder/history.csv");
  const SimRun run = Sim(dir, "--galaxy " + Fixture("small_definition.json") + " --turns 2 --data-dir " + dir.Path() +
                                  " --history " + csv);
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find(csv + ": cannot be written"), std::string::npos) << run.err;
  // The refusal must come before the first turn ends, not when the first rows are due.
  EXPECT_EQ(run.out.find("turn 1"), std::string::npos) << run.out;
}

TEST(SimHistory, GalaxyNamesWithCommasOrQuotesAreQuoted) {
  TurnSample sample;
  sample.Turn = 7;
  const std::string rows = HistoryCsvRows("Far, \"Deep\"", 2, {sample});
  // rfind from position 0 can match only at the very start, so this is a prefix test. The whole
  // name is put in quotes and each quote inside it is doubled; the columns after the side are left
  // open.
  EXPECT_EQ(rows.rfind("\"Far, \"\"Deep\"\"\",2,7,player,", 0), 0u) << rows;
}

} // namespace
