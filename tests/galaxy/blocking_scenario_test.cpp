// What the dimming panel, the dialog and the result panel leave to taps and keys: the controls
// they cover do not answer, the end of turn cannot be cut short or left half-way, a decided
// galaxy is neither played on nor saved, and a drag that starts on the interface is not the map's.
#include <gtest/gtest.h>

#include "galaxy/screen_fixture.h"
#include "persistence/achievement_save_and_load.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_save_and_load.h"
#include "platform/files.h"
#include "presentation/popup_window_controller.h"
#include "presentation/ui_helper.h"
#include "presentation/volume_controller.h"
#include "world/resources.h"
#include "world/warships_manager.h"

namespace {

class BlockingScenario : public GalaxyScreenFixture {
protected:
  static constexpr const char *TopBarControls[] = {"/Canvas/TopBar/Home", "/Canvas/TopBar/StartOver",
                                                   "/Canvas/TopBar/Settings"};
  static std::string ProgressPath() { return UIHelper::GetSaveFilePath("Commands"); }
  static std::string BackupPath() { return GalaxySaveAndLoad::BackupPath("Commands"); }
  static std::string Progress() { return sf::Files::ReadAll(ProgressPath()).value_or("<none>"); }
  static bool OptionsShown() { return Shown(std::string("/Canvas/") + VolumeController::PanelName); }
  static sf::Vec3 CameraAt() { return sf::Camera::Main()->Object().Position(); }

  // Every player attacker marked done, so that the arrow ends the turn without asking.
  void EndTurnWithoutQuestion() {
    Galaxy()->ForceTurnEnd();
    EndTurn();
  }

  // The alien fighter next to the player's only planet, which one shot takes.
  void PutHomeWithinOneShot() {
    PlanetNamed(Home).SetHealth(1);
    ShipNamed(AlienShip).SetPosition(At(PlanetNamed(Home).Object()) + sf::Vec2{250.0f, 0.0f});
    ShipNamed(PlayerShip).SetPosition({-600.0f, -900.0f});
    Galaxy()->ForceTurnEnd();
  }

  // A player bomber takes the last alien colony.
  void ConquerTheAlienColony() {
    PlanetNamed(AlienPlanet).SetHealth(1);
    Warship &bomber = Galaxy()->warshipsManager->CreateWarship(Owner::Player, WarshipType::Bomber, "");
    bomber.SetPosition(At(PlanetNamed(AlienPlanet).Object()) + sf::Vec2{-250.0f, -100.0f});
    TapWorld(At(bomber.Object()));
    TapPlanet(AlienPlanet);
    TapOnlyPopup("Attack");
    backend.Advance(5.0f);
  }

  // Every control of the screen and both keys, tried while something covers them.
  void TryEveryControl() {
    for (const char *control : TopBarControls) {
      TapControl(control);
    }
    TapControl("/Canvas/NextTurn");
    TapPlanet(Home);
    backend.PressConfirm();
    backend.RunFrames(1);
    backend.PressBack();
    backend.RunFrames(1);
  }

  void Drag(const sf::Vec2 from, const sf::Vec2 by) {
    backend.Press(from);
    backend.RunFrames(1);
    for (int step = 1; step <= 10; ++step) {
      backend.MoveTo(from + by * (static_cast<float>(step) / 10.0f));
      backend.RunFrames(1);
    }
    backend.Release();
    backend.RunFrames(1);
  }
};

// --- The dialog and the dimming cover the controls under them.

TEST_F(BlockingScenario, TheFinishTurnQuestionCoversTheTopBarUntilItIsAnswered) {
  for (const char *control : TopBarControls) {
    TapControl("/Canvas/NextTurn");
    ASSERT_EQ(Text("/Canvas/Dialog"), "Finish your turn?");
    TapControl(control);
    EXPECT_EQ(Text("/Canvas/Dialog"), "Finish your turn?") << control;
    EXPECT_FALSE(OptionsShown()) << control;
    TapControl("/Canvas/Dialog/Cancel");
    EXPECT_FALSE(Galaxy()->IsUIBlocked()) << control;
  }
  // The question still comes and goes, and the turn still ends.
  TapControl("/Canvas/NextTurn");
  TapControl("/Canvas/Dialog/Confirm");
  backend.Advance(8.0f);
  EXPECT_EQ(Galaxy()->TurnCount(), 2);
  EXPECT_FALSE(Galaxy()->IsUIBlocked());
}

TEST_F(BlockingScenario, TheRunningEndOfTurnCannotBeAskedToStopOrLeft) {
  Galaxy()->ForceTurnEnd();
  TapControl("/Canvas/NextTurn");
  ASSERT_TRUE(Shown("/Canvas/BlinkPanel"));
  TryEveryControl();
  EXPECT_FALSE(Shown("/Canvas/Dialog"));
  EXPECT_FALSE(OptionsShown());
  EXPECT_FALSE(Shown("/PopupCanvas/PopupWindow"));
  // The dimming stays for as long as the sequence runs, and goes with it.
  EXPECT_TRUE(Shown("/Canvas/BlinkPanel"));
  backend.Advance(8.0f);
  EXPECT_EQ(Galaxy()->TurnCount(), 2);
  EXPECT_FALSE(Shown("/Canvas/BlinkPanel"));
  EXPECT_FALSE(Galaxy()->IsUIBlocked());
  EXPECT_EQ(sf::Screens::Current(), "Galaxy");
}

TEST_F(BlockingScenario, TheShippingWindowTakesTapsOnItsEmptyRows) {
  Settle(Second);
  const std::string row = "/Canvas/ShippingWindow/List/Content/Tritanium";
  ResourceMap allTritanium;
  allTritanium.Add(ResourceType::Tritanium, PlanetNamed(Home).Resources().Inventory()[2]);
  PlanetNamed(Home).Resources().Use(allTritanium);
  // The view is moved so that the planet lies right where the shipping window opens.
  const sf::Camera &view = *sf::Camera::Main();
  const float unitsPerPixel = 2.0f * view.orthographicSize / view.PixelRect().height;
  const sf::Vec3 camera = CameraAt();
  sf::Camera::Main()->Object().SetPosition(
      {camera.x - (1200.0f - ScreenOf(At(PlanetNamed(Home).Object())).x) * unitsPerPixel, camera.y, camera.z});
  TapPlanet(Home);
  ASSERT_TRUE(Shown(row));
  ASSERT_FALSE(Shown(row + "/Count"));
  const sf::Vec2 rowCentre = CentreOf(*sf::Scene::Find(row));
  // The planet window keeps clear of the shipping window.
  const auto *window = sf::Scene::Find("/PopupCanvas/PopupWindow")->Get<PopupWindowController>();
  EXPECT_FALSE(window->GetActiveFrameWorldRect().Contains(view.ScreenToWorld(rowCentre)));

  backend.Tap(rowCentre);
  backend.RunFrames(2);
  EXPECT_EQ(sf::Screens::Current(), "Galaxy");
  EXPECT_TRUE(Shown("/Canvas/ShippingWindow"));
  EXPECT_TRUE(Shown("/PopupCanvas/PopupWindow"));
}

// --- The keyboard ends the turn as the arrow does.

TEST_F(BlockingScenario, EndingTheTurnByKeyClosesTheWindowsAndThePlanetScreenWaits) {
  Settle(Second);
  TapPlanet(Home);
  ASSERT_TRUE(Shown("/PopupCanvas/PopupWindow"));
  ASSERT_TRUE(Shown("/Canvas/ShippingWindow"));
  Galaxy()->ForceTurnEnd();
  backend.PressConfirm();
  backend.RunFrames(1);
  ASSERT_TRUE(Galaxy()->IsUIBlocked());
  EXPECT_FALSE(Shown("/PopupCanvas/PopupWindow"));
  EXPECT_FALSE(Shown("/Canvas/ShippingWindow"));
  EXPECT_FALSE(Shown("/Canvas/WarshipInfo"));
  EXPECT_NE(Message(), "Touch planet information window, if you want to go to planet");

  // Even a window still at hand does not lead to the planet screen in the middle of the sequence.
  sf::Scene::Find("/PopupCanvas/PopupWindow")->Get<PopupWindowController>()->OpenPlanetScene();
  backend.RunFrames(2);
  EXPECT_EQ(sf::Screens::Current(), "Galaxy");
  backend.Advance(8.0f);
  EXPECT_EQ(Galaxy()->TurnCount(), 2);
  EXPECT_FALSE(Galaxy()->IsUIBlocked());
  EXPECT_TRUE(sf::Files::Exists(ProgressPath()));
}

// --- A decided galaxy.

TEST_F(BlockingScenario, ADefeatDuringTheEndOfTurnStopsItThereAndKeepsTheLastTurnsSave) {
  EndTurnWithoutQuestion();
  ASSERT_EQ(Galaxy()->TurnCount(), 2);
  const std::string lastTurn = Progress();
  ASSERT_NE(lastTurn, "<none>");

  PutHomeWithinOneShot();
  TapControl("/Canvas/NextTurn");
  backend.Advance(10.0f);
  ASSERT_EQ(Galaxy()->Result(), GalaxyResult::Defeat);
  EXPECT_EQ(Text("/Canvas/Victory"), "Defeated");
  // Nothing more of that turn ran: still dimmed for the panel, still the same turn, not saved.
  EXPECT_TRUE(Shown("/Canvas/BlinkPanel"));
  EXPECT_FALSE(Shown("/Canvas/BlinkPanel/Text"));
  EXPECT_EQ(Galaxy()->TurnCount(), 2);
  EXPECT_EQ(Text("/Canvas/TurnCount"), "2");
  EXPECT_EQ(Progress(), lastTurn);

  TryEveryControl();
  backend.Advance(10.0f);
  EXPECT_TRUE(Shown("/Canvas/Victory"));
  EXPECT_FALSE(Shown("/Canvas/Dialog"));
  EXPECT_FALSE(OptionsShown());
  EXPECT_EQ(Galaxy()->TurnCount(), 2);
  EXPECT_EQ(Progress(), lastTurn);

  TapControl("/Canvas/Victory/Button");
  backend.Advance(1.0f);
  EXPECT_EQ(sf::Screens::Current(), "Start");
  // Resuming from the menu plays the lost turn again from its start.
  GalaxyLoadInfo::LoadFileSource = ProgressPath();
  Open(lastTurn);
  EXPECT_EQ(Galaxy()->TurnCount(), 2);
  EXPECT_EQ(PlanetNamed(Home).Owner(), Owner::Player);
  EXPECT_FALSE(Galaxy()->IsDecided());
  EXPECT_FALSE(Shown("/Canvas/Victory"));
}

TEST_F(BlockingScenario, AWonGalaxyTakesNoMoreTurnsAndStartsOverFromTheMenu) {
  EndTurnWithoutQuestion();
  EndTurnWithoutQuestion();
  ASSERT_TRUE(sf::Files::Exists(ProgressPath()));
  ASSERT_TRUE(sf::Files::Exists(BackupPath()));

  ConquerTheAlienColony();
  ASSERT_EQ(Galaxy()->Result(), GalaxyResult::Victory);
  EXPECT_FALSE(sf::Files::Exists(ProgressPath()));
  EXPECT_FALSE(sf::Files::Exists(BackupPath()));

  TryEveryControl();
  backend.Advance(10.0f);
  EXPECT_EQ(Galaxy()->TurnCount(), 3);
  EXPECT_FALSE(Shown("/Canvas/Dialog"));
  EXPECT_FALSE(Shown("/PopupCanvas/PopupWindow"));
  EXPECT_FALSE(sf::Files::Exists(ProgressPath()));
  EXPECT_EQ(Text("/Canvas/Victory"), "Victory");
}

TEST_F(BlockingScenario, AResultShownOverAnOpenQuestionLeavesOnlyClose) {
  TapControl("/Canvas/TopBar/Home");
  ASSERT_TRUE(Shown("/Canvas/Dialog"));
  PlanetNamed(Home).Destroy();
  ASSERT_TRUE(Shown("/Canvas/Victory"));
  EXPECT_FALSE(Shown("/Canvas/Dialog"));
  EXPECT_TRUE(Galaxy()->IsUIBlocked());
  TapControl("/Canvas/Victory/Button");
  backend.Advance(1.0f);
  EXPECT_EQ(sf::Screens::Current(), "Start");
}

// --- A progress file that an older build saved after the galaxy was decided.

class DecidedProgressScenario : public BlockingScenario {
protected:
  static constexpr int SavedTurn = 7;
  // The fixture as an older build saved it at the end of turn 7, with the named planets' owners.
  static std::string SavedAtTurn7(const std::vector<std::pair<std::string, Owner>> &owners) {
    SaveData::Galaxy document = *ReadGalaxy(FixtureText("commands_galaxy.json"), "fixture").value;
    document.Version = "1.0.6";
    document.TurnCount = SavedTurn;
    for (SaveData::Planet &planet : document.Planets) {
      for (const auto &[name, owner] : owners) {
        if (planet.Name == name) {
          planet.Owner = static_cast<int>(owner);
        }
      }
    }
    return WriteGalaxy(document, JsonLayout::Compact);
  }
  static std::string PlayerHoldsNothing() { return SavedAtTurn7({{Home, Owner::Alien}}); }
  static std::string PlayerHoldsHome() { return SavedAtTurn7({}); }
  static std::string NoAlienColonyLeft() { return SavedAtTurn7({{AlienPlanet, Owner::Player}}); }

  // As from the menu: the galaxy on screen is gone first.
  void Resume(const std::string &progress, const std::optional<std::string> &backup) {
    if (Galaxy() != nullptr) {
      sf::Scene::Destroy(&Galaxy()->Object().Root());
      backend.RunFrames(1);
    }
    ASSERT_TRUE(sf::Files::WriteAtomic(ProgressPath(), progress).Ok());
    if (backup) {
      ASSERT_TRUE(sf::Files::WriteAtomic(BackupPath(), *backup).Ok());
    }
    Open(progress);
  }

  void ExpectOnlyCloseAnswers(const std::string &title) {
    EXPECT_EQ(Text("/Canvas/Victory"), title);
    EXPECT_TRUE(Shown("/Canvas/Victory"));
    EXPECT_TRUE(Galaxy()->IsUIBlocked());
    TryEveryControl();
    backend.Advance(10.0f);
    EXPECT_EQ(Galaxy()->TurnCount(), SavedTurn + 1);
    EXPECT_FALSE(Shown("/Canvas/Dialog"));
    TapControl("/Canvas/Victory/Button");
    backend.Advance(1.0f);
    EXPECT_EQ(sf::Screens::Current(), "Start");
  }
};

TEST_F(DecidedProgressScenario, ALostGalaxyShowsItsDefeatAndTheMenuThenResumesTheTurnBefore) {
  const std::string turnBefore = PlayerHoldsHome();
  Resume(PlayerHoldsNothing(), turnBefore);
  ASSERT_EQ(Galaxy()->Result(), GalaxyResult::Defeat);
  EXPECT_EQ(Progress(), turnBefore);
  ExpectOnlyCloseAnswers("Defeated");
}

TEST_F(DecidedProgressScenario, ALostGalaxyWithoutAnEarlierTurnStartsOverFromTheMenu) {
  for (const std::optional<std::string> &backup : {std::optional<std::string>{}, std::optional(PlayerHoldsNothing())}) {
    Resume(PlayerHoldsNothing(), backup);
    ASSERT_EQ(Galaxy()->Result(), GalaxyResult::Defeat);
    EXPECT_FALSE(sf::Files::Exists(ProgressPath()));
    EXPECT_FALSE(sf::Files::Exists(BackupPath()));
    ExpectOnlyCloseAnswers("Defeated");
  }
}

TEST_F(DecidedProgressScenario, AWonGalaxyShowsItsVictoryIsClearedAndStartsOverFromTheMenu) {
  Resume(NoAlienColonyLeft(), PlayerHoldsHome());
  ASSERT_EQ(Galaxy()->Result(), GalaxyResult::Victory);
  const std::vector<std::string> cleared = AchievementSaveAndLoad::Load();
  EXPECT_NE(std::find(cleared.begin(), cleared.end(), "Commands"), cleared.end());
  EXPECT_FALSE(sf::Files::Exists(ProgressPath()));
  EXPECT_FALSE(sf::Files::Exists(BackupPath()));
  ExpectOnlyCloseAnswers("Victory");
}

TEST_F(DecidedProgressScenario, AnUndecidedProgressFileAndADefinitionWithNoAlienColonyOpenForPlay) {
  Resume(PlayerHoldsHome(), std::nullopt);
  EXPECT_FALSE(Galaxy()->IsDecided());
  EXPECT_EQ(Progress(), PlayerHoldsHome());
  // A definition is judged the first time the objective is checked in play, not when it opens.
  SaveData::Galaxy definition = *ReadGalaxy(FixtureText("commands_galaxy.json"), "fixture").value;
  definition.Planets[2].Owner = static_cast<int>(Owner::None);
  sf::Scene::Destroy(&Galaxy()->Object().Root());
  backend.RunFrames(1);
  Open(WriteGalaxy(definition, JsonLayout::Compact));
  EXPECT_FALSE(Galaxy()->IsDecided());
  EXPECT_FALSE(Shown("/Canvas/Victory"));
}

// --- Drags.

struct DragStart {
  const char *name;
  const char *control; // empty: the open map
  bool pans;
};

class DragScenario : public BlockingScenario, public ::testing::WithParamInterface<DragStart> {};

TEST_P(DragScenario, ADragPansTheMapOnlyWhenItStartsOnTheMap) {
  const DragStart &start = GetParam();
  // The information panel shows with a selected warship, the slider with the options.
  TapShip(PlayerShip);
  if (std::string(start.control).find(VolumeController::PanelName) != std::string::npos) {
    TapControl("/Canvas/TopBar/Settings");
  }
  const sf::Vec2 from = *start.control == '\0' ? ScreenOf({-300.0f, -600.0f}) : CentreOf(*sf::Scene::Find(start.control));
  ASSERT_TRUE(*start.control == '\0' || Shown(start.control));
  const sf::Vec3 before = CameraAt();
  Drag(from, {-300.0f, -150.0f});
  const float moved = sf::Vec2::Distance(CameraAt().XY(), before.XY());
  if (start.pans) {
    EXPECT_GT(moved, 100.0f);
  } else {
    EXPECT_EQ(moved, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    BlockingScenario, DragScenario,
    ::testing::Values(DragStart{"OpenMap", "", true}, DragStart{"InformationPanel", "/Canvas/WarshipInfo", false},
                      DragStart{"ArrowButton", "/Canvas/NextTurn", false},
                      DragStart{"TopBar", "/Canvas/TopBar", false},
                      DragStart{"OptionsSlider", "/Canvas/OptionsPanel/MusicVolSlider", false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
