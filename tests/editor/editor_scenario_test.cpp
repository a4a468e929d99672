// The editor driven only by taps, drags and keys, as an author builds a galaxy: adding, editing,
// moving, deleting and undoing, saving, then playing the result; the test play's own folder and
// the way back; the question before unsaved changes are lost.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/planet_parameters.h"
#include "editor_fixture.h"
#include "galaxy/galaxy_manager.h"
#include "persistence/achievement_save_and_load.h"
#include "persistence/galaxy_checker.h"
#include "persistence/galaxy_document.h"
#include "platform/drawing.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "presentation/galaxy_ui_manager.h"
#include "presentation/ui_helper.h"

namespace {
// The constants are button indexes, not planet or object types: Palette(2) gives
// "/EditorCanvas/Palette2". They have to agree with the order of the editor's palette, or the
// tests press a different button.
constexpr int PaletteTerraformable = 1;
constexpr int PaletteHabitable = 2;
constexpr int PaletteFirstBelt = 3;
constexpr int PaletteBlackHole = 7;

std::string Palette(const int index) { return "/EditorCanvas/Palette" + std::to_string(index); }
sf::Vec2 At(const sf::SceneObject &object) { return object.Position().XY(); }
} // namespace

// Each test opens a galaxy with OpenEditor, acts through taps, keys and drags, and then reads the
// editor's state, the scene's labels or the files written.
class EditorScenario : public EditorFixture {
protected:
  // A missing object and one that is inactive, itself or through a parent, both count as not
  // shown. A false result does not tell which of the two it was.
  bool Shown(const std::string &path) const {
    const sf::SceneObject *object = sf::Scene::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  // The side panel's full-width button that reads text.
  void TapPanelButton(const std::string &text) {
    // Rows without a button are passed over, the text must match exactly, and the first match from
    // the top is tapped.
    for (sf::SceneObject *row : sf::Scene::Find(Rows)->Children()) {
      const sf::SceneObject *button = row->Find("Button");
      if (button != nullptr && button->Find("Text")->Get<sf::Label>()->text == text) {
        // The row may lie outside the visible part of the list, so it is scrolled into view before
        // its button is tapped.
        ScrollIntoView(*row);
        TapControl(button->Path());
        return;
      }
    }
    // Reached only when no row matched. FAIL() returns from this helper alone, so the calling test
    // records the failure and runs on.
    FAIL() << "no button " << text << " in the side panel";
  }
  // Sends one backspace per character. A count below the text's length leaves its beginning in
  // front of whatever is typed next.
  void EraseTyped(const int count) {
    for (int i = 0; i < count; ++i) {
      Keys({"\b", false, false, false, false});
    }
  }
  // The arrow button and the whole end of turn, answering the finish-turn question.
  void EndTurn() {
    // The finish-turn question does not have to appear, so it is confirmed only if it is shown
    // after two frames. The eight seconds then let the end of turn run out, so that callers can
    // check its results at once.
    TapControl("/Canvas/NextTurn");
    backend.RunFrames(2);
    if (Shown("/Canvas/Dialog")) {
      TapControl("/Canvas/Dialog/Confirm");
    }
    backend.Advance(8.0f);
  }
};

// The steps build on one another. The two planets, one belt and one black hole expected in the
// saved file are what is left after the delete has been undone, so a step added in between changes
// the later counts.
TEST_F(EditorScenario, AnAuthorBuildsAGalaxyThatTheGameThenPlays) {
  OpenEditor("");
  // An empty name opens a new galaxy. The seven backspaces below are the length of "Galaxy1".
  ASSERT_EQ(Editor().GalaxyName, "Galaxy1");
  TapRow("Name", "Field");
  EraseTyped(7);
  Type("Trial");
  EXPECT_EQ(Editor().GalaxyName, "Trial");

  // A habitable planet where the map is tapped; its inspector opens.
  TapControl(Palette(PaletteHabitable));
  // The palette button only picks what to place; this tap on the map places and selects it.
  TapWorld({-600.0f, 300.0f});
  sf::SceneObject *home = Controller()->Selected();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(At(*home), (sf::Vec2{-600.0f, 300.0f}));
  // A frame runs before the title is read, so that the side panel can follow the new selection.
  backend.RunFrames(1);
  EXPECT_EQ(sf::Scene::Find("/EditorCanvas/SidePanel/Title")->Get<sf::Label>()->text, "Planet");

  // Edited: named, owned by the player, with a yield.
  TapRow("Name", "Field");
  // Eight backspaces have to clear the whole default name, or its remainder would stand before
  // "Home" and fail the name check.
  EraseTyped(8);
  Type("Home");
  // One step on Owner leads from a new planet's owner to the player. Two steps on Aluminum give
  // the 2 expected in the first entry of DefaultYields.
  TapRow("Owner", "Plus");
  TapRow("Aluminum", "Plus");
  TapRow("Aluminum", "Plus");
  EXPECT_EQ(home->Name(), "Home");
  EXPECT_EQ(RowValue("Owner"), "Player");
  EXPECT_EQ(home->Get<PlanetParameters>()->DefaultYields[0], 2);

  // A terraformable planet at the view's centre, a belt and a black hole where tapped.
  TapControl(Palette(PaletteTerraformable));
  // A second press of the same button places the planet at the view's centre without a tap on the
  // map, so the two presses add one planet.
  TapControl(Palette(PaletteTerraformable));
  sf::SceneObject *second = Controller()->Selected();
  ASSERT_NE(second, home);
  EXPECT_EQ(At(*second), (sf::Vec2{0.0f, 0.0f}));
  TapControl(Palette(PaletteFirstBelt));
  TapWorld({-300.0f, -500.0f});
  TapControl(Palette(PaletteBlackHole));
  TapWorld({200.0f, 400.0f});
  EXPECT_EQ(Editor().asteroidsObject->ChildCount(), 1u);
  ASSERT_EQ(Editor().blackHolesObject->ChildCount(), 1u);

  // Moved by dragging it off-centre: the grabbed point stays under the pointer.
  const sf::Vec2 grab{40.0f, -30.0f};
  // The press is at (40, -30) and the release at (-160, -180), so the pointer travels by (-200,
  // -150). The planet started at (0, 0) and must end at (-200, -150); a planet that jumped to the
  // pointer would end at (-160, -180).
  Drag(sf::Vec2{0.0f, 0.0f} + grab, sf::Vec2{-200.0f, -150.0f} + grab);
  EXPECT_NEAR(At(*second).x, -200.0f, 1.0f);
  EXPECT_NEAR(At(*second).y, -150.0f, 1.0f);

  // The black hole deleted by tap and key, the delete undone.
  TapWorld({200.0f, 400.0f});
  EXPECT_EQ(Controller()->Selected(), Editor().blackHolesObject->Child(0));
  // The first flag after the typed text is the delete key, the second is undo and the last is
  // save. Delete acts on the selection, which is why the selection is checked just before.
  Keys({"", true, false, false, false});
  EXPECT_EQ(Editor().blackHolesObject->ChildCount(), 0u);
  Keys({"", false, true, false, false});
  ASSERT_EQ(Editor().blackHolesObject->ChildCount(), 1u);
  // The black hole is looked up again, and the planet pointers from above are not used after the
  // undo, so the test does not depend on undo keeping the same objects.
  EXPECT_NEAR(At(*Editor().blackHolesObject->Child(0)).x, 200.0f, 0.01f);
  EXPECT_NEAR(At(*Editor().blackHolesObject->Child(0)).y, 400.0f, 0.01f);
  EXPECT_TRUE(Controller()->IsUnsaved());
  EXPECT_EQ(sf::Scene::Find("/EditorCanvas/Status/Unsaved")->Get<sf::Label>()->text, "* unsaved changes");

  Keys({"", false, false, false, true});
  EXPECT_FALSE(Controller()->IsUnsaved());
  // The unsaved state is cleared by the save itself, while the label is read only after another
  // frame.
  backend.RunFrames(1);
  EXPECT_EQ(sf::Scene::Find("/EditorCanvas/Status/Unsaved")->Get<sf::Label>()->text, "");
  const std::string path = UIHelper::GetEditorFilePath("Trial");
  const std::string text = ReadTextFile(path);
  const SaveData::Galaxy saved = *ReadGalaxy(text, path).value;
  ASSERT_EQ(saved.Planets.size(), 2u);
  EXPECT_EQ(saved.Planets[0].Name, "Home");
  // The document holds the owner and the planet type as plain integers, so the enum values are
  // cast for the comparison.
  EXPECT_EQ(saved.Planets[0].Owner, static_cast<int>(Owner::Player));
  EXPECT_EQ(saved.Planets[0].DefaultYields[0], 2);
  EXPECT_EQ(saved.Planets[1].Type, static_cast<int>(PlanetType::Terraformable));
  EXPECT_EQ(saved.Asteroids.size(), 1u);
  EXPECT_EQ(saved.BlackHoles.size(), 1u);
  const std::vector<GalaxyProblem> problems = CheckGalaxyDocument(text, path);
  // The message is evaluated only when the check fails, which means there is at least one problem,
  // so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front().Line();

  // The saved file plays.
  GalaxyLoadInfo::LoadFileString = text;
  GalaxyLoadInfo::LoadFileSource = path;
  sf::Screens::Load("Galaxy");
  backend.RunFrames(2);
  GalaxyManager *galaxy = GalaxyManager::Instance();
  ASSERT_NE(galaxy, nullptr);
  EXPECT_EQ(galaxy->Planets().size(), 2u);
  EXPECT_EQ(galaxy->PlayerPlanetCount(), 1);
  EndTurn();
  EXPECT_EQ(galaxy->TurnCount(), 2);
}

TEST_F(EditorScenario, ATestPlayWritesIntoItsOwnFolderAndLeavingItReturnsToTheEditor) {
  OpenEditor("Cradle");
  // Read before the test play starts, because the data folder is a different one while it runs.
  // The scratch path and the check after the return both build on this value.
  const std::string playerFolder = sf::Files::DataDir();
  TapTool("Test play");
  backend.RunFrames(2);
  ASSERT_EQ(sf::Screens::Current(), "Galaxy");
  ASSERT_NE(GalaxyManager::Instance(), nullptr);
  EXPECT_EQ(GalaxyManager::Instance()->Name(), "Cradle");
  EndTurn();
  const std::filesystem::path scratch = std::filesystem::path(playerFolder) / EditorSession::ScratchFolderName;
  EXPECT_TRUE(std::filesystem::exists(scratch / "Cradle_save.json"));
  // Both halves matter: the save must exist in the scratch folder, and the player's own progress
  // under the same galaxy name must not be touched.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(playerFolder) / "Cradle_save.json"));
  // A victory would be recorded there too.
  EXPECT_EQ(std::filesystem::path(AchievementSaveAndLoad::FilePath()).parent_path(), scratch);

  TapControl("/Canvas/TopBar/Home");
  TapControl("/Canvas/Dialog/Confirm");
  // Leaving takes a confirmed question and then some time, so two seconds pass before the current
  // screen is checked.
  backend.Advance(2.0f);
  ASSERT_EQ(sf::Screens::Current(), EditorSession::ScreenName);
  EXPECT_EQ(sf::Files::DataDir(), playerFolder);
  ASSERT_NE(Controller(), nullptr);
  EXPECT_EQ(Editor().GalaxyName, "Cradle");
  EXPECT_EQ(Controller()->Message(), "Back from the test play of Cradle");
  EXPECT_FALSE(Controller()->IsUnsaved());
  // With ExitScreen back at "Start", the detour by way of the editor does not carry over to later
  // games.
  EXPECT_EQ(GalaxyLoadInfo::ExitScreen, "Start");
}

TEST_F(EditorScenario, UnsavedChangesAreKeptUnlessTheAuthorAgreesToLoseThem) {
  OpenEditor("Cradle");
  const size_t planets = Editor().planetsObject->ChildCount();
  TapControl(Palette(PaletteHabitable));
  // The second press places the planet at the centre, so these two taps are a single edit.
  TapControl(Palette(PaletteHabitable));
  ASSERT_EQ(Editor().planetsObject->ChildCount(), planets + 1);

  TapTool("Galaxies");
  TapSheet("Cradle");
  // Picking a galaxy closes the sheet and asks first, even though it is the galaxy already open.
  EXPECT_FALSE(Shown("/EditorCanvas/Sheet"));
  ASSERT_TRUE(Shown("/EditorCanvas/Question"));
  TapControl("/EditorCanvas/Question/Window/Cancel");
  EXPECT_FALSE(Shown("/EditorCanvas/Question"));
  EXPECT_EQ(Editor().planetsObject->ChildCount(), planets + 1);

  TapTool("Exit");
  ASSERT_TRUE(Shown("/EditorCanvas/Question"));
  // Keys wait for the answer.
  Controller()->Select(Editor().planetsObject->Child(0));
  Keys({"", true, false, false, false});
  EXPECT_EQ(Editor().planetsObject->ChildCount(), planets + 1);
  TapControl("/EditorCanvas/Question/Window/Cancel");
  Controller()->Select(nullptr);
  // Closing the window asks as well, and does not close it.
  EXPECT_TRUE(sf::Engine::KeepOpenOnClose());
  ASSERT_TRUE(Shown("/EditorCanvas/Question"));
  TapControl("/EditorCanvas/Question/Window/Cancel");

  // Undo and redo by their buttons; undoing back to the loaded state clears the mark.
  TapTool("Undo");
  EXPECT_EQ(Editor().planetsObject->ChildCount(), planets);
  EXPECT_FALSE(Controller()->IsUnsaved());
  TapTool("Redo");
  EXPECT_EQ(Editor().planetsObject->ChildCount(), planets + 1);
  EXPECT_TRUE(Controller()->IsUnsaved());

  TapTool("Galaxies");
  TapSheet("Cradle");
  // Confirming loads Cradle again, which drops the planet that redo had brought back.
  TapControl("/EditorCanvas/Question/Window/Confirm");
  EXPECT_EQ(Editor().planetsObject->ChildCount(), planets);
  EXPECT_FALSE(Controller()->IsUnsaved());
  EXPECT_FALSE(sf::Engine::KeepOpenOnClose());
}

TEST_F(EditorScenario, TheWheelScrollsTheSidePanelUnderThePointerAndZoomsTheMapElsewhere) {
  OpenEditor("Cradle");
  const sf::ScrollView &list = *sf::Scene::Find("/EditorCanvas/SidePanel/List")->Get<sf::ScrollView>();
  const float zoom = sf::Camera::Main()->orthographicSize;
  // The pointer's position decides what the wheel acts on, so it is moved over the list before the
  // wheel turns.
  backend.MoveTo(CentreOf(*sf::Scene::Find("/EditorCanvas/SidePanel/List")));
  backend.Wheel(-2.0f);
  backend.RunFrames(1);
  EXPECT_GT(list.scroll, 0.0f);
  EXPECT_EQ(sf::Camera::Main()->orthographicSize, zoom);
  // The camera's own position lies in the middle of the view, over the map and away from the side
  // panel. A larger orthographicSize shows more of the world, so this turn zooms out.
  backend.MoveTo(ScreenOf(sf::Camera::Main()->Object().Position().XY()));
  backend.Wheel(-1.0f);
  backend.RunFrames(1);
  EXPECT_GT(sf::Camera::Main()->orthographicSize, zoom);
}

TEST_F(EditorScenario, DuplicateCopiesTheSelectedPlanetUnderANewNameBesideIt) {
  OpenEditor("Cradle");
  sf::SceneObject *original = Editor().planetsObject->Child(0);
  TapWorld(At(*original));
  ASSERT_EQ(Controller()->Selected(), original);
  TapTool("Duplicate");
  const sf::SceneObject *copy = Controller()->Selected();
  ASSERT_NE(copy, original);
  EXPECT_EQ(copy->Name(), original->Name() + " 1");
  EXPECT_EQ(copy->Get<PlanetParameters>()->DefaultYields, original->Get<PlanetParameters>()->DefaultYields);
  // Radius times 100 is in map units. Two equal circles stop overlapping at twice that: with a
  // Radius of 0.5, the copy has to be more than 100 units away.
  EXPECT_GT(sf::Vec2::Distance(At(*copy), At(*original)), 2.0f * original->Get<PlanetParameters>()->Radius * 100.0f);
  // The copy is the selection here, so Delete removes it and not the original.
  TapTool("Delete");
  EXPECT_EQ(Editor().planetsObject->Find(original->Name() + " 1"), nullptr);
}

TEST_F(EditorScenario, EveryKindOfObjectCanBeDuplicatedAndDeletedFromItsPanelAndPlacingSaysSo) {
  OpenEditor("");
  // The first press waits for a place on the map and the second one places at the centre; each has
  // its own message.
  TapControl(Palette(PaletteBlackHole));
  EXPECT_EQ(Controller()->Message(), "Tap the map to place it, or press it again to place it at the centre");
  TapControl(Palette(PaletteBlackHole));
  EXPECT_EQ(Controller()->Message(), "Added");
  backend.RunFrames(1);
  EXPECT_EQ(sf::Scene::Find("/EditorCanvas/SidePanel/Title")->Get<sf::Label>()->text, "Black hole");
  TapPanelButton("Duplicate");
  EXPECT_EQ(Editor().blackHolesObject->ChildCount(), 2u);
  TapPanelButton("Delete");
  EXPECT_EQ(Editor().blackHolesObject->ChildCount(), 1u);
  // The alien's chances are named by what they are chances of.
  Controller()->Select(nullptr);
  backend.RunFrames(1);
  EXPECT_NE(Row("Assault ship"), nullptr);
  EXPECT_EQ(Row("Chance 1"), nullptr);
}

// A press and its release in one frame, as a quick finger on a busy phone gives, select and open
// what a slower tap does.
TEST_F(EditorScenario, QuickTapsSelectAndOpenWhatSlowTapsDo) {
  OpenEditor("Cradle");
  const sf::SceneObject *planet = Editor().planetsObject->Child(0);
  backend.QuickTap(ScreenOf(At(*planet)));
  backend.RunFrames(2);
  EXPECT_EQ(Controller()->Selected(), planet);
  const sf::SceneObject *tool = sf::Scene::Find("/EditorCanvas/ToolBar/Galaxies");
  ASSERT_NE(tool, nullptr);
  backend.QuickTap(CentreOf(*tool));
  // Two frames are run after each quick tap, so that a press and release that arrived together can
  // both take effect.
  backend.RunFrames(2);
  EXPECT_TRUE(Shown("/EditorCanvas/Sheet"));
}
