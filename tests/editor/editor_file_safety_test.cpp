// What the editor's saving and opening may never do to the player's and the author's files:
// names that are other files of the game, a file that does not read, saving over a galaxy of
// the author's or of the game, the previous version kept, galaxies of the old place moved, and
// the checker's problems on save and before a test play.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "editor/editor_sheet.h"
#include "editor/planet_parameters.h"
#include "editor_fixture.h"
#include "persistence/authored_galaxy.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_name.h"
#include "platform/assets.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

// Drives the editor through its controller and its on-screen controls, then judges it by the bytes
// left on disk. Most tests take a file's text or a whole folder's contents first, act, and compare
// afterwards, so an unwanted write shows even when the editor reports nothing. The small fixture
// galaxy is parsed once and copied where a test needs to change it. A save that needs consent
// returns false and puts up a question; the answer then finishes or drops it, so tests check for
// the question before answering.
const SaveData::Galaxy &Fixture() {
  static const SaveData::Galaxy galaxy = *ReadGalaxy(FixtureText("small_definition.json"), "fixture").value;
  return galaxy;
}

// Works on a copy, so the shared fixture keeps its own name. The same name gives the same text
// each time, which lets a moved file be compared with a second call.
std::string Named(const std::string &name) {
  SaveData::Galaxy galaxy = Fixture();
  galaxy.Name = name;
  return WriteGalaxy(galaxy, JsonLayout::Indented);
}

// Every file under the folder with its bytes.
std::map<std::string, std::string> Contents(const fs::path &folder) {
  // Keyed by path relative to the folder, so comparing two maps catches files added, removed or
  // changed. Folders themselves are not recorded, so a new empty one goes unnoticed.
  std::map<std::string, std::string> files;
  for (const auto &entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), folder).string()] = ReadTextFile(entry.path().string());
    }
  }
  return files;
}

} // namespace

class EditorFileSafety : public EditorFixture {
protected:
  // Puts text straight into the authored folder, past the editor's own checks, which is how a test
  // gets an unreadable file there. A failed ASSERT here leaves only this helper, not the calling
  // test.
  void WriteOwn(const std::string &name, const std::string &text) {
    fs::create_directories(AuthoredFolder());
    ASSERT_TRUE(sf::Files::WriteAtomic(EditedFilePath(name), text));
  }
  // Looks the question up in the scene and uses it without a null check, so the editor has to be
  // open first.
  bool Asking() const { return sf::Scene::Find("/EditorCanvas/Question")->ActiveSelf(); }
  std::string Question() const { return sf::Scene::Find("/EditorCanvas/Question/Window/Text")->Get<sf::Label>()->text; }
  void Answer(const bool yes) { TapControl(std::string("/EditorCanvas/Question/Window/") + (yes ? "Confirm" : "Cancel")); }
  // Sets the name and commits it as one edit, without going through the name field; nothing is
  // saved until Save is called.
  void Rename(const std::string &name) {
    Editor().GalaxyName = name;
    Controller()->Commit();
  }
};

TEST_F(EditorFileSafety, NamesThatAreOtherFilesOfTheGameAreRefusedAndTheirFilesStayAsTheyWere) {
  for (const char *file : {"Tidewater_save.json", "Achievement_save.json", "preferences.json", "Tidewater_save.bak.json"}) {
    // Each file holds its own name, so one file written over another would show as well as one
    // that was emptied.
    ASSERT_TRUE(sf::Files::WriteAtomic(dir.File(file), std::string("{\"kept\": \"") + file + "\"}"));
  }
  // Taken before the editor opens, so files touched by opening count as changes too.
  const std::map<std::string, std::string> before = Contents(dir.Path());
  OpenEditor("");
  // Includes names that differ from a game file only in case, which would be the same file on a
  // file system that ignores case, and names with the endings of backup and unreadable copies.
  for (const char *name : {"Tidewater_save", "Achievement_save", "preferences", "GalaxyList", "achievement", "PREFERENCES",
                           "Tidewater_SAVE", "Tidewater_save.bak", "Achievement_save.unreadable", "Cradle.bak"}) {
    SCOPED_TRACE(name);
    Rename(name);
    EXPECT_FALSE(Controller()->Save());
    EXPECT_EQ(Controller()->Message().rfind("Cannot save the galaxy: the galaxy name ", 0), 0u) << Controller()->Message();
    // These names are refused outright; there is no question whose confirmation could let them
    // through.
    EXPECT_FALSE(Asking());
  }
  EXPECT_EQ(Contents(dir.Path()), before);
  // A usable name writes only into the authored galaxies' own folder.
  Rename("Tidewater save");
  ASSERT_TRUE(Controller()->Save()) << Controller()->Message();
  std::map<std::string, std::string> after = Contents(dir.Path());
  for (const auto &[file, text] : before) {
    // A file that has gone missing reads as empty text through the map's operator[], so it fails
    // here too. Erasing each old file leaves only the new ones for the next loop.
    EXPECT_EQ(after[file], text) << file;
    after.erase(file);
  }
  for (const auto &[file, text] : after) {
    EXPECT_EQ(fs::path(file).parent_path(), AuthoredFolderName) << file;
  }
}

TEST_F(EditorFileSafety, AFileThatDoesNotReadIsNeitherOpenedNorReplaced) {
  std::string broken = Named("Broken");
  // An extra comma before the Goal key breaks the JSON while the rest of the text stays intact.
  broken.insert(broken.find("\"Goal\""), ",");
  WriteOwn("Broken", broken);
  OpenEditor("Broken");
  const std::string &message = Controller()->Message();
  EXPECT_NE(message.find(EditedFilePath("Broken") + ": not valid JSON at line "), std::string::npos) << message;
  EXPECT_NE(message.find(", column "), std::string::npos) << message;
  EXPECT_NE(message.find("nothing was opened"), std::string::npos) << message;
  EXPECT_NE(Editor().GalaxyName, "Broken");
  // The broken file must keep its bytes after this key press as well, as the author may still be
  // able to repair it by hand.
  Keys({"", false, false, false, true});
  EXPECT_EQ(ReadTextFile(EditedFilePath("Broken")), broken);

  // Opened from the list while another galaxy is on screen, that galaxy stays.
  Controller()->OpenAnother("Cradle");
  const size_t planets = Editor().planetsObject->ChildCount();
  Controller()->OpenAnother("Broken");
  EXPECT_EQ(Editor().GalaxyName, "Cradle");
  EXPECT_EQ(Editor().planetsObject->ChildCount(), planets);
  EXPECT_EQ(ReadTextFile(EditedFilePath("Broken")), broken);
}

TEST_F(EditorFileSafety, SavingOverAnotherGalaxyAsksFirstAndKeepsItsPreviousVersion) {
  SaveData::Galaxy galaxy = Fixture();
  galaxy.Name = "Other";
  ASSERT_EQ(AuthoredGalaxy::Save(galaxy, {"Other", 0, 2, 1, ""}), "");
  const std::string other = ReadTextFile(EditedFilePath("Other"));
  OpenEditor("");
  // Differs from the stored name only in case, yet counts as the same galaxy, and the question
  // shows the stored spelling.
  Rename("other");
  EXPECT_FALSE(Controller()->Save());
  ASSERT_TRUE(Asking());
  EXPECT_NE(Question().find("You already have a galaxy named Other"), std::string::npos) << Question();
  Answer(false);
  EXPECT_EQ(ReadTextFile(EditedFilePath("Other")), other);
  EXPECT_TRUE(Controller()->IsUnsaved());

  Rename("Other");
  // The result is not checked because the save only waits here; the answer on the next line
  // carries it out.
  Controller()->Save();
  Answer(true);
  EXPECT_FALSE(Controller()->IsUnsaved());
  EXPECT_EQ(ReadTextFile(AuthoredGalaxy::BackupPath("Other")), other);
  EXPECT_NE(ReadTextFile(EditedFilePath("Other")), other);
  // Once it is this galaxy's own file, saving again asks nothing and keeps the version before.
  const std::string mine = ReadTextFile(EditedFilePath("Other"));
  // Changing the goal makes the new text differ from the last save. The backup must then hold that
  // last save, not the first Other, since each save replaces the backup.
  Editor().Goal = 3;
  Controller()->Commit();
  EXPECT_TRUE(Controller()->Save());
  EXPECT_EQ(ReadTextFile(AuthoredGalaxy::BackupPath("Other")), mine);
  EXPECT_EQ(AuthoredGalaxy::List().size(), 1u);
}

TEST_F(EditorFileSafety, AGalaxyOfTheGameIsNeverWrittenSavingItsNameAsksAndMakesACopy) {
  // Read before any saving, so the comparison at the end shows that the game's own list was not
  // changed by the copy.
  const std::vector<GalaxyList::Galaxy> shipped = AuthoredGalaxy::Shipped();
  OpenEditor("Cradle");
  // A goal of 1 marks the copy: it has to appear in the author's file and not in the game's asset,
  // which works only while the shipped Cradle has a different goal.
  Editor().Goal = 1;
  Controller()->Commit();
  EXPECT_FALSE(Controller()->Save());
  ASSERT_TRUE(Asking());
  EXPECT_NE(Question().find("Cradle is a galaxy of the game. Saving makes a copy of your own named Cradle"), std::string::npos)
      << Question();
  Answer(true);
  EXPECT_EQ(ReadGalaxy(ReadTextFile(EditedFilePath("Cradle")), "copy").value->Goal, 1);
  EXPECT_NE(ReadGalaxy(*sf::Assets::LoadText("Galaxy/Cradle"), "asset").value->Goal, 1);
  EXPECT_EQ(AuthoredGalaxy::Shipped(), shipped);
  ASSERT_EQ(AuthoredGalaxy::List().size(), 1u);
  EXPECT_EQ(AuthoredGalaxy::List()[0].Name, "Cradle");
}

TEST_F(EditorFileSafety, GalaxiesSavedIntoTheDataFolderByAnEarlierVersionMoveIntoTheirOwnFolder) {
  // The earlier list held the shipped entries, the author's galaxy, and a name that was the
  // player's progress file, which stays where it is.
  ASSERT_TRUE(sf::Files::WriteAtomic(dir.File("GalaxyList.json"),
                                     R"({"Version":"1","Galaxies":[{"Name":"Cradle","Package":0,"ImageIndex":0,"Size":0},)"
                                     R"({"Name":"Old","Package":1,"ImageIndex":3,"Size":2},)"
                                     R"({"Name":"Tidewater_save","Package":0,"ImageIndex":0,"Size":0}]})"));
  ASSERT_TRUE(sf::Files::WriteAtomic(dir.File("Old.json"), Named("Old")));
  ASSERT_TRUE(sf::Files::WriteAtomic(dir.File("Tidewater_save.json"), "progress"));
  // Opening the editor is what sets off the move; nothing else is called before the files are
  // checked.
  OpenEditor("");
  EXPECT_FALSE(fs::exists(dir.File("Old.json")));
  EXPECT_EQ(ReadTextFile(EditedFilePath("Old")), Named("Old"));
  EXPECT_EQ(ReadTextFile(dir.File("Tidewater_save.json")), "progress");
  EXPECT_FALSE(fs::exists(dir.File("GalaxyList.json")));
  // Package 1, image 3 and size 2 carry over from the old list. Cradle and Tidewater_save were in
  // that list too but do not become galaxies of the author's.
  EXPECT_EQ(AuthoredGalaxy::List(), (std::vector<GalaxyList::Galaxy>{{"Old", 1, 3, 2, ""}}));
  Controller()->OpenAnother("Old");
  EXPECT_EQ(Editor().GalaxyName, "Old");
}

TEST_F(EditorFileSafety, TheGalaxiesWindowOpensCopiesAndDeletesAfterAsking) {
  AuthoredGalaxy::Save(Fixture(), {"Fixture", 0, 1, 1, ""});
  OpenEditor("");
  TapTool("Galaxies");
  // The row's side control asks about deleting, while a tap on the row itself, as below, opens the
  // galaxy.
  TapSheet("Fixture", "Side");
  ASSERT_TRUE(Asking());
  EXPECT_NE(Question().find("Delete your galaxy Fixture?"), std::string::npos) << Question();
  Answer(false);
  EXPECT_TRUE(fs::exists(EditedFilePath("Fixture")));
  // Cancelling leaves the window up, so the row can be tapped without calling the window up again.
  TapSheet("Fixture");
  EXPECT_EQ(Editor().GalaxyName, "Fixture");
  EXPECT_EQ(Editor().planetsObject->ChildCount(), Fixture().Planets.size());

  TapTool("Galaxies");
  TapSheet("Fixture", "Side");
  Answer(true);
  EXPECT_FALSE(fs::exists(EditedFilePath("Fixture")));
  EXPECT_TRUE(AuthoredGalaxy::List().empty());

  // Deleting the file does not clear the galaxy on screen, so it can still be saved under another
  // name.
  TapSheet("Save as");
  TapRow("Name", "Field", 0, SheetRows);
  // One backspace for each of the seven letters of the name already in the field; otherwise the
  // new name would be added to the old.
  for (size_t i = 0; i < std::string("Fixture").size(); ++i) {
    Keys({"\b", false, false, false, false});
  }
  backend.PressKeys({"Copy", false, false, false, false});
  // A frame has to run so that the field takes in the typed text before Save is tapped.
  backend.RunFrames(1);
  TapSheet("Save");
  EXPECT_TRUE(fs::exists(EditedFilePath("Copy")));
  EXPECT_EQ(Editor().GalaxyName, "Copy");

  TapTool("Galaxies");
  TapSheet("New galaxy");
  EXPECT_EQ(Editor().planetsObject->ChildCount(), 0u);
  EXPECT_EQ(Editor().GalaxyName, "Galaxy1");
}

TEST_F(EditorFileSafety, TheCheckerListsProblemsOnSaveSelectsTheirObjectsAndStopsAnUnplayableTestPlay) {
  OpenEditor("Cradle");
  // A name of its own keeps the save below from stopping at the question about copying a galaxy of
  // the game.
  Rename("Homeless");
  // The home planet goes, and a second planet is put on top of the first.
  for (sf::SceneObject *planet : Editor().planetsObject->Children()) {
    if (planet->Get<PlanetParameters>()->Owner == Owner::Player) {
      sf::Scene::DestroyImmediate(planet);
    }
  }
  // Looked up after the home planet is gone, so both are planets that remain.
  sf::SceneObject *first = Editor().planetsObject->Child(0);
  sf::SceneObject *second = Editor().planetsObject->Child(1);
  second->SetPosition(first->Position());
  Controller()->Commit();
  // Problems do not block saving: the file is written, and the sheet then lists what was found.
  // Only the test play refuses.
  EXPECT_TRUE(Controller()->Save()) << Controller()->Message();
  EXPECT_TRUE(fs::exists(EditedFilePath("Homeless")));
  ASSERT_TRUE(Controller()->sheet->Shown());
  const std::vector<GalaxyProblem> &problems = Controller()->Problems();
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(Controller()->Message().find(std::to_string(problems.size()) + " problem"), std::string::npos);
  // Searched for by its reason, as the list also holds other problems, such as the missing home
  // planet.
  const auto overlap = std::find_if(problems.begin(), problems.end(),
                                    [](const GalaxyProblem &p) { return p.reason.find("overlaps") != std::string::npos; });
  ASSERT_NE(overlap, problems.end());
  // The row's label is built from the problem's field and reason. Tapping it closes the sheet and
  // selects the planet that was moved, not the one beneath it.
  TapSheet(overlap->field + ": " + overlap->reason);
  EXPECT_FALSE(Controller()->sheet->Shown());
  EXPECT_EQ(Controller()->Selected(), second);

  TapTool("Test play");
  // The refused test play leaves the editor's screen current and brings the problem sheet back.
  EXPECT_EQ(sf::Screens::Current(), EditorSession::ScreenName);
  EXPECT_EQ(Controller()->Message(), "Cannot test play: no planet is owned by the player");
  EXPECT_TRUE(Controller()->sheet->Shown());
}
