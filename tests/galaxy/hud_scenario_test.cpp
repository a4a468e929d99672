// The heads-up display on the real galaxy screen: the message line's rules, the dialogs through
// their buttons, victory and defeat, the planet window's placement, the shipping window's
// counting and memory, the Defense button and the objective panel.
#include <gtest/gtest.h>

#include "galaxy/screen_fixture.h"
#include "persistence/achievement_save_and_load.h"
#include "platform/preferences.h"
#include "presentation/camera_controller.h"
#include "world/space_probe.h"
#include "platform/input.h"
#include "platform/time.h"
#include "presentation/volume_controller.h"
#include "world/building.h"
#include "world/warships_manager.h"

namespace {
// Open map, clear of the planet window beside the home planet and of the minimap.
constexpr sf::Vec2 EmptyMap{-1300.0f, -800.0f};

std::vector<std::string> Clips(std::initializer_list<std::string AudioManager::*> clips) {
  std::vector<std::string> names;
  for (auto clip : clips) {
    names.push_back(AudioManager::Instance()->*clip);
  }
  return names;
}

class HudScenario : public GalaxyScreenFixture {
protected:
  static bool AlertShown() { return Shown("/Canvas/Alert"); }
  static float BlinkAlpha() { return sf::Scene::Find("/Canvas/BlinkPanel")->Get<sf::Image>()->color.a; }
  void Show(const MessageID id, const float time) { Galaxy()->DisplayMessage(id, time); }
  // Ends the turn with the arrow, confirming the question when it comes; the seconds it took.
  float EndTurnNow() {
    const int turn = Galaxy()->TurnCount();
    const double start = sf::Time::Now();
    TapControl("/Canvas/NextTurn");
    if (Shown("/Canvas/Dialog")) {
      TapControl("/Canvas/Dialog/Confirm");
    }
    for (int i = 0; i < 200 && Galaxy()->TurnCount() == turn; ++i) {
      backend.Advance(0.1f);
    }
    EXPECT_EQ(Galaxy()->TurnCount(), turn + 1);
    return static_cast<float>(sf::Time::Now() - start);
  }
};

// --- The message line.

TEST_F(HudScenario, UntimedMessagesStayAndTimedOnesExpireOnGameTime) {
  Show(MessageID::SpacecraftAsteroid, 0.0f);
  backend.Advance(29.0f);
  EXPECT_EQ(Message(), "Warship was damaged by asteroid");
  // Half a minute into the first turn the arrow button is pointed out, once, with no time limit.
  backend.Advance(2.0f);
  EXPECT_EQ(Message(), "To finish turn, touch arrow button in the top-right corner");
  backend.Advance(60.0f);
  EXPECT_EQ(Message(), "To finish turn, touch arrow button in the top-right corner");

  Show(MessageID::FoundBlackHole, 10.0f);
  backend.Advance(9.9f);
  EXPECT_EQ(Message(), "Spacecraft will be destroyed if it approaches to black hole");
  backend.Advance(0.2f);
  EXPECT_TRUE(Message().empty());
  EXPECT_TRUE(Galaxy()->IsMessageEmpty());

  // A timed message replaced by an untimed one no longer expires.
  Show(MessageID::GuideMine, 20.0f);
  Show(MessageID::ProvidingTo, 0.0f);
  backend.Advance(30.0f);
  EXPECT_EQ(Message(), "Select shipping destination planet");
}

// The first turn's idle hint must not bury a prompt whose command the arrow would then refuse.
TEST_F(HudScenario, TheIdleHintWaitsUntilNoPromptAsksForATouch) {
  OpenPlanetScreen(Home);
  backend.Advance(31.0f);
  HandOver("Launch space probe to explore galaxy");
  backend.Advance(30.0f);
  EXPECT_EQ(Message(), "Touch where you want to launch space probe");
  TapControl("/Canvas/NextTurn");
  EXPECT_EQ(Galaxy()->TurnCount(), 1);
  backend.Advance(30.0f);
  EXPECT_EQ(Message(), "Launch space probe first: choose where, then touch Launch");

  TapWorld({-200.0f, -300.0f});
  TapOnlyPopup("Launch");
  backend.RunFrames(2);
  EXPECT_EQ(Message(), "To finish turn, touch arrow button in the top-right corner");
}

// The settle prompt asks to touch the probe, so the probe must not stay under the top bar.
TEST_F(HudScenario, TheSettlePromptShowsItsProbeInTheClearAndATouchElsewhereCancelsIt) {
  const sf::Vec2 beside = At(PlanetNamed(Second).Object()) + sf::Vec2{60.0f, 0.0f};
  const SpaceProbe &probe = *Galaxy()->CreateSpaceProbe(PlanetNamed(Home), Owner::Player, beside);
  const sf::Camera &camera = *sf::Camera::Main();
  const sf::Vec2 underTheBar{ScreenOf(beside).x, static_cast<float>(sf::Input::State().screenHeight) - 30.0f};
  CameraController::Main()->MoveTo(camera.Object().Position().XY() + beside - camera.ScreenToWorld(underTheBar));
  ASSERT_TRUE(sf::Input::IsOverUI(ScreenOf(At(probe.Object()))));

  EndTurnConfirming();
  ASSERT_EQ(Message(), "Touch space probe if you want to settle down nearby planet");
  EXPECT_FALSE(sf::Input::IsOverUI(ScreenOf(At(probe.Object()))));
  TapWorld(At(probe.Object()));
  EXPECT_FALSE(PopupsOf("Settle").empty());

  // Settling has no cancel of its own; a touch on empty map lets the choice go, and with it the
  // hold on the turn.
  TapControl("/Canvas/NextTurn");
  EXPECT_EQ(Message(), "Touch the button on the map first, or elsewhere to cancel");
  const sf::InputState &screen = sf::Input::State();
  backend.Tap({static_cast<float>(screen.screenWidth) * 0.5f, static_cast<float>(screen.screenHeight) * 0.25f});
  EXPECT_TRUE(PopupsOf("Settle").empty());
  EndTurnNow();
}

TEST_F(HudScenario, ClearingANamedMessageLeavesAnotherOneShowing) {
  Show(MessageID::PlayerPlanetDestroyed, 10.0f);
  Galaxy()->ClearMessage(MessageID::GuideAttack, false);
  EXPECT_EQ(Message(), "Alien conquered your planet");
  Galaxy()->ClearMessage(MessageID::PlayerPlanetDestroyed, false);
  EXPECT_TRUE(Message().empty());
  EXPECT_FALSE(AlertShown());
}

TEST_F(HudScenario, TheAlertMarksOnlyActionMessages) {
  Show(MessageID::AlienPlanetDestroyed, 10.0f);
  EXPECT_EQ(Message(), "You conquered alien planet");
  EXPECT_TRUE(AlertShown());
  Show(MessageID::ProvidingTo, 0.0f);
  EXPECT_FALSE(AlertShown());
}

TEST_F(HudScenario, TheEndOfTurnKeepsOnlyTheMessagesThatSurviveIt) {
  // A second planet, so that no probe hint takes the line at the end of the turn.
  Settle(Second);
  Show(MessageID::GuideAttack, 0.0f);
  const float first = EndTurnNow();
  EXPECT_TRUE(Message().empty());

  Show(MessageID::SpacecraftAsteroid, first + 20.0f);
  const float second = EndTurnNow();
  EXPECT_EQ(Message(), "Warship was damaged by asteroid");
  // ...and still expires on its own timer.
  backend.Advance(first + 20.0f - second + 0.1f);
  EXPECT_TRUE(Message().empty());
}

// --- The dialogs, through their buttons.

TEST_F(HudScenario, TheFinishTurnQuestionCancelledThenConfirmed) {
  TapControl("/Canvas/NextTurn");
  ASSERT_TRUE(Shown("/Canvas/Dialog"));
  EXPECT_EQ(Text("/Canvas/Dialog"), "Finish your turn?");
  EXPECT_EQ(Text("/Canvas/Dialog/Text"), "You can attack alien warship or planet");
  EXPECT_FLOAT_EQ(BlinkAlpha(), 0.5f);
  EXPECT_TRUE(Galaxy()->IsUIBlocked());
  // While it asks, the map does not answer.
  TapShip(PlayerShip);
  EXPECT_EQ(Galaxy()->ActiveWarship(), nullptr);

  audio.Mark();
  TapControl("/Canvas/Dialog/Cancel");
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::buttonClickShort}));
  EXPECT_FALSE(Shown("/Canvas/Dialog"));
  EXPECT_FALSE(Shown("/Canvas/BlinkPanel"));
  EXPECT_FALSE(Galaxy()->IsUIBlocked());
  backend.Advance(5.0f);
  EXPECT_EQ(Galaxy()->TurnCount(), 1);

  TapControl("/Canvas/NextTurn");
  audio.Mark();
  TapControl("/Canvas/Dialog/Confirm");
  ASSERT_FALSE(audio.UI().empty());
  EXPECT_EQ(audio.UI().front(), Clips({&AudioManager::buttonClickLong}).front());
  // The sequence dims the screen with its saving text.
  EXPECT_TRUE(Shown("/Canvas/BlinkPanel"));
  EXPECT_TRUE(Shown("/Canvas/BlinkPanel/Text"));
  EXPECT_FLOAT_EQ(BlinkAlpha(), 0.15f);
  backend.Advance(8.0f);
  EXPECT_EQ(Galaxy()->TurnCount(), 2);
  EXPECT_EQ(Text("/Canvas/TurnCount"), "2");
  EXPECT_FALSE(Shown("/Canvas/BlinkPanel"));
}

TEST_F(HudScenario, ExitQuestionCancelledThenConfirmed) {
  TapControl("/Canvas/TopBar/Home");
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::buttonClickShort}));
  EXPECT_EQ(Text("/Canvas/Dialog"), "Exit to main menu");
  EXPECT_EQ(Text("/Canvas/Dialog/Text"), "");
  EXPECT_FLOAT_EQ(BlinkAlpha(), 0.7f);
  TapControl("/Canvas/Dialog/Cancel");
  EXPECT_FALSE(Shown("/Canvas/Dialog"));
  EXPECT_NE(Galaxy(), nullptr);

  TapControl("/Canvas/TopBar/Home");
  audio.Mark();
  TapControl("/Canvas/Dialog/Confirm");
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::buttonClickLong}));
  backend.Advance(1.0f);
  EXPECT_EQ(Galaxy(), nullptr);
  EXPECT_EQ(sf::Screens::Current(), "Start");
}

TEST_F(HudScenario, DesktopKeysEndTheTurnAskToLeaveAndGoBackFromThePlanet) {
  // Space or Enter is the arrow button: with attacks left it asks first.
  backend.PressConfirm();
  backend.RunFrames(1);
  ASSERT_TRUE(Shown("/Canvas/Dialog"));
  EXPECT_EQ(Text("/Canvas/Dialog"), "Finish your turn?");
  // Escape answers the dialog as Cancel does.
  backend.PressBack();
  backend.RunFrames(1);
  EXPECT_FALSE(Shown("/Canvas/Dialog"));
  EXPECT_FALSE(Galaxy()->IsUIBlocked());
  // Escape on the map asks whether to leave for the menu.
  backend.PressBack();
  backend.RunFrames(1);
  EXPECT_EQ(Text("/Canvas/Dialog"), "Exit to main menu");
  backend.PressBack();
  backend.RunFrames(1);

  // On the planet screen Escape goes back to the galaxy.
  OpenPlanetScreen(Home);
  ASSERT_EQ(sf::Screens::Current(), "Planet");
  backend.PressBack();
  backend.RunFrames(2);
  EXPECT_EQ(sf::Screens::Current(), "Galaxy");
}

TEST_F(HudScenario, StartOverReloadsTheGalaxyFromItsDefinition) {
  // The shipped definition, so that starting over has an asset to read.
  Open(GalaxyLoadInfo::LoadFromAsset("Cradle"));
  EndTurnNow();
  ASSERT_EQ(Galaxy()->TurnCount(), 2);
  TapControl("/Canvas/TopBar/StartOver");
  EXPECT_EQ(Text("/Canvas/Dialog"), "Start a new game");
  EXPECT_EQ(Text("/Canvas/Dialog/Text"), "All progress will be lost");
  TapControl("/Canvas/Dialog/Confirm");
  backend.Advance(1.0f);
  ASSERT_NE(Galaxy(), nullptr);
  EXPECT_EQ(sf::Screens::Current(), "Galaxy");
  EXPECT_EQ(Galaxy()->TurnCount(), 1);
  EXPECT_EQ(Galaxy()->Name(), "Cradle");
}

// --- Victory and defeat.

TEST_F(HudScenario, ConqueringTheLastAlienColonyWinsAndIsRecorded) {
  Warship &bomber = Galaxy()->warshipsManager->CreateWarship(Owner::Player, WarshipType::Bomber, "");
  bomber.SetPosition(At(PlanetNamed(AlienPlanet).Object()) + sf::Vec2{-250.0f, -100.0f});
  TapWorld(At(bomber.Object()));
  ASSERT_EQ(Galaxy()->ActiveWarship(), &bomber);
  TapPlanet(AlienPlanet);
  TapOnlyPopup("Attack");
  backend.Advance(5.0f);
  EXPECT_EQ(PlanetNamed(AlienPlanet).Owner(), Owner::Player);
  ASSERT_TRUE(Shown("/Canvas/Victory"));
  EXPECT_EQ(Text("/Canvas/Victory"), "Victory");
  EXPECT_EQ(Text("/Canvas/Victory/Button/Text"), "Close");
  EXPECT_EQ(AchievementSaveAndLoad::Load(), std::vector<std::string>{"Commands"});
  const auto played = audio.UI();
  EXPECT_NE(std::find(played.begin(), played.end(), Clips({&AudioManager::victory}).front()), played.end());
  TapControl("/Canvas/Victory/Button");
  backend.Advance(1.0f);
  EXPECT_EQ(sf::Screens::Current(), "Start");
}

TEST_F(HudScenario, LosingTheLastPlanetIsADefeatAndRecordsNothing) {
  PlanetNamed(Home).Destroy();
  ASSERT_TRUE(Shown("/Canvas/Victory"));
  EXPECT_EQ(Text("/Canvas/Victory"), "Defeated");
  EXPECT_TRUE(AchievementSaveAndLoad::Load().empty());
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::defeated}));
}

TEST_F(HudScenario, VictoryWinsWhenTheLastPlanetFallsAsTheObjectiveIsMet) {
  PlanetNamed(AlienPlanet).SetIsBuilt(BuildingType::Residence, false);
  PlanetNamed(Home).Destroy();
  EXPECT_EQ(Text("/Canvas/Victory"), "Victory");
  EXPECT_EQ(AchievementSaveAndLoad::Load(), std::vector<std::string>{"Commands"});
}

// --- The planet window.

TEST_F(HudScenario, ThePlanetWindowOpensBesideItsPlanetAndOnTheLeftNearTheRightEdge) {
  TapPlanet(Home);
  const sf::SceneObject &window = *sf::Scene::Find("/PopupCanvas/PopupWindow");
  ASSERT_TRUE(window.ActiveSelf());
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::buttonClickLong}));
  EXPECT_GT(window.Position().x, At(PlanetNamed(Home).Object()).x);
  EXPECT_EQ(Text("/PopupCanvas/PopupWindow/PlanetInfo/PlanetOwner"), "Player");
  EXPECT_EQ(Text("/Canvas/WarshipInfo/Name"), Home);
  EXPECT_EQ(Message(), "Touch planet information window, if you want to go to planet");

  // A touch elsewhere closes it and clears its hint.
  TapWorld(EmptyMap);
  EXPECT_FALSE(window.ActiveSelf());
  EXPECT_TRUE(Message().empty());

  // Drag the map until the alien planet sits near the right edge of the view.
  const sf::Camera &view = *sf::Camera::Main();
  const float halfWidth = view.orthographicSize * view.Aspect();
  const float shift = view.Object().Position().x - (At(PlanetNamed(AlienPlanet).Object()).x + 300.0f - halfWidth);
  const float pixels = shift * view.PixelRect().height / (2.0f * view.orthographicSize);
  const sf::Vec2 from{600.0f, 540.0f};
  backend.Press(from);
  backend.RunFrames(1);
  for (int step = 1; step <= 10; ++step) {
    backend.MoveTo(from + sf::Vec2{pixels * static_cast<float>(step) / 10.0f, 0.0f});
    backend.RunFrames(1);
  }
  backend.Release();
  backend.RunFrames(1);
  const float right = view.Object().Position().x + halfWidth;
  ASSERT_LT(right - At(PlanetNamed(AlienPlanet).Object()).x, 600.0f);
  TapPlanet(AlienPlanet);
  ASSERT_TRUE(window.ActiveSelf());
  EXPECT_LT(window.Position().x, At(PlanetNamed(AlienPlanet).Object()).x);
  EXPECT_EQ(Text("/PopupCanvas/PopupWindow/PlanetInfo/PlanetOwner"), "Alien");
  // An alien planet's window does not open the planet screen.
  TapControl("/PopupCanvas/PopupWindow/FrameM");
  backend.RunFrames(2);
  EXPECT_EQ(sf::Screens::Current(), "Galaxy");
}

// --- The shipping window.

class ShippingScenario : public HudScenario {
protected:
  void SetUp() override {
    HudScenario::SetUp();
    Settle(Second);
  }
  static std::string Row(const char *part) { return std::string("/Canvas/ShippingWindow/List/Content/Titanium/") + part; }
};

TEST_F(ShippingScenario, PlusTenCountsUpToTheStockAndTheAmountIsRememberedWithinTheTurn) {
  ASSERT_EQ(PlanetNamed(Home).Resources().Inventory()[1], 25);
  TapPlanet(Home);
  ASSERT_TRUE(Shown("/Canvas/ShippingWindow"));
  EXPECT_FALSE(Shown(Row("Minus")));
  std::vector<std::string> counts;
  for (int i = 0; i < 3; ++i) {
    TapControl(Row("PlusPlus"));
    counts.push_back(Text(Row("Count")));
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"10", "20", "25"}));
  EXPECT_FALSE(Shown(Row("Plus")));
  EXPECT_FALSE(Shown(Row("PlusPlus")));
  EXPECT_TRUE(Shown(Row("Minus")));
  TapControl(Row("Minus"));
  EXPECT_EQ(Text(Row("Count")), "24");

  // Closed by a touch on the map, reopened in the same turn: the amount is still there.
  TapWorld(EmptyMap);
  EXPECT_FALSE(Shown("/Canvas/ShippingWindow"));
  TapPlanet(Home);
  EXPECT_EQ(Text(Row("Count")), "24");

  // Another turn starts from zero.
  TapWorld(EmptyMap);
  EndTurnNow();
  TapPlanet(Home);
  EXPECT_EQ(Text(Row("Count")), "0");
}

TEST_F(ShippingScenario, HoldingPlusTenRepeatsIt) {
  TapPlanet(Home);
  const sf::Vec2 plusTen = CentreOf(*sf::Scene::Find(Row("PlusPlus")));
  backend.Press(plusTen);
  backend.RunFrames(1);
  EXPECT_EQ(Text(Row("Count")), "10");
  backend.Advance(0.65f);
  EXPECT_EQ(Text(Row("Count")), "25");
  backend.Release();
  backend.RunFrames(1);
}

TEST_F(ShippingScenario, APlanetHoldingNothingOpensNoShippingWindowAndChangesNothing) {
  TapPlanet(Home);
  TapControl(Row("PlusPlus"));
  TapWorld(EmptyMap);

  TapPlanet(Second);
  EXPECT_TRUE(Shown("/PopupCanvas/PopupWindow"));
  EXPECT_FALSE(Shown("/Canvas/ShippingWindow"));
  // The amount chosen on the other planet is still there.
  TapWorld(EmptyMap);
  TapPlanet(Home);
  EXPECT_EQ(Text(Row("Count")), "10");
  EXPECT_TRUE(Shown(Row("Minus")));
}

// At the largest interface size the screen is too short for every row: the list scrolls, the
// rows below its edge come into reach by a drag, and their controls stay finger-sized.
class ShortShippingScenario : public ShippingScenario {
protected:
  void SetUp() override {
    sf::Preferences::SetFloat(VolumeController::UIScalePrefName, VolumeController::MaxUIScale);
    ShippingScenario::SetUp();
  }
  static std::string FoodRow(const char *part) { return std::string("/Canvas/ShippingWindow/List/Content/Food/") + part; }
  static sf::Rect ScreenRect(const std::string &path) { return sf::Scene::Find(path)->Get<sf::RectTransform>()->WorldRect(); }
  static bool Inside(const sf::Rect &inner, const sf::Rect &outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
  }
};

TEST_F(ShortShippingScenario, RowsBelowTheEdgeScrollIntoReachWithFingerSizedControls) {
  TapPlanet(Home);
  ASSERT_TRUE(Shown("/Canvas/ShippingWindow"));
  const sf::ScrollView &list = *sf::Scene::Find("/Canvas/ShippingWindow/List")->Get<sf::ScrollView>();
  ASSERT_LT(list.ViewHeight(), list.contentHeight) << "the rows do not all fit: the list must scroll";
  const sf::Rect view = ScreenRect("/Canvas/ShippingWindow/List");
  ASSERT_FALSE(Inside(ScreenRect(FoodRow("PlusPlus")), view)) << "the last row starts below the list's edge";

  // A drag up over the rows brings the last one in.
  const sf::Vec2 from{view.x + view.width * 0.3f, view.y + view.height * 0.3f};
  backend.Press(from);
  backend.RunFrames(1);
  for (int step = 1; step <= 6; ++step) {
    backend.MoveTo({from.x, from.y + view.height * 0.15f * static_cast<float>(step)});
    backend.RunFrames(1);
  }
  backend.Release();
  backend.RunFrames(1);
  ASSERT_TRUE(Inside(ScreenRect(FoodRow("PlusPlus")), view));
  TapControl(FoodRow("PlusPlus"));
  EXPECT_EQ(Text(FoodRow("Count")), "10");

  // The minus control appears with an amount to take back, and takes one off.
  ASSERT_TRUE(Shown(FoodRow("Minus")));
  TapControl(FoodRow("Minus"));
  EXPECT_EQ(Text(FoodRow("Count")), "9");
  for (const char *control : {"Minus", "Plus", "PlusPlus"}) {
    const sf::Rect rect = ScreenRect(FoodRow(control));
    EXPECT_GE(std::min(rect.width, rect.height), sf::Canvas::MinTouchPixels()) << control;
  }
  EXPECT_TRUE(Shown("/Canvas/ShippingWindow/Button")) << "Send";
}

// There the planet window runs up to the top bar: the message line gives way while it is open.
TEST_F(ShortShippingScenario, TheMessageLineGivesWayToThePlanetWindowUntilItCloses) {
  TapPlanet(Home);
  ASSERT_TRUE(Shown("/PopupCanvas/PopupWindow"));
  EXPECT_FALSE(Message().empty());
  EXPECT_FALSE(Shown("/Canvas/Message"));
  TapWorld(EmptyMap);
  ASSERT_FALSE(Shown("/PopupCanvas/PopupWindow"));
  EXPECT_TRUE(Shown("/Canvas/Message"));
}

// --- The information panel's Defense button and the objective panel.

TEST_F(HudScenario, TheDefenseButtonTurnsTheFighterIntoAStationAndFreesItsSupply) {
  EXPECT_EQ(Text("/Canvas/Supply"), "1/10");
  TapShip(PlayerShip);
  ASSERT_TRUE(Shown("/Canvas/WarshipInfo/Defense"));
  audio.Mark();
  TapControl("/Canvas/WarshipInfo/Defense");
  EXPECT_EQ(audio.Battle(), Clips({&AudioManager::defenseStation}));
  EXPECT_TRUE(ShipNamed(PlayerShip).IsDefenseStation());
  EXPECT_EQ(Text("/Canvas/Supply"), "0/10");
  EXPECT_EQ(Galaxy()->ActiveWarship(), nullptr);
  EXPECT_TRUE(Popups().empty());
  // A station cannot be selected any more.
  TapShip(PlayerShip);
  EXPECT_EQ(Galaxy()->ActiveWarship(), nullptr);
}

TEST_F(HudScenario, TheObjectivePanelToggleAndItsGuideLine) {
  const std::string star = "/Canvas/ObjectiveStars";
  for (int opening = 1; opening <= 3; ++opening) {
    TapControl(star);
    ASSERT_TRUE(Shown(star + "/Progress"));
    EXPECT_EQ(Text(star + "/Progress/Message"), "Destroy all alien planets with residence. Progress: 1 remaining");
    EXPECT_TRUE(Shown(star + "/Progress/Guide")) << opening;
    TapControl(star);
    EXPECT_FALSE(Shown(star + "/Progress"));
  }
  TapControl(star);
  EXPECT_EQ(Text(star + "/Progress/GalaxyName"), "Commands");
  EXPECT_FALSE(Shown(star + "/Progress/Guide"));
}

} // namespace
