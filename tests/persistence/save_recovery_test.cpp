// Nothing the player has is lost: the backup survives a resume from it and is the file opened or
// last written (never read back), an empty file is a damaged file (not "resume in memory"), a newer
// version's progress is kept aside, a save too large to read back replaces nothing, a failed
// autosave or backup is told with its reason, every file of a galaxy fits the file system's name
// limit, and the turn end's save spread over frames writes what Save writes and is never lost to a
// save, a win or a screen change that comes first.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "galaxy/screen_fixture.h"
#include "loader_fixture.h"
#include "log_text.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_name.h"

namespace {

int TurnCountOf(const std::string &path) {
  const ReadResult<int> read = ReadTurnCount(ReadTextFile(path), path);
  return read.Ok() ? *read.value : -1;
}

class SaveRecovery : public LoaderFixture {
protected:
  std::string Progress() const { return dir.File("Fixture_save.json"); }
  std::string Backup() const { return dir.File("Fixture_save.bak.json"); }

  // The menu's hand-over of the galaxy's progress file, then the galaxy screen.
  void Resume() {
    ASSERT_TRUE(GalaxyLoadInfo::SetFromProgressOrAsset("Fixture"));
    StartScreen(*GalaxyLoadInfo::LoadFileString, GalaxyLoadInfo::LoadFileSource);
  }

  // The galaxy screen built again around the galaxy in memory, as after a visit to a planet.
  void ReturnFromPlanet() {
    sf::Scene::DestroyImmediate(&loader->Object());
    GalaxyLoadInfo::SetResume();
    loader = &sf::Scene::CreateRoot(GalaxySaveAndLoad::ObjectName).Add<GalaxySaveAndLoad>();
    backend->RunFrames(1);
  }

  const std::string good = FixtureText("progress_turn5.json");
};

std::string WithVersion(const std::string &text, const std::string &version) {
  SaveData::Galaxy document = *ReadGalaxy(text, "progress").value;
  document.Version = version;
  return WriteGalaxy(document, JsonLayout::Compact);
}

TEST_F(SaveRecovery, ResumingFromTheBackupKeepsItUntilAReadableFileCanReplaceIt) {
  sf::Files::WriteAtomic(Progress(), good.substr(0, 1000));
  sf::Files::WriteAtomic(Backup(), good);
  Resume();
  ASSERT_EQ(galaxy->TurnCount(), 6);

  // The damaged file is not copied over the good backup; the new turn replaces it.
  EXPECT_EQ(loader->Save(), "");
  EXPECT_EQ(ReadTextFile(Backup()), good);
  EXPECT_EQ(TurnCountOf(Progress()), 6);

  // From now on the backup is the previous turn again.
  galaxy->SetTurnCount(7);
  EXPECT_EQ(loader->Save(), "");
  EXPECT_EQ(TurnCountOf(Backup()), 6);
  EXPECT_EQ(TurnCountOf(Progress()), 7);
}

TEST_F(SaveRecovery, TheBackupIsTheFileOpenedOrLastWrittenWithoutReadingItBack) {
  sf::Files::WriteAtomic(Progress(), good);
  Resume();
  ASSERT_EQ(loader->LoadError(), "");
  // Changed behind the game's back: the save keeps what it knows is there, reading nothing.
  sf::Files::WriteAtomic(Progress(), "changed");
  EXPECT_EQ(loader->Save(), "");
  EXPECT_EQ(ReadTextFile(Backup()), good);

  // The same after the screen is built again around the galaxy in memory.
  const std::string written = ReadTextFile(Progress());
  ReturnFromPlanet();
  sf::Files::WriteAtomic(Progress(), "changed");
  galaxy->SetTurnCount(7);
  EXPECT_EQ(loader->Save(), "");
  EXPECT_EQ(ReadTextFile(Backup()), written);
  EXPECT_EQ(TurnCountOf(Progress()), 7);
}

TEST_F(SaveRecovery, ProgressOfANewerVersionIsKeptAsideAndNeverOverwritten) {
  const std::string newer = WithVersion(good, "9.0.0");
  const std::string aside = dir.File("Fixture_save.new.json");
  // Opened from the backup as the menu's "Play backup" does, or as a resume falls back to it.
  const struct {
    const char *how;
    bool fromMenu;
  } cases[] = {{"play backup", true}, {"fall back", false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.how);
    sf::Files::Remove(aside);
    sf::Files::WriteAtomic(Progress(), newer);
    sf::Files::WriteAtomic(Backup(), good);
    if (c.fromMenu) {
      StartScreen(good, Backup());
    } else {
      Resume();
    }
    ASSERT_EQ(galaxy->TurnCount(), 6);

    EXPECT_EQ(loader->Save(), "");
    EXPECT_EQ(loader->LastSave().keptAside, "Fixture_save.new.json");
    EXPECT_EQ(ReadTextFile(aside), newer);
    EXPECT_EQ(ReadTextFile(Backup()), good);
    EXPECT_EQ(TurnCountOf(Progress()), 6);

    // Kept once: the next save keeps this version's file as the backup.
    const std::string written = ReadTextFile(Progress());
    EXPECT_EQ(loader->Save(), "");
    EXPECT_EQ(loader->LastSave().keptAside, "");
    EXPECT_EQ(ReadTextFile(Backup()), written);
    EXPECT_EQ(ReadTextFile(aside), newer);
  }

  // Where it cannot be kept aside, the save fails rather than overwrite it.
  sf::Files::Remove(aside);
  std::filesystem::create_directory(aside);
  sf::Files::WriteAtomic(Progress(), newer);
  StartScreen(good, Backup());
  EXPECT_EQ(loader->Save(), "progress of a newer version could not be kept aside: a folder is in the way");
  EXPECT_EQ(ReadTextFile(Progress()), newer);
}

TEST_F(SaveRecovery, ASaveTooLargeToReadBackLeavesTheProgressAndItsBackupAsTheyWere) {
  sf::Files::WriteAtomic(Progress(), good);
  Resume();
  ASSERT_EQ(loader->Save(), "");
  const std::string progress = ReadTextFile(Progress());
  // A galaxy grows in play past what its document held: here one name does it.
  PlanetNamed("Home").Object().SetName(std::string(sf::Files::MaxReadBytes, 'n'));
  EXPECT_EQ(loader->Save(), "would be larger than 48 MB");
  EXPECT_EQ(ReadTextFile(Progress()), progress);
  EXPECT_EQ(ReadTextFile(Backup()), good);
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"Fixture_save.bak.json", "Fixture_save.json"}));
}

TEST_F(SaveRecovery, AnEmptyProgressFileIsDamagedNotAResume) {
  sf::Files::WriteAtomic(Progress(), "");
  ASSERT_TRUE(GalaxyLoadInfo::SetFromProgressOrAsset("Fixture"));
  ASSERT_TRUE(GalaxyLoadInfo::LoadFileString.has_value());
  EXPECT_EQ(*GalaxyLoadInfo::LoadFileString, "");

  // Without a backup it is refused like any unreadable file, and nothing is built.
  StartScreen("", Progress());
  EXPECT_NE(loader->LoadError().find(Progress() + ": not valid JSON"), std::string::npos) << loader->LoadError();
  EXPECT_TRUE(galaxy->Planets().empty());

  // With one, the backup is loaded.
  sf::Files::WriteAtomic(Backup(), good);
  Resume();
  EXPECT_EQ(loader->LoadError(), "");
  EXPECT_EQ(galaxy->TurnCount(), 6);
  EXPECT_EQ(galaxy->Planets().size(), 4u);
}

TEST_F(SaveRecovery, NamesUpToTheLimitGetEveryFileAndLongerOnesAreRefused) {
  SaveData::Galaxy document = *ReadGalaxy(good, "progress").value;
  document.Name = std::string(MaxGalaxyNameBytes, 'n');
  StartScreen(WriteGalaxy(document, JsonLayout::Compact));
  ASSERT_EQ(loader->LoadError(), "");
  EXPECT_EQ(loader->Save(), "");
  EXPECT_EQ(loader->Save(), "");
  EXPECT_TRUE(sf::Files::Exists(UIHelper::GetSaveFilePath(document.Name)));
  EXPECT_TRUE(sf::Files::Exists(GalaxySaveAndLoad::BackupPath(document.Name)));

  document.Name += 'n';
  const ReadResult<SaveData::Galaxy> longer = ReadGalaxy(WriteGalaxy(document, JsonLayout::Compact), "long.json");
  EXPECT_FALSE(longer.Ok());
  EXPECT_EQ(longer.error, "long.json: Name: the galaxy name is longer than 230 bytes");
}

TEST_F(SaveRecovery, ASaveOverFramesWritesWhatSaveWritesAndIsFinishedByWhatComesFirst) {
  sf::Files::WriteAtomic(Progress(), good);
  Resume();
  const int turn = galaxy->TurnCount();
  std::vector<std::string> told;
  const auto tell = [&told](const SaveOutcome &saved) { told.push_back(saved.failure); };

  // Nothing is on disk before the third frame: the text, the backup, then the file.
  loader->SaveOverFrames(tell);
  backend->RunFrames(2);
  EXPECT_EQ(ReadTextFile(Progress()), good);
  EXPECT_TRUE(told.empty());
  backend->RunFrames(1);
  EXPECT_EQ(TurnCountOf(Progress()), turn);
  EXPECT_EQ(ReadTextFile(Backup()), good);
  EXPECT_EQ(told, std::vector<std::string>{""});
  const std::string spread = ReadTextFile(Progress());
  EXPECT_EQ(loader->Save(), "");
  EXPECT_EQ(ReadTextFile(Progress()), spread);

  // A second save finishes the first at once, and the backup is the first one's file.
  galaxy->SetTurnCount(turn + 1);
  loader->SaveOverFrames(tell);
  galaxy->SetTurnCount(turn + 2);
  loader->SaveOverFrames(tell);
  EXPECT_EQ(TurnCountOf(Progress()), turn + 1);
  EXPECT_EQ(told.size(), 2u);

  // The screen going writes it without telling anyone.
  sf::Scene::DestroyImmediate(&loader->Object());
  EXPECT_EQ(TurnCountOf(Progress()), turn + 2);
  EXPECT_EQ(TurnCountOf(Backup()), turn + 1);
  EXPECT_EQ(told.size(), 2u);

  // A win removes the progress after the save under way, so nothing comes back.
  Resume();
  loader->SaveOverFrames(tell);
  GalaxySaveAndLoad::RemoveProgress("Fixture");
  backend->RunFrames(3);
  EXPECT_FALSE(sf::Files::Exists(Progress()));
  EXPECT_FALSE(sf::Files::Exists(Backup()));
}

class FailedSave : public GalaxyScreenFixture {
protected:
  void TearDown() override { sf::Files::FailWritesWith(0); }
};

TEST_F(FailedSave, ABackupThatCannotBeKeptIsToldOnTheMessageLineAndTheTurnIsStillSaved) {
  const std::string path = UIHelper::GetSaveFilePath("Commands");
  std::filesystem::create_directory(GalaxySaveAndLoad::BackupPath("Commands"));
  EndTurnConfirming();
  EXPECT_EQ(Message().find("could not"), std::string::npos) << Message();
  EndTurnConfirming();
  EXPECT_EQ(Message(), "Backup could not be kept: a folder is in the way");
  EXPECT_TRUE(Hud()->alert->ActiveSelf());
  EXPECT_EQ(TurnCountOf(path), Galaxy()->TurnCount() - 1);
}

class NewerProgressOnDisk : public GalaxyScreenFixture {
protected:
  void SetUp() override {
    sf::Files::WriteAtomic(UIHelper::GetSaveFilePath("Commands"), WithVersion(Document(), "9.0.0"));
    GalaxyScreenFixture::SetUp();
  }
};

TEST_F(NewerProgressOnDisk, IsKeptAsideAtTheFirstSaveAndTheMessageLineSaysWhere) {
  EndTurnConfirming();
  EXPECT_EQ(Message(), "Progress of a newer version kept aside: Commands_save.new.json");
  EXPECT_EQ(ReadVersion(ReadTextFile(sf::Files::DataPath("Commands_save.new.json")), "kept").value, "9.0.0");
}

TEST_F(FailedSave, IsToldOnTheMessageLineWithItsReasonUntilASaveGoesThrough) {
  const std::string path = UIHelper::GetSaveFilePath("Commands");
  EndTurnConfirming();
  const std::string saved = ReadTextFile(path);
  const struct {
    int error;
    const char *reason;
  } cases[] = {{ENOSPC, "disk full"}, {EACCES, "folder not writable"}, {EROFS, "read-only file system"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.reason);
    sf::Files::FailWritesWith(c.error);
    EndTurnConfirming();
    EXPECT_EQ(Message(), std::string("Progress could not be saved: ") + c.reason);
    EXPECT_TRUE(Hud()->alert->ActiveSelf());
    EXPECT_EQ(ReadTextFile(path), saved);
  }
  sf::Files::FailWritesWith(0);
  EndTurnConfirming();
  EXPECT_EQ(Message().find("Progress could not be saved"), std::string::npos) << Message();
  EXPECT_EQ(TurnCountOf(path), Galaxy()->TurnCount() - 1);
}

} // namespace
