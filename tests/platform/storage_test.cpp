// Preferences, files and text assets.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <limits>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

#include "platform/assets.h"
#include "platform/files.h"
#include "platform/float_text.h"
#include "platform/log.h"
#include "platform/preferences.h"

namespace {

// Covers what is kept on disk: preferences held to their types' ranges, files replaced whole or
// not at all, and floats written as short text. The Storage fixture gives each of its tests a data
// folder named after the test and reloads the preferences, so values held in memory do not leak
// from one test to the next. Failures are brought about by planting bad files, links or folders,
// or by telling Files to fail its writes with a chosen error code, which must be cleared again
// with 0.
class Storage : public testing::Test {
protected:
  void SetUp() override {
    // The folder is built from the data folder in force, so this line and the saving of the
    // previous one must both come before SetDataDir replaces it.
    dir = std::filesystem::path(sf::Files::DataDir()) / testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir);
    previous = sf::Files::DataDir();
    sf::Files::SetDataDir(dir.string());
    sf::Preferences::Reload();
  }
  void TearDown() override {
    // Without this the next test's SetUp would nest its folder inside this one.
    sf::Files::SetDataDir(previous);
    sf::Preferences::Reload();
  }
  std::filesystem::path dir;
  std::string previous;
};

TEST_F(Storage, PreferencesReadDefaultsWhenAbsentAndSurviveARestart) {
  EXPECT_FLOAT_EQ(sf::Preferences::GetFloat("MusicVol", 0.7f), 0.7f);
  EXPECT_EQ(sf::Preferences::GetInt("TutorialIndex", -1), -1);
  sf::Preferences::SetFloat("MusicVol", 0.25f);
  sf::Preferences::SetInt("AttackCancelsMove", 0);
  // Reload stands in for the restart: the values read afterwards come from the file, so each Set
  // must have reached the disk without a separate save call.
  sf::Preferences::Reload();
  EXPECT_FLOAT_EQ(sf::Preferences::GetFloat("MusicVol", 0.7f), 0.25f);
  EXPECT_EQ(sf::Preferences::GetInt("AttackCancelsMove", 1), 0);
}

TEST_F(Storage, BrokenPreferencesFileFallsBackToDefaults) {
  // The text is not valid JSON, so nothing can be read from it and the getter has to return the
  // caller's default.
  ASSERT_TRUE(sf::Files::WriteAtomic(sf::Files::DataPath(sf::Preferences::FileName), "{not json"));
  sf::Preferences::Reload();
  EXPECT_EQ(sf::Preferences::GetInt("ProvidingToSendFood", 0), 0);
}

std::string PreferencesPath() { return sf::Files::DataPath(sf::Preferences::FileName); }

bool LoggedPart(const std::string &part) {
  const auto &lines = sf::Log::Lines();
  // A part of one line is enough, so the tests do not depend on the full wording of the message.
  return std::any_of(lines.begin(), lines.end(), [&](const sf::Log::Line &line) { return line.text.find(part) != std::string::npos; });
}

// Whatever a stored preferences file holds, the game starts: each value is held to what its
// type can hold, and text the reader refuses gives the defaults.
TEST_F(Storage, StoredPreferencesAreHeldToTheirRangeWhenRead) {
  // The values -1 and 0.7 are the defaults passed to the getters below, so a row expecting them
  // says the file gave nothing for that key. In the nested objects row MusicVol is 0.5 in the file
  // yet 0.7 is expected: text that is refused is refused whole. Numbers out of range are held to
  // the nearest limit instead, so 3e10 reads as INT_MAX, and 1e400, too large even for a double,
  // still reads as FLT_MAX.
  const struct {
    const char *what;
    std::string text;
    int tutorialIndex;
    float musicVolume;
    const char *logged;
  } cases[] = {
      {"nested 130,000 deep", std::string(130000, '['), -1, 0.7f, "nested too deeply"},
      {"nested objects", "{\"MusicVol\":0.5,\"x\":{\"x\":{\"x\":{\"x\":{\"x\":{}}}}}}", -1, 0.7f, "nested too deeply"},
      {"a float beyond int", "{\"TutorialIndex\":3e10}", INT_MAX, 0.7f, ""},
      {"a float below int", "{\"TutorialIndex\":-3e10}", INT_MIN, 0.7f, ""},
      {"an integer beyond int", "{\"TutorialIndex\":12345678901234}", INT_MAX, 0.7f, ""},
      {"a whole number written as a float", "{\"TutorialIndex\":2e0}", 2, 0.7f, ""},
      {"a volume beyond float", "{\"MusicVol\":1e39}", -1, FLT_MAX, ""},
      {"a volume beyond double", "{\"MusicVol\":1e400,\"TutorialIndex\":1e400}", INT_MAX, FLT_MAX, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Otherwise a message logged by an earlier row could satisfy this row's check.
    sf::Log::Clear();
    ASSERT_TRUE(sf::Files::WriteAtomic(PreferencesPath(), c.text));
    sf::Preferences::Reload();
    EXPECT_EQ(sf::Preferences::GetInt("TutorialIndex", -1), c.tutorialIndex);
    EXPECT_EQ(sf::Preferences::GetFloat("MusicVol", 0.7f), c.musicVolume);
    // An empty string means the row makes no claim about the log, not that the log must be empty.
    if (*c.logged != '\0') {
      EXPECT_TRUE(LoggedPart(c.logged));
    }
  }
}

// One value out of range once lost every preference: the next change wrote it as "MusicVol":,
// which no reader takes.
TEST_F(Storage, AChangeAfterAnOutOfRangeValueWritesAFileThatReadsBack) {
  ASSERT_TRUE(sf::Files::WriteAtomic(PreferencesPath(), "{\"MusicVol\":1e39,\"TutorialIndex\":3,\"UIScale\":1.2}"));
  sf::Preferences::Reload();
  // Changing one key writes the others out again too, including the MusicVol that was read as
  // FLT_MAX, so a limit value has to survive the round trip as text.
  sf::Preferences::SetFloat("SoundFXVol", 0.5f);
  sf::Preferences::Reload();
  EXPECT_EQ(sf::Preferences::GetInt("TutorialIndex", -1), 3);
  EXPECT_EQ(sf::Preferences::GetFloat("UIScale", 1.0f), 1.2f);
  EXPECT_EQ(sf::Preferences::GetFloat("SoundFXVol", 1.0f), 0.5f);
  EXPECT_EQ(sf::Preferences::GetFloat("MusicVol", 0.7f), FLT_MAX);
  // An infinity offered by a caller is not kept, so it cannot reach the file.
  sf::Preferences::SetFloat("MusicVol", std::numeric_limits<float>::infinity());
  sf::Preferences::Reload();
  EXPECT_EQ(sf::Preferences::GetFloat("MusicVol", 0.7f), FLT_MAX);
}

TEST_F(Storage, APreferencesWriteThatFailsLeavesTheOldFile) {
  sf::Preferences::SetInt("TutorialIndex", 2);
  // Taking the value out of the result is valid only because the SetInt above has already written
  // the file.
  const std::string before = *sf::Files::ReadAll(PreferencesPath());
  sf::Files::FailWritesWith(ENOSPC);
  sf::Preferences::SetInt("TutorialIndex", 3);
  // The forced error stays in force until it is set to 0, so it is lifted before anything else
  // needs to write.
  sf::Files::FailWritesWith(0);
  EXPECT_EQ(*sf::Files::ReadAll(PreferencesPath()), before);
  // Reading the file again shows that 2 is what the disk holds, whatever the failed change did in
  // memory.
  sf::Preferences::Reload();
  EXPECT_EQ(sf::Preferences::GetInt("TutorialIndex", -1), 2);
}

std::vector<std::string> FileNames(const std::filesystem::path &dir) {
  std::vector<std::string> names;
  for (const auto &entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  // A directory iterator gives entries in no set order, so the names are sorted to make lists
  // comparable.
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(Storage, AtomicWriteReplacesTheFileWhole) {
  const std::string path = sf::Files::DataPath("Andromeda_save.json");
  EXPECT_FALSE(sf::Files::Exists(path));
  ASSERT_TRUE(sf::Files::WriteAtomic(path, "first"));
  ASSERT_TRUE(sf::Files::WriteAtomic(path, "second"));
  EXPECT_EQ(sf::Files::ReadAll(path), "second");
  // The target being alone in the folder also shows that no temporary file is left behind by a
  // successful write.
  EXPECT_EQ(FileNames(dir), std::vector<std::string>{"Andromeda_save.json"});
}

TEST_F(Storage, AtomicWriteThatFailsLeavesThePreviousFileAndSaysWhy) {
  const std::string path = sf::Files::DataPath("Andromeda_save.json");
  const std::string previousText = "{\"TurnCount\":7}\n";
  ASSERT_TRUE(sf::Files::WriteAtomic(path, previousText));
  // Each system error code is paired with the words a player would be given for it.
  const struct {
    int error;
    const char *reason;
  } cases[] = {{ENOSPC, "disk full"}, {EACCES, "folder not writable"}, {EROFS, "read-only file system"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.reason);
    sf::Files::FailWritesWith(c.error);
    const sf::WriteOutcome written = sf::Files::WriteAtomic(path, "{\"TurnCount\":8}");
    sf::Files::FailWritesWith(0);
    EXPECT_FALSE(written);
    EXPECT_EQ(written.failure, c.reason);
    EXPECT_EQ(sf::Files::ReadAll(path), previousText);
    // A failed write must clean up as well: neither a half-written target nor a temporary file may
    // remain.
    EXPECT_EQ(FileNames(dir), std::vector<std::string>{"Andromeda_save.json"});
  }
}

TEST_F(Storage, AtomicWriteOfMoreThanReadingTakesIsRefusedBeforeAnythingIsTouched) {
  const std::string path = sf::Files::DataPath("Andromeda_save.json");
  ASSERT_TRUE(sf::Files::WriteAtomic(path, "kept"));
  // One byte over the limit is refused, while a text of exactly MaxReadBytes is accepted further
  // down, so the limit itself is inclusive.
  const sf::WriteOutcome tooLarge = sf::Files::WriteAtomic(path, std::string(sf::Files::MaxReadBytes + 1, ' '));
  EXPECT_EQ(tooLarge.failure, "would be larger than 48 MB");
  EXPECT_EQ(sf::Files::ReadAll(path), "kept");
  EXPECT_EQ(FileNames(dir), std::vector<std::string>{"Andromeda_save.json"});
  // Whatever is written reads back.
  ASSERT_TRUE(sf::Files::WriteAtomic(path, std::string(sf::Files::MaxReadBytes, ' ')));
  EXPECT_EQ(sf::Files::Read(path).failure, "");
}

TEST_F(Storage, ADataFolderThatCannotBeMadeGivesTheReasonWhenWrittenTo) {
  // Nobody may make folders in the kernel's own file system, whoever runs the tests.
  const std::string unmakeable = "/sys/starfold-test/starfold";
  sf::Files::SetDataDir(unmakeable);
  // Where the folder does exist, the write would have no reason to fail, so the test is skipped
  // rather than reported as broken. TearDown still restores the data folder.
  if (std::filesystem::exists(sf::Files::DataDir())) {
    GTEST_SKIP() << unmakeable << " could be made here";
  }
  const sf::WriteOutcome written = sf::Files::WriteAtomic(sf::Files::DataPath("Andromeda_save.json"), "{}");
  EXPECT_EQ(written.failure, "folder not writable");
}

TEST_F(Storage, AtomicWriteNeverFollowsALinkPlantedBesideTheTarget) {
  // The folder lies beside the test's own, so a write that went through a link would show up here
  // and not among the test's files.
  const std::filesystem::path outside = dir.parent_path() / (dir.filename().string() + "_outside");
  std::filesystem::create_directories(outside);
  const std::string path = sf::Files::DataPath("Andromeda_save.json");
  // Links at every name the old fixed temporary name and a few guesses could take.
  for (const std::string &name : {std::string("Andromeda_save.json.tmp"), std::string("Andromeda_save.json.tmp-XXXXXX")}) {
    // The links point at a file that does not exist. Opening one of them for writing would create
    // it, so the absence of victim afterwards shows that none was followed.
    std::filesystem::create_symlink(outside / "victim", dir / name);
  }
  ASSERT_TRUE(sf::Files::WriteAtomic(path, "saved"));
  EXPECT_EQ(sf::Files::ReadAll(path), "saved");
  EXPECT_FALSE(std::filesystem::exists(outside / "victim"));
  EXPECT_FALSE(std::filesystem::is_symlink(path));
  std::filesystem::remove_all(outside);
}

TEST_F(Storage, StaleTemporaryFilesOfOursAreRemovedAtStartAndNothingElse) {
  const std::vector<std::string> ours{"Andromeda_save.json.tmp-a1B2c3", "preferences.json.tmp-ZZZZZZ"};
  // Each name misses the pattern in some way: a plain save, a text file's temporary, an ending of
  // five characters instead of six, an extra extension, and six characters that are not all
  // letters or digits.
  const std::vector<std::string> others{"Andromeda_save.json", "notes.txt.tmp-a1B2c3", "Andromeda_save.json.tmp-short",
                                        "Andromeda_save.json.tmp-a1B2c3.keep", "x.json.tmp-ab_cd!"};
  for (const std::vector<std::string> *names : {&ours, &others}) {
    for (const std::string &name : *names) {
      // The temporary stream closes at the end of the statement, so each file is complete before
      // the sweep looks at it.
      std::ofstream(dir / name) << "left";
    }
  }
  EXPECT_EQ(sf::Files::RemoveStaleTemporaries(), 2);
  std::vector<std::string> kept = others;
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(FileNames(dir), kept);
}

TEST_F(Storage, ReadingRefusesWhatIsNoRegularFile) {
  // The kind of file has to be settled before reading: /dev/zero never ends, and /dev/null would
  // pass for an empty file.
  const struct {
    std::string path;
    const char *reason;
  } cases[] = {{dir.string(), "is a folder, not a file"},
               {"/dev/null", "is not a regular file"},
               {"/dev/zero", "is not a regular file"},
               {(dir / "missing.json").string(), "does not exist"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path);
    const sf::ReadOutcome read = sf::Files::Read(c.path);
    EXPECT_FALSE(read.text.has_value());
    EXPECT_EQ(read.failure, c.reason);
  }
  std::ofstream(dir / "empty.json").close();
  // An empty file gives an empty string, which callers can tell apart from the missing file that
  // gives no value at all.
  EXPECT_EQ(sf::Files::ReadAll((dir / "empty.json").string()), std::string());
}

TEST_F(Storage, ReadingAMissingFileGivesNothing) {
  EXPECT_FALSE(sf::Files::ReadAll(sf::Files::DataPath("missing.json")).has_value());
}

TEST_F(Storage, RemovingAFileThatIsGoneSucceedsAndAFolderWithContentStays) {
  const std::string path = sf::Files::DataPath("Andromeda_save.json");
  ASSERT_TRUE(sf::Files::WriteAtomic(path, "{}"));
  EXPECT_TRUE(sf::Files::Remove(path));
  EXPECT_FALSE(sf::Files::Exists(path));
  // A second removal counts as success because the wanted state, no such file, already holds.
  EXPECT_TRUE(sf::Files::Remove(path));
  const std::string folder = sf::Files::DataPath("Full");
  std::filesystem::create_directory(folder);
  ASSERT_TRUE(sf::Files::WriteAtomic(folder + "/inside.json", "{}"));
  // Removal does not descend into folders, so the file inside has to survive the refusal.
  EXPECT_FALSE(sf::Files::Remove(folder));
  EXPECT_TRUE(sf::Files::Exists(folder + "/inside.json"));
}

TEST(FloatText, ShortestFormReadsBackToTheSameFloat) {
  const struct {
    float value;
    const char *text;
  } cases[] = {{0.2f, "0.2"}, {90.0f, "90"}, {1.5f, "1.5"}, {-0.05f, "-0.05"}, {0.0f, "0"}, {3e-8f, "3e-08"}};
  for (const auto &c : cases) {
    EXPECT_EQ(sf::FloatToText(c.value), c.text);
    // Exact equality is meant here: the short text must lead back to the same float, not to one
    // close by.
    EXPECT_EQ(sf::TextToFloat(sf::FloatToText(c.value)), c.value);
  }
  // The number must take up the whole text; a leading 12 followed by letters gives no value.
  EXPECT_FALSE(sf::TextToFloat("12abc").has_value());
}

} // namespace
