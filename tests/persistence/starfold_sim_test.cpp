// The headless simulator as galaxy authors and scripts use it: its output, exit codes, and the
// progress file it leaves for the game and for itself.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "persistence/galaxy_document.h"
#include "platform/files.h"
#include "sim_run.h"
#include "world/types.h"

TEST(StarfoldSim, EndsTheTurnsPrintsOneLinePerTurnAndLeavesAProgressFileThatLoadsAgain) {
  TempDataDir dir;
  const SimRun run = Sim(dir, "--galaxy " + Fixture("small_definition.json") + " --turns 50 --seed 1 --data-dir " + dir.Path());
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // One line for each of the 50 turns, then the progress line at index 50.
  ASSERT_EQ(lines.size(), 51u) << run.out;
  const std::regex turnLine(R"(turn (\d+): player planets \d+, alien planets \d+, player warships \d+, )"
                            R"(alien warships \d+, probes \d+, cargos \d+)");
  for (int turn = 1; turn <= 50; ++turn) {
    std::smatch match;
    // The whole line has to match, not a part of it. This asserts because match[1] below has no
    // turn number to offer when the match fails.
    ASSERT_TRUE(std::regex_match(lines[turn - 1], match, turnLine)) << lines[turn - 1];
    EXPECT_EQ(match[1], std::to_string(turn));
  }
  EXPECT_EQ(lines[0], "turn 1: player planets 1, alien planets 1, player warships 0, alien warships 0, probes 0, cargos 0");
  const std::string progress = dir.File("Fixture_save.json");
  EXPECT_EQ(lines[50], "progress: " + progress);
  const ReadResult<SaveData::Galaxy> saved = ReadGalaxy(ReadTextFile(progress), progress);
  // The value is read through right below, so a failed load has to end the test here.
  ASSERT_TRUE(saved.Ok()) << saved.error;
  EXPECT_EQ(saved.value->TurnCount, 50);

  // The progress file goes back in as the galaxy. It was saved at turn 50, so the one turn played
  // now is numbered 51 rather than 1.
  const SimRun resumed = Sim(dir, "--galaxy " + progress + " --turns 1 --data-dir " + dir.Path());
  ASSERT_EQ(resumed.status, 0) << resumed.err;
  EXPECT_EQ(Lines(resumed.out)[0].rfind("turn 51: ", 0), 0u) << resumed.out;
}

TEST(StarfoldSim, TheSameSeedGivesTheSameGame) {
  TempDataDir first;
  TempDataDir second;
  // The text ends in the option name so that each run can add its own folder. With separate
  // folders the second run cannot pick up anything the first one left.
  const std::string arguments = "--galaxy " + Fixture("progress_turn5.json") + " --turns 4 --seed 42 --data-dir ";
  const SimRun a = Sim(first, arguments + first.Path());
  const SimRun b = Sim(second, arguments + second.Path());
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(Lines(a.out).size(), 5u);
  // The saved games are compared, not the output: the last line printed names the data folder,
  // which differs between the runs.
  EXPECT_EQ(ReadTextFile(first.File("Fixture_save.json")), ReadTextFile(second.File("Fixture_save.json")));
}

TEST(StarfoldSim, WithoutADataFolderTheAutosavesGoToANewTemporaryFolder) {
  TempDataDir dir;
  const SimRun run = Sim(dir, "--galaxy " + Fixture("small_definition.json") + " --turns 1");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  // Cuts the label off the second line; what remains is the path of the file inside the folder the
  // simulator made.
  const std::filesystem::path progress = lines[1].substr(std::string("progress: ").size());
  ASSERT_TRUE(std::filesystem::exists(progress));
  // The file lies in a folder directly under the system's temporary folder. equivalent asks the
  // file system whether both paths are the same folder, so a symbolic link or another spelling
  // does not matter.
  EXPECT_TRUE(std::filesystem::equivalent(progress.parent_path().parent_path(), std::filesystem::temp_directory_path()));
  // The folder outlives the simulator, so the test deletes it.
  std::filesystem::remove_all(progress.parent_path());
}

TEST(StarfoldSim, UsageErrorsExitWithTwo) {
  TempDataDir dir;
  // In turn: nothing at all, no galaxy, no turn count, a negative count, a count that is not a
  // number, an unknown option, and an option without its value. x.json need not exist: the
  // arguments are judged before the file is opened, or the exit code would be 3.
  for (const char *arguments : {"", "--turns 3", "--galaxy x.json", "--galaxy x.json --turns -1",
                                "--galaxy x.json --turns three", "--galaxy x.json --turns 2 --speed 9",
                                "--galaxy x.json --turns 2 --seed"}) {
    const SimRun run = Sim(dir, arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.err.rfind("usage: starfold-sim --galaxy FILE --turns N", 0), 0u) << run.err;
    EXPECT_TRUE(run.out.empty());
  }
}

TEST(StarfoldSim, ADocumentThatCannotBeLoadedExitsWithThreeAndWritesNothing) {
  struct Case {
    const char *text;
    const char *reason;
  };
  const Case cases[] = {
      {"{\"Version\":", "not valid JSON"},
      {R"({"Version":"9.0","Name":"Later"})", "Application version is older than save file."},
      {R"({"Version":"1.1.0","Name":"a/b","HalfHeight":100})", "Name: the galaxy name contains a path separator"},
  };
  for (const Case &c : cases) {
    TempDataDir dir;
    // The document is put beside the data folder, not in it, so that the check for an empty folder
    // below sees only what the simulator wrote. The process id keeps test processes running at the
    // same time apart.
    const std::string file = dir.File("../broken_" + std::to_string(::getpid()) + ".json");
    sf::Files::WriteAtomic(file, c.text);
    const SimRun run = Sim(dir, "--galaxy " + file + " --turns 2 --data-dir " + dir.Path());
    std::filesystem::remove(file);
    EXPECT_EQ(run.status, 3) << c.text;
    // One line only, made up of the program, the file and the reason, so a script can show it as
    // it is.
    ASSERT_EQ(Lines(run.err).size(), 1u) << run.err;
    EXPECT_EQ(run.err.rfind("starfold-sim: " + file + ": ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
    EXPECT_TRUE(dir.Files().empty());
  }
  TempDataDir dir;
  const SimRun missing = Sim(dir, "--galaxy " + dir.File("none.json") + " --turns 1 --data-dir " + dir.Path());
  EXPECT_EQ(missing.status, 3);
  EXPECT_EQ(missing.err, "starfold-sim: " + dir.File("none.json") + ": cannot be read: does not exist\n");
}

TEST(StarfoldSim, SaysWhatBecameOfThePreviousProgressAndPlaysOn) {
  {
    // A folder where the backup belongs: every turn is saved, and each backup not kept is told.
    TempDataDir dir;
    const std::string backup = dir.File("Fixture_save.bak.json");
    std::filesystem::create_directory(backup);
    const SimRun run = Sim(dir, "--galaxy " + Fixture("small_definition.json") + " --turns 3 --data-dir " + dir.Path());
    EXPECT_EQ(run.status, 0) << run.err;
    // Three turns give two messages, not three: at the first save there is no earlier progress to
    // back up.
    EXPECT_EQ(Lines(run.err),
              std::vector<std::string>(2, "starfold-sim: " + backup + ": backup not kept: a folder is in the way"));
    EXPECT_EQ(Lines(run.out).size(), 4u) << run.out;
  }
  // Progress of a newer version in the data folder is kept aside at the first save, once.
  TempDataDir dir;
  SaveData::Galaxy newer = *ReadGalaxy(FixtureText("progress_turn5.json"), "progress").value;
  // Only the version is changed, so the document is otherwise one that loads. Its text is kept to
  // show below that the file was set aside byte for byte.
  newer.Version = "9.0.0";
  const std::string newerText = WriteGalaxy(newer, JsonLayout::Compact);
  sf::Files::WriteAtomic(dir.File("Fixture_save.json"), newerText);
  const SimRun run = Sim(dir, "--galaxy " + Fixture("progress_turn5.json") + " --turns 2 --data-dir " + dir.Path());
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // Two turn lines, the notice and the progress line. The notice follows turn 1 because the first
  // save comes at the end of that turn; a second notice would make five lines.
  ASSERT_EQ(lines.size(), 4u) << run.out;
  EXPECT_EQ(lines[1], "progress of a newer version kept aside: " + dir.File("Fixture_save.new.json"));
  EXPECT_EQ(ReadTextFile(dir.File("Fixture_save.new.json")), newerText);
}

namespace {
// The player's only planet, nearly destroyed, beside an alien destroyer: lost in the first turn.
std::string LostInTheFirstTurn() {
  // The value is used without a check, so the fixture has to be one that loads.
  SaveData::Galaxy document = *ReadGalaxy(FixtureText("small_definition.json"), "small").value;
  document.Planets[0].Health = 1;
  SaveData::Warship raider;
  raider.Name = "Raider";
  // The raider stands 150 units from the planet. Its target is its own position and it counts as
  // arrived, so it has no journey to make before it can attack.
  raider.Position = document.Planets[0].Position + sf::Vec2{150.0f, 0.0f};
  raider.TargetPosition = raider.Position;
  raider.IsArrived = true;
  raider.Owner = static_cast<int>(Owner::Alien);
  raider.Type = static_cast<int>(WarshipType::Destroyer);
  raider.Health = 100;
  raider.AttackWarship = 50;
  // Far more than the single point of health left to the planet.
  raider.AttackPlanet = 99;
  document.Warships.push_back(raider);
  return WriteGalaxy(document, JsonLayout::Compact);
}

// One residence wins it, and the home planet can pay for one: the bot decides it in its own play.
std::string WonByTheBotsFirstBuild() {
  SaveData::Galaxy document = *ReadGalaxy(FixtureText("small_definition.json"), "small").value;
  document.Goal = 1;
  // The same stock of all five resources, so no single one can hold the build back.
  document.Planets[0].Inventory = {500, 500, 500, 500, 500};
  return WriteGalaxy(document, JsonLayout::Compact);
}
} // namespace

TEST(StarfoldSim, AGalaxyDecidedDuringATurnStopsThereSaysSoAndExitsWithZero) {
  TempDataDir dir;
  const std::string file = dir.File("../lost_" + std::to_string(::getpid()) + ".json");
  sf::Files::WriteAtomic(file, LostInTheFirstTurn());
  const SimRun run = Sim(dir, "--galaxy " + file + " --turns 5 --data-dir " + dir.Path());
  std::filesystem::remove(file);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // Five turns were asked for, but only turn 1, the result and the progress are printed: nothing
  // is played after the defeat.
  ASSERT_EQ(lines.size(), 3u) << run.out;
  EXPECT_EQ(lines[0].rfind("turn 1: player planets 0, ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1], "result: Defeated at turn 1");
  EXPECT_EQ(lines[2], "progress: " + dir.File("Fixture_save.json"));
}

TEST(StarfoldSim, ASoakGivesEachNewGameASeedOfItsOwnAndStaysReproducible) {
  TempDataDir dir;
  const std::string file = dir.File("../lost_" + std::to_string(::getpid()) + ".json");
  sf::Files::WriteAtomic(file, LostInTheFirstTurn());
  const std::string arguments = "--galaxy " + file + " --turns 4 --seed 1 --soak --data-dir " + dir.Path();
  // Both runs use the same folder, so the paths they print are equal and the whole outputs can be
  // compared. The second run also finds the first one's progress there and must not be swayed by
  // it.
  const SimRun first = Sim(dir, arguments);
  const SimRun again = Sim(dir, arguments);
  std::filesystem::remove(file);
  ASSERT_EQ(first.status, 0) << first.err;
  const std::regex startOver("result: Defeated at turn 1; starting over with seed ([0-9]+)");
  std::set<std::string> seeds;
  for (const std::string &line : Lines(first.out)) {
    // match points into line, which lives until the end of this pass; insert copies the seed out
    // of it.
    if (std::smatch match; std::regex_match(line, match, startOver)) {
      seeds.insert(match[1]);
    }
  }
  // Every game is lost in its first turn, so the 4 turns play 4 games and the last three start
  // with a new seed. The set drops repeats: a seed used twice would leave fewer than 3.
  EXPECT_EQ(seeds.size(), 3u) << first.out;
  EXPECT_EQ(first.out, again.out);
}

TEST(StarfoldSim, ASoakChecksEveryHundredthRoundAlsoWhenTheBotDecidedIt) {
  TempDataDir dir;
  const std::string file = dir.File("../won_" + std::to_string(::getpid()) + ".json");
  sf::Files::WriteAtomic(file, WonByTheBotsFirstBuild());
  // 100 turns are just enough to reach the first check. Each game is over at its turn 1, so the
  // check has to count the turns of the whole run, not those of the current game.
  const SimRun run = Sim(dir, "--galaxy " + file + " --turns 100 --seed 1 --soak --bot --data-dir " + dir.Path());
  std::filesystem::remove(file);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("result: Victory at turn 1; starting over"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("time per turn at start: "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("peak memory at 100 turns: "), std::string::npos) << run.out;
}
