// The cleared-galaxies record: first victory, repeated victories, duplicates in the file, and a
// record that cannot be read.
#include <gtest/gtest.h>

#include <algorithm>

#include "fixture_text.h"
#include "persistence/achievement_save_and_load.h"
#include "platform/files.h"
#include "platform/log.h"
#include "log_text.h"
#include "temp_data_dir.h"

namespace {
using Names = std::vector<std::string>;

// Saves and loads the record of cleared galaxies in a temporary data directory and compares the
// file byte for byte, along with the log. Loading a record that is absent or broken gives an empty
// list, and saving adds a name to whatever was loaded. The log is shared by the whole process, so
// it is silenced and emptied before each test.
class Achievement : public ::testing::Test {
protected:
  void SetUp() override {
    sf::Log::SetEcho(false);
    sf::Log::Clear();
  }
  std::string Record() const { return ReadTextFile(dir.File("Achievement_save.json")); }

  TempDataDir dir;
};
} // namespace

TEST_F(Achievement, FirstVictoryCreatesTheRecordWithThatGalaxyOnly) {
  EXPECT_TRUE(AchievementSaveAndLoad::Load().empty());
  AchievementSaveAndLoad::SaveCleared("Cradle");
  EXPECT_EQ(Record(), R"({"ClearedGalaxies":["Cradle"]})");
  EXPECT_TRUE(sf::Log::Contains("Achievement updated into " + dir.File("Achievement_save.json")));
  EXPECT_EQ(AchievementSaveAndLoad::Load(), Names{"Cradle"});
}

TEST_F(Achievement, WinningARecordedGalaxyAgainLeavesTheFileUntouched) {
  // The extra spaces are the evidence here. A rewrite would come out in compact form, so finding
  // them again proves that nothing was written.
  sf::Files::WriteAtomic(dir.File("Achievement_save.json"), "{ \"ClearedGalaxies\" : [ \"Helix\" ] }");
  sf::Log::Clear();
  AchievementSaveAndLoad::SaveCleared("Helix");
  EXPECT_EQ(Record(), "{ \"ClearedGalaxies\" : [ \"Helix\" ] }");
  EXPECT_TRUE(sf::Log::Lines().empty());
}

TEST_F(Achievement, NamesListedTwiceAreHeldOnceAndKeepTheirOrder) {
  // The second "A" is dropped on loading, which gives A, B. The next save writes A, B, C and
  // leaves out the unknown "Other" entry.
  sf::Files::WriteAtomic(dir.File("Achievement_save.json"), R"({"ClearedGalaxies":["A","B","A"],"Other":1})");
  EXPECT_EQ(AchievementSaveAndLoad::Load(), (Names{"A", "B"}));
  AchievementSaveAndLoad::SaveCleared("C");
  EXPECT_EQ(Record(), R"({"ClearedGalaxies":["A","B","C"]})");
}

TEST_F(Achievement, AnUnreadableRecordReadsAsEmptyAndIsKeptAsideBeforeTheNextWrite) {
  // Three kinds of damage: text cut short, a list entry of the wrong type, and a top level that is
  // not an object.
  for (const char *broken : {"{\"ClearedGalaxies\":[\"A\",", "{\"ClearedGalaxies\":[1]}", "[]"}) {
    SCOPED_TRACE(broken);
    sf::Files::WriteAtomic(dir.File("Achievement_save.json"), broken);
    sf::Log::Clear();
    EXPECT_TRUE(AchievementSaveAndLoad::Load().empty());
    ASSERT_EQ(sf::Log::Lines().size(), 1u);
    EXPECT_EQ(sf::Log::Lines()[0].level, sf::Log::Level::Error);
    EXPECT_NE(sf::Log::Lines()[0].text.find(dir.File("Achievement_save.json") + ": "), std::string::npos);
    AchievementSaveAndLoad::SaveCleared("Meridian");
    EXPECT_EQ(ReadTextFile(dir.File("Achievement_save.unreadable.json")), broken);
    EXPECT_EQ(Record(), R"({"ClearedGalaxies":["Meridian"]})");
    // Removed so that the copy found in the next round can only come from that round's own save.
    std::filesystem::remove(dir.File("Achievement_save.unreadable.json"));
  }
}

// "Achievement" is refused because its progress file would be named Achievement_save.json, the
// same as the record itself.
TEST_F(Achievement, UnusableGalaxyNamesAreRefusedAndNothingIsWritten) {
  for (const char *name : {"", "../x", "a/b", "Achievement", "line\nbreak"}) {
    sf::Log::Clear();
    AchievementSaveAndLoad::SaveCleared(name);
    EXPECT_TRUE(LogHas("Achievement not updated: the galaxy name")) << name;
  }
  EXPECT_TRUE(dir.Files().empty());
}
