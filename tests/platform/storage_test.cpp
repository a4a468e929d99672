// Preferences, files and text assets.
#include <filesystem>
#include <gtest/gtest.h>

#include "platform/assets.h"
#include "platform/files.h"
#include "platform/float_text.h"
#include "platform/preferences.h"

namespace {

class Storage : public testing::Test {
protected:
  void SetUp() override {
    dir = std::filesystem::path(sf::Files::DataDir()) / testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir);
    previous = sf::Files::DataDir();
    sf::Files::SetDataDir(dir.string());
    sf::Preferences::Reload();
  }
  void TearDown() override {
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
  sf::Preferences::Reload();
  EXPECT_FLOAT_EQ(sf::Preferences::GetFloat("MusicVol", 0.7f), 0.25f);
  EXPECT_EQ(sf::Preferences::GetInt("AttackCancelsMove", 1), 0);
}

TEST_F(Storage, BrokenPreferencesFileFallsBackToDefaults) {
  ASSERT_TRUE(sf::Files::WriteAtomic(sf::Files::DataPath(sf::Preferences::FileName), "{not json"));
  sf::Preferences::Reload();
  EXPECT_EQ(sf::Preferences::GetInt("ProvidingToSendFood", 0), 0);
}

TEST_F(Storage, AtomicWriteReplacesTheFileWhole) {
  const std::string path = sf::Files::DataPath("Andromeda_save.json");
  EXPECT_FALSE(sf::Files::Exists(path));
  ASSERT_TRUE(sf::Files::WriteAtomic(path, "first"));
  ASSERT_TRUE(sf::Files::WriteAtomic(path, "second"));
  EXPECT_EQ(sf::Files::ReadAll(path), "second");
  EXPECT_FALSE(sf::Files::Exists(path + ".tmp"));
}

TEST_F(Storage, AtomicWriteThatFailsBeforeItsRenameLeavesThePreviousFile) {
  const std::string path = sf::Files::DataPath("Andromeda_save.json");
  const std::string previousText = "{\"TurnCount\":7}\n";
  ASSERT_TRUE(sf::Files::WriteAtomic(path, previousText));
  // A folder where the temporary file should go makes the write fail before the rename.
  std::filesystem::create_directory(path + ".tmp");
  EXPECT_FALSE(sf::Files::WriteAtomic(path, "{\"TurnCount\":8}"));
  EXPECT_EQ(sf::Files::ReadAll(path), previousText);
}

TEST_F(Storage, ReadingAMissingFileGivesNothing) {
  EXPECT_FALSE(sf::Files::ReadAll(sf::Files::DataPath("missing.json")).has_value());
}

TEST_F(Storage, RemovingAFileThatIsGoneSucceedsAndAFolderWithContentStays) {
  const std::string path = sf::Files::DataPath("Andromeda_save.json");
  ASSERT_TRUE(sf::Files::WriteAtomic(path, "{}"));
  EXPECT_TRUE(sf::Files::Remove(path));
  EXPECT_FALSE(sf::Files::Exists(path));
  EXPECT_TRUE(sf::Files::Remove(path));
  const std::string folder = sf::Files::DataPath("Full");
  std::filesystem::create_directory(folder);
  ASSERT_TRUE(sf::Files::WriteAtomic(folder + "/inside.json", "{}"));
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
    EXPECT_EQ(sf::TextToFloat(sf::FloatToText(c.value)), c.value);
  }
  EXPECT_FALSE(sf::TextToFloat("12abc").has_value());
}

} // namespace
