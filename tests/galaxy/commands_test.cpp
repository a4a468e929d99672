// The player's commands on the galaxy screen, played with taps and time only: selection, move,
// attack, warp, probe launch and settling through the planet screen, cargo, automatic shipping,
// the warp destination, and the taps that must do nothing at all.
#include <gtest/gtest.h>

#include "galaxy/screen_fixture.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "presentation/shipping_window_controller.h"
#include "world/asteroid.h"
#include "world/black_hole.h"
#include "world/cargo.h"
#include "world/explored_texture.h"
#include "world/space_probe.h"
#include "world/warp_destination.h"
#include "world/warships_manager.h"

namespace {

// Drives the galaxy screen with simulated taps and frames, then checks what the player would see
// and hear: popups, the message line, the selection, the move marker and the sounds played. The
// fixture's audio record is read from the last audio.Mark(), so a test marks just before the step
// whose sounds it checks. Tapping a ship toggles its selection, which is why several tests tap it
// twice or expect it unselected at the start. Refused taps are judged by taking a Snapshot before
// the tap and comparing it with a fresh one afterwards. Derived fixtures change the loaded text or
// settle a second planet before the test body runs.
std::string Clip(std::string AudioManager::*clip) { return AudioManager::Instance()->*clip; }
// Reads each name through the live AudioManager and keeps the order given, so comparing the result
// with a recorded list checks both the order and the number of sounds. One extra click fails the
// comparison.
std::vector<std::string> Clips(std::initializer_list<std::string AudioManager::*> clips) {
  std::vector<std::string> names;
  for (auto clip : clips) {
    names.push_back(Clip(clip));
  }
  return names;
}

class Commands : public GalaxyScreenFixture {
protected:
  // The marker object exists even while it is hidden, so callers test ActiveSelf() rather than
  // null. Both the move proposal and the warp destination setup show this same object.
  sf::SceneObject &MoveTarget() const { return *Galaxy()->moveTarget; }
  // Looked up by path on every call and returned as a pointer, because the line may not be there.
  // Callers check for null before reading its points.
  static const sf::SceneObject *WarshipGuidance() { return sf::Scene::Find("/Galaxy/Guidance/Warship"); }

  // Everything a refused tap could have touched, so that "nothing happened" can be compared.
  struct Snapshot {
    std::vector<std::string> popups;
    const Warship *selected;
    // Compared even while the marker is hidden, so a refused tap that shifts it without showing it
    // still counts as a change.
    sf::Vec3 moveTarget;
    bool moveTargetShown;
    std::string message;
    // The defaulted comparison covers every field, so a field added to the struct joins the check
    // by itself. Take() fills the fields by position, so it must list them in the order declared
    // here.
    bool operator==(const Snapshot &) const = default;
  };
  Snapshot Take() const {
    return {Popups(), Galaxy()->ActiveWarship(), MoveTarget().Position(), MoveTarget().ActiveSelf(), Message()};
  }
  // Sounds are not part of the snapshot. They are counted from the last audio.Mark(), so the
  // caller must both take the snapshot and mark the audio before the tap under test.
  void ExpectNothingHappens(const Snapshot &before) const {
    EXPECT_EQ(Take(), before);
    EXPECT_TRUE(audio.UI().empty());
    EXPECT_TRUE(audio.Battle().empty());
  }

  // Needs the ship to be unselected, since a tap on the selected ship lets it go. The closing mark
  // drops the selection click, leaving the sound lists empty for the test. A failed ASSERT here
  // leaves only this helper; the calling test carries on.
  void SelectPlayerShip() {
    TapShip(PlayerShip);
    ASSERT_EQ(Galaxy()->ActiveWarship(), &ShipNamed(PlayerShip));
    audio.Mark();
  }
};

TEST_F(Commands, SelectProposeAndCommitAMove) {
  TapShip(PlayerShip);
  Warship &ship = ShipNamed(PlayerShip);
  EXPECT_EQ(Galaxy()->ActiveWarship(), &ship);
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::buttonClickLong}));
  EXPECT_TRUE(Galaxy()->selected->ActiveSelf());
  EXPECT_EQ(Message(), "Touch alien warship or planet within range to attack");
  EXPECT_EQ(Text("/Canvas/WarshipInfo/Name"), "fighter");
  // A fighter on explored, open ground in a package-4 galaxy may become a defence station.
  EXPECT_TRUE(Shown("/Canvas/WarshipInfo/Defense"));

  audio.Mark();
  const sf::Vec2 target{-350.0f, -300.0f};
  TapWorld(target);
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::buttonSpace}));
  EXPECT_EQ(Popups(), std::vector<std::string>{"Move"});
  EXPECT_TRUE(MoveTarget().ActiveSelf());
  // The tap passes through screen coordinates on its way to the map, so the marker is compared
  // within 0.01 rather than for equality.
  EXPECT_NEAR(sf::Vec2::Distance(At(MoveTarget()), target), 0.0f, 0.01f);
  ASSERT_NE(WarshipGuidance(), nullptr);
  const auto &line = WarshipGuidance()->Get<sf::Line>()->points;
  // The line needs at least a start and an end. Only the last point is checked, as it must fall on
  // the proposed destination.
  ASSERT_GE(line.size(), 2u);
  EXPECT_NEAR(sf::Vec2::Distance(line.back().XY(), target), 0.0f, 0.01f);

  // A second tap moves the proposal.
  const sf::Vec2 better{-450.0f, -350.0f};
  TapWorld(better);
  // The count and the position are checked together: one Move popup at the new point means the old
  // proposal was replaced, not joined by a second one.
  EXPECT_EQ(PopupsOf("Move").size(), 1u);
  EXPECT_NE(PopupAt("Move", better), nullptr);

  audio.Mark();
  TapOnlyPopup("Move");
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::buttonClickShort}));
  EXPECT_EQ(Galaxy()->ActiveWarship(), nullptr);
  EXPECT_TRUE(Popups().empty());
  EXPECT_FALSE(MoveTarget().ActiveSelf());
  // Confirming only stores the destination. The ship is under way but does not move until the turn
  // ends.
  EXPECT_FALSE(ship.IsArrived());
  EXPECT_NEAR(sf::Vec2::Distance(ship.TargetPosition(), better), 0.0f, 0.01f);

  // One step per end of turn; selecting it again shows where it is going.
  EndTurnConfirming();
  // The ship set out from (-350, 0), and the destination is 100 to the left and 350 down, about
  // 364 away. The distance covered is compared with one step of speed, within 1 unit, so a ship
  // that jumped straight to its goal would fail.
  EXPECT_NEAR(sf::Vec2::Distance(At(ship.Object()), {-350.0f, 0.0f}), Warship::DefaultSpeed[1], 1.0f);
  TapShip(PlayerShip);
  EXPECT_TRUE(MoveTarget().ActiveSelf());
  EXPECT_NEAR(sf::Vec2::Distance(At(MoveTarget()), better), 0.0f, 0.01f);
  EXPECT_NE(WarshipGuidance(), nullptr);

  // Tapping the selected warship again lets it go.
  TapShip(PlayerShip);
  EXPECT_EQ(Galaxy()->ActiveWarship(), nullptr);
  EXPECT_FALSE(Galaxy()->selected->ActiveSelf());
}

TEST_F(Commands, AttackAnAlienShipInRangeAndLevelUpAfterTheKill) {
  SelectPlayerShip();
  Warship &ship = ShipNamed(PlayerShip);
  Warship &alien = ShipNamed(AlienShip);
  TapShip(AlienShip);
  EXPECT_EQ(Popups(), std::vector<std::string>{"Attack"});
  // Tapping a target only offers the attack and plays nothing; the sound belongs to the tap on the
  // popup.
  EXPECT_TRUE(audio.UI().empty());

  TapOnlyPopup("Attack");
  EXPECT_EQ(audio.Battle(), Clips({&AudioManager::attack}));
  EXPECT_TRUE(Popups().empty());
  EXPECT_EQ(Galaxy()->ActiveWarship(), nullptr);
  EXPECT_TRUE(ship.TurnEnded());
  EXPECT_EQ(alien.Health(), 0);
  EXPECT_TRUE(Message().empty());
  // Health drops to 0 at once, but the level follows later: it is still 0 right after the shot and
  // has become 1 when 0.6 seconds have passed.
  EXPECT_EQ(ship.Level(), 0);
  backend.Advance(0.6f);
  EXPECT_EQ(ship.Level(), 1);
  EXPECT_EQ(ship.AttackWarship(), 11);

  // Once its explosion has played the alien ship is gone, and so is the reason to ask before the turn ends.
  backend.Advance(3.0f);
  EXPECT_EQ(Galaxy()->FindWarship(AlienShip), nullptr);
  // The plain EndTurn() is used so that a question would stay on screen and fail the next check.
  // With no dialog, the count going to 2 shows that the turn passed at once.
  EndTurn();
  EXPECT_FALSE(Shown("/Canvas/Dialog"));
  EXPECT_EQ(Galaxy()->TurnCount(), 2);
}

TEST_F(Commands, WarpToTheOwnStationPlanetAndNoAttackAfterwards) {
  SelectPlayerShip();
  Warship &ship = ShipNamed(PlayerShip);
  TapPlanet(Home);
  EXPECT_EQ(Popups(), std::vector<std::string>{"Warp"});
  EXPECT_TRUE(audio.UI().empty());
  TapOnlyPopup("Warp");
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::warp}));
  EXPECT_TRUE(ship.TurnEnded());
  EXPECT_EQ(Galaxy()->ActiveWarship(), nullptr);
  EXPECT_NE(ship.Object().Find("WarpActivate"), nullptr);
  // Read from the planet's own warp station, so the test follows the destination in the loaded
  // galaxy instead of repeating its coordinates.
  const sf::Vec2 destination = PlanetNamed(Home).GetWarpStation().Destination();
  backend.Advance(0.3f);
  // The jump is not immediate. After 0.3 seconds the ship is still more than 150 away, and at 0.6
  // seconds it is within a planet's size of the destination, so the two checks enclose the moment
  // of arrival.
  EXPECT_GT(sf::Vec2::Distance(At(ship.Object()), destination), 150.0f);
  backend.Advance(0.3f);
  EXPECT_LE(sf::Vec2::Distance(At(ship.Object()), destination), Planet::Size + 1.0f);

  // It lands within reach of the alien ship, but it has used its turn.
  ASSERT_LE(sf::Vec2::Distance(At(ship.Object()), At(ShipNamed(AlienShip).Object())), ship.Range());
  TapShip(PlayerShip);
  // A ship that has ended its turn can still be selected; only the attack is withheld. Without
  // this check, the missing Attack popup could simply mean that nothing was selected.
  EXPECT_EQ(Galaxy()->ActiveWarship(), &ship);
  EXPECT_FALSE(Galaxy()->CanAttack(ship));
  EXPECT_FALSE(ship.Object().Find("AttackReady")->ActiveSelf());
  audio.Mark();
  TapShip(AlienShip);
  EXPECT_TRUE(Popups().empty());
  EXPECT_TRUE(audio.Battle().empty());
}

TEST_F(Commands, TheDefenseButtonMakesAFighterAStationAndIsRefusedWhereTheRulesSayNo) {
  Warship &fighter = ShipNamed(PlayerShip);
  const Planet &home = PlanetNamed(Home);
  const Planet &free = PlanetNamed(Second);
  // Each change is a plain function pointer, so the lambdas cannot capture anything and receive
  // the ship and both planets as arguments.
  struct Case {
    const char *what;
    void (*change)(Warship &ship, const Planet &own, const Planet &other);
  };
  const Case refusals[] = {
      {"a package-3 galaxy", [](Warship &, const Planet &, const Planet &) { Galaxy()->SetPackage(3); }},
      {"a fighter that has used its turn", [](Warship &ship, const Planet &, const Planet &) { ship.SetTurnEnded(true); }},
      {"unexplored space", [](Warship &ship, const Planet &, const Planet &) { ship.SetPosition({900.0f, -700.0f}); }},
      {"inside a belt's range", [](Warship &ship, const Planet &, const Planet &) { ship.SetPosition({-780.0f, 150.0f}); }},
      {"close to its own planet",
       [](Warship &ship, const Planet &own, const Planet &) {
         // Half the planet's radius less 5 puts the fighter just inside the distance refused
         // around its own planet. Around another planet the case below uses one and a half times
         // the radius, again less 5.
         ship.SetPosition(At(own.Object()) + sf::Vec2{own.GlobalRadius() * 0.5f - 5.0f, 0.0f});
       }},
      {"close to a planet not its own",
       [](Warship &ship, const Planet &own, const Planet &other) {
         // A spot the player has seen, so that only the planet's nearness refuses it.
         const sf::Vec2 toward = (At(own.Object()) - At(other.Object())).Normalized();
         // Starts at the other planet's centre and goes towards the own one, stopping 5 short of
         // one and a half radii.
         const sf::Vec2 spot = At(other.Object()) + toward * (other.GlobalRadius() * 1.5f - 5.0f);
         Galaxy()->ExploredTexture().Explore(spot, 100.0f);
         ship.SetPosition(spot);
       }},
  };
  const sf::Vec2 start = At(fighter.Object());
  for (const Case &c : refusals) {
    SCOPED_TRACE(c.what);
    c.change(fighter, home, free);
    // Guards the meaning of each refusal: apart from the case about unexplored space, the fighter
    // must stand on explored ground, or the button could be hidden for the wrong reason.
    ASSERT_TRUE(Galaxy()->ExploredTexture().IsExplored(At(fighter.Object())) ||
                std::string(c.what) == "unexplored space");
    SelectPlayerShip();
    EXPECT_FALSE(Shown("/Canvas/WarshipInfo/Defense"));
    // The second tap lets the fighter go, so that SelectPlayerShip() in the next pass selects it
    // instead of toggling it off.
    TapShip(PlayerShip);
    ASSERT_EQ(Galaxy()->ActiveWarship(), nullptr);
    // Puts back the package, the turn flag and the position, whichever of them the case changed,
    // so that each case breaks one rule only. A new case that changes anything else needs its own
    // reset here.
    Galaxy()->SetPackage(4);
    fighter.SetTurnEnded(false);
    fighter.SetPosition(start);
  }
  // Another type is never offered it.
  Warship &assault = Galaxy()->warshipsManager->CreateWarship(Owner::Player, WarshipType::AssaultShip, "");
  assault.SetPosition(start + sf::Vec2{0.0f, -150.0f});
  // The ship is tapped by the name read back from its object, since the test does not choose that
  // name itself.
  TapShip(assault.Object().Name());
  ASSERT_EQ(Galaxy()->ActiveWarship(), &assault);
  EXPECT_FALSE(Shown("/Canvas/WarshipInfo/Defense"));
  TapShip(assault.Object().Name());

  SelectPlayerShip();
  // Read after the assault ship was added and before the button is tapped, so the drop of 1 below
  // comes from the conversion alone.
  const int supplyUse = Galaxy()->TotalSupplyUse(Owner::Player);
  ASSERT_TRUE(Shown("/Canvas/WarshipInfo/Defense"));
  TapControl("/Canvas/WarshipInfo/Defense");
  EXPECT_EQ(audio.Battle(), Clips({&AudioManager::defenseStation}));
  EXPECT_TRUE(fighter.IsDefenseStation());
  EXPECT_EQ(Galaxy()->TotalSupplyUse(Owner::Player), supplyUse - 1);
  EXPECT_EQ(Galaxy()->ActiveWarship(), nullptr);
  // A station is not selected any more.
  TapShip(PlayerShip);
  EXPECT_EQ(Galaxy()->ActiveWarship(), nullptr);
}

TEST_F(Commands, AWarpIsOfferedOnlyWithinTheShipsRange) {
  Warship &ship = ShipNamed(PlayerShip);
  const sf::Vec2 home = At(PlanetNamed(Home).Object());
  // Tries both sides of the limit. At range plus 1 there is no popup, and at exactly the range
  // Warp is offered, so the limit itself is included. The distance is measured from the planet's
  // centre.
  for (const float beyond : {1.0f, 0.0f}) {
    SCOPED_TRACE(beyond);
    ship.SetPosition(home + sf::Vec2{0.0f, -(ship.Range() + beyond)});
    SelectPlayerShip();
    TapPlanet(Home);
    EXPECT_EQ(Popups(), beyond > 0.0f ? std::vector<std::string>{} : std::vector<std::string>{"Warp"});
    EXPECT_TRUE(audio.UI().empty());
    // Holds in both passes: the tap neither drops the selection nor spends the turn, whether or
    // not Warp was offered.
    EXPECT_EQ(Galaxy()->ActiveWarship(), &ship);
    EXPECT_FALSE(ship.TurnEnded());
    // Lets the ship go again, because the next pass begins by selecting it.
    TapShip(PlayerShip);
  }
}

TEST_F(Commands, LaunchAProbeFromThePlanetScreenAndSettleWithIt) {
  Planet &home = PlanetNamed(Home);
  OpenPlanetScreen(Home);
  HandOver("Launch space probe to explore galaxy");
  EXPECT_EQ(Galaxy()->ProbeLaunchingPlanet(), &home);
  EXPECT_EQ(Message(), "Touch where you want to launch space probe");
  EXPECT_TRUE(Galaxy()->Object().ActiveInHierarchy());

  // The pending launch blocks the end of turn, saying so, and selection until it is done.
  audio.Mark();
  EndTurn();
  // The count stays at 1, so the refused end of turn left the galaxy where it was.
  EXPECT_EQ(Galaxy()->TurnCount(), 1);
  EXPECT_EQ(Message(), "Launch space probe first: choose where, then touch Launch");
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::refuse}));
  TapShip(PlayerShip);
  EXPECT_EQ(Galaxy()->ActiveWarship(), nullptr);

  audio.Mark();
  const sf::Vec2 aim{-200.0f, -300.0f};
  TapWorld(aim);
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::buttonSpace}));
  EXPECT_TRUE(Message().empty());
  ASSERT_EQ(PopupsOf("Launch").size(), 1u);
  // The launch button is centred on its point.
  const sf::Rect launchRect = PopupsOf("Launch")[0]->Get<sf::RectTransform>()->WorldRect();
  // The rectangle starts at its edge, so half the width is added to reach the middle before
  // comparing it with the aim.
  EXPECT_NEAR(launchRect.x + launchRect.width / 2.0f, aim.x, 0.5f);
  EXPECT_TRUE(sf::Scene::Find("/Galaxy/Guidance/GuidanceMain")->ActiveSelf());

  audio.Mark();
  // Taken just before the tap on Launch, so the 15 missing afterwards are the price of the probe
  // and not some earlier spending.
  const int aluminum = home.Resources().Inventory()[0];
  TapOnlyPopup("Launch");
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::launchSpacecraft}));
  EXPECT_EQ(Galaxy()->ProbeLaunchingPlanet(), nullptr);
  ASSERT_EQ(Galaxy()->SpaceProbes().size(), 1u);
  EXPECT_EQ(home.Resources().Inventory()[0], aluminum - 15);
  EXPECT_FALSE(sf::Scene::Find("/Galaxy/Guidance/GuidanceMain")->ActiveSelf());

  EndTurnConfirming();
  // Use this reference only up to the tap on Settle: settling uses up the probe, and the list is
  // empty afterwards.
  SpaceProbe &probe = *Galaxy()->SpaceProbes()[0];
  EXPECT_EQ(Message(), "Touch space probe if you want to settle down nearby planet");
  audio.Mark();
  TapWorld(At(probe.Object()));
  EXPECT_TRUE(Message().empty());
  ASSERT_NE(PopupAt("Settle", At(PlanetNamed(Second).Object())), nullptr);
  EXPECT_TRUE(audio.UI().empty());

  TapPopup("Settle", At(PlanetNamed(Second).Object()));
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::openPlanetScene}));
  // The change of screen needs frames to take effect, so they are run before the current screen is
  // read.
  backend.RunFrames(2);
  EXPECT_EQ(sf::Screens::Current(), "Planet");
  EXPECT_EQ(PlanetNamed(Second).Owner(), Owner::Player);
  EXPECT_EQ(Galaxy()->ActivePlanet(), &PlanetNamed(Second));
  EXPECT_TRUE(Galaxy()->SpaceProbes().empty());
  EXPECT_EQ(Text("/PlanetCanvas/PlanetUI/PlanetName"), Second);

  // Back on the galaxy the player is told to ship resources to the new planet.
  TapControl("/PlanetCanvas/PlanetUI/Back");
  backend.RunFrames(2);
  ASSERT_EQ(sf::Screens::Current(), "Galaxy");
  EXPECT_EQ(Message(), "Send resources from Kepler 452 to new planet");
  // The guide must not fade like a timed message, so the same text is expected again after 30
  // seconds.
  backend.Advance(30.0f);
  EXPECT_EQ(Message(), "Send resources from Kepler 452 to new planet");
}

// The guide after the second settled planet names the player's first; Kepler's reads as written.
class ShippingGuide : public Commands, public ::testing::WithParamInterface<std::pair<const char *, const char *>> {
protected:
  // Renames the home planet throughout the loaded text. The quotes are part of the search, so only
  // a complete string equal to the name is replaced, not a longer text that contains it.
  std::string Document() const override {
    std::string text = FixtureText("commands_galaxy.json");
    const std::string kepler = "\"Kepler 452\"";
    // The search resumes one character after the last match. When the new name equals the old one,
    // starting again at the same place would find the replacement forever.
    for (size_t at = text.find(kepler); at != std::string::npos; at = text.find(kepler, at + 1)) {
      text.replace(at, kepler.size(), std::string("\"") + GetParam().first + "\"");
    }
    return text;
  }
};

TEST_P(ShippingGuide, NamesThePlanetTheSecondWasSettledFrom) {
  // Found by the parameter's name, because in the Aurora run the loaded text no longer holds the
  // usual one.
  Planet &home = PlanetNamed(GetParam().first);
  // Placing the probe directly skips the launch and the turn it takes, which another test covers,
  // and goes straight to settling.
  const SpaceProbe &probe = *Galaxy()->CreateSpaceProbe(home, Owner::Player, sf::Vec2{-350.0f, -250.0f});
  TapWorld(At(probe.Object()));
  TapPopup("Settle", At(PlanetNamed(Second).Object()));
  backend.RunFrames(2);
  ASSERT_EQ(sf::Screens::Current(), "Planet");
  TapControl("/PlanetCanvas/PlanetUI/Back");
  backend.RunFrames(2);
  ASSERT_EQ(sf::Screens::Current(), "Galaxy");
  EXPECT_EQ(Message(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Homes, ShippingGuide,
                         ::testing::Values(std::pair{"Kepler 452", "Send resources from Kepler 452 to new planet"},
                                           std::pair{"Aurora", "Send resources from Aurora to new planet"}));

class CommandsWithTwoPlanets : public Commands {
protected:
  // Settles the second planet by calls instead of through a probe, so its drawing, the explored
  // area and its visibility are brought up to date here. The mark comes last so that no sound from
  // the preparation reaches a test.
  void SetUp() override {
    Commands::SetUp();
    Planet &second = PlanetNamed(Second);
    second.Settle(Owner::Player);
    Galaxy()->UpdatePlanetDrawing(second);
    Galaxy()->ExploredTexture().Explore(second);
    second.Object().SetActive(true);
    audio.Mark();
  }
  ShippingWindowController &Shipping() const {
    return *sf::Scene::Find("/Canvas/ShippingWindow")->Get<ShippingWindowController>();
  }
  // Gives the path of one resource's row; callers append the control they want, such as "/Plus" or
  // "/Count".
  std::string Row(const char *resource) const { return std::string("/Canvas/ShippingWindow/List/Content/") + resource; }
};

TEST_F(CommandsWithTwoPlanets, SendCargoWithTheShippingWindowAndSeeItDelivered) {
  Planet &home = PlanetNamed(Home);
  Planet &second = PlanetNamed(Second);
  TapPlanet(Home);
  ASSERT_TRUE(Shown("/Canvas/ShippingWindow"));
  // With nothing chosen there is nothing to send, so the button stays hidden until a count has
  // been raised.
  EXPECT_FALSE(Shown("/Canvas/ShippingWindow/Button"));
  audio.Mark();
  TapControl(Row("Titanium") + "/PlusPlus");
  TapControl(Row("Titanium") + "/Plus");
  // One tap on PlusPlus and one on Plus make 11, that is 10 and 1.
  EXPECT_EQ(Text(Row("Titanium") + "/Count"), "11");
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::buttonClickShort, &AudioManager::buttonClickShort}));
  ASSERT_TRUE(Shown("/Canvas/ShippingWindow/Button"));

  audio.Mark();
  TapControl("/Canvas/ShippingWindow/Button");
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::buttonClickLong}));
  EXPECT_FALSE(Shown("/Canvas/ShippingWindow"));
  EXPECT_FALSE(Shown("/PopupCanvas/PopupWindow"));
  EXPECT_NE(PopupAt("Send", At(second.Object())), nullptr);
  EXPECT_NE(PopupAt("Cancel", At(home.Object())), nullptr);
  // Nothing leaves the planet before a destination is chosen.
  EXPECT_EQ(home.Resources().Inventory()[1], 25);

  audio.Mark();
  TapPopup("Send", At(second.Object()));
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::ship}));
  EXPECT_TRUE(Popups().empty());
  // 25 less the 11 chosen. The stock drops at the tap on Send, not when the window's button is
  // tapped.
  EXPECT_EQ(home.Resources().Inventory()[1], 14);
  ASSERT_EQ(Galaxy()->Cargos().size(), 1u);

  // The limit of six turns keeps a shipment that never arrives from looping forever; the check
  // after the loop then fails instead.
  for (int turn = 0; turn < 6 && !Galaxy()->Cargos().empty(); ++turn) {
    EndTurnConfirming();
  }
  EXPECT_TRUE(Galaxy()->Cargos().empty());
  EXPECT_EQ(second.Resources().Inventory()[1], 11);
}

TEST_F(CommandsWithTwoPlanets, CancellingAShipmentTakesNothing) {
  // Puts a message up first, so that finding it empty later shows that Cancel cleared it.
  Galaxy()->DisplayMessage(MessageID::GuideShipping, 0.0f);
  TapPlanet(Home);
  TapControl(Row("Food") + "/PlusPlus");
  TapControl("/Canvas/ShippingWindow/Button");
  audio.Mark();
  TapPopup("Cancel", At(PlanetNamed(Home).Object()));
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::buttonClickShort}));
  EXPECT_TRUE(Popups().empty());
  EXPECT_TRUE(Message().empty());
  EXPECT_EQ(PlanetNamed(Home).Resources().Inventory()[4], 50);
  EXPECT_TRUE(Galaxy()->Cargos().empty());
}

TEST_F(CommandsWithTwoPlanets, SetUpAutomaticShippingFromThePlanetScreen) {
  Planet &home = PlanetNamed(Home);
  Planet &second = PlanetNamed(Second);
  OpenPlanetScreen(Home);
  HandOver("Automatically send all resources to other planet");
  EXPECT_EQ(Galaxy()->ProvidingPlanet(), &home);
  EXPECT_EQ(Message(), "Select shipping destination planet");
  EXPECT_NE(PopupAt("Send", At(second.Object())), nullptr);
  EXPECT_NE(PopupAt("Cancel", At(home.Object())), nullptr);

  TapPopup("Send", At(second.Object()));
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::ship}));
  EXPECT_EQ(home.ProvidingTo(), &second);
  EXPECT_EQ(Galaxy()->ProvidingPlanet(), nullptr);
  EXPECT_TRUE(home.Object().Find("ProvidingPlanet")->ActiveSelf());
  EXPECT_TRUE(Message().empty());
  // The stock goes at once, not only from the next turn on.
  EXPECT_FALSE(Galaxy()->Cargos().empty());
  EXPECT_EQ(home.Resources().Inventory()[0], 0);
}

TEST_F(Commands, SetUpTheWarpDestinationFromThePlanetScreen) {
  Planet &home = PlanetNamed(Home);
  OpenPlanetScreen(Home);
  HandOver("Move destination", BuildingType::WarpStation);
  EXPECT_EQ(Galaxy()->WarpStationPlanet(), &home);
  EXPECT_EQ(Message(), "Touch where you want to setup destination station");

  // Unexplored space is refused without a sound.
  const sf::Vec2 unexplored{900.0f, -700.0f};
  ASSERT_FALSE(Galaxy()->ExploredTexture().IsExplored(unexplored));
  TapWorld(unexplored);
  EXPECT_TRUE(Popups().empty());
  EXPECT_TRUE(audio.UI().empty());

  const sf::Vec2 spot{-850.0f, -200.0f};
  ASSERT_TRUE(Galaxy()->ExploredTexture().IsExplored(spot));
  TapWorld(spot);
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::buttonSpace}));
  EXPECT_TRUE(Message().empty());
  EXPECT_TRUE(MoveTarget().ActiveSelf());
  audio.Mark();
  // Read before the tap on Setup, so the check below sees just the 50 that the setup costs.
  const int deuterium = home.Resources().Inventory()[3];
  TapOnlyPopup("Setup");
  EXPECT_EQ(audio.UI(), Clips({&AudioManager::warpSetup}));
  EXPECT_EQ(Galaxy()->WarpStationPlanet(), nullptr);
  EXPECT_FALSE(MoveTarget().ActiveSelf());
  EXPECT_NEAR(sf::Vec2::Distance(home.GetWarpStation().Destination(), spot), 0.0f, 0.01f);
  EXPECT_EQ(home.Resources().Inventory()[3], deuterium - 50);
  const sf::SceneObject *marker = Galaxy()->warpDestination->Find("WarpDestination");
  ASSERT_NE(marker, nullptr);
  EXPECT_NEAR(sf::Vec2::Distance(At(*marker), spot), 0.0f, 0.01f);
}

// --- Taps that do nothing and play nothing.

TEST_F(Commands, ADragProposesNothing) {
  SelectPlayerShip();
  const Snapshot before = Take();
  const sf::Vec2 start = ScreenOf({-350.0f, -300.0f});
  backend.Press(start);
  backend.RunFrames(1);
  // 0.2 inch at 160 dots per inch is 32 pixels.
  backend.MoveTo(start + sf::Vec2{32.0f, 0.0f});
  backend.RunFrames(1);
  backend.Release();
  backend.RunFrames(2);
  ExpectNothingHappens(before);
}

TEST_F(Commands, TheDragThresholdFollowsTheScreenDensity) {
  SelectPlayerShip();
  // At 480 dots per inch 0.2 inch is 96 pixels, so the 40 pixels moved below still make a tap. At
  // 160 the same 40 pixels would pass the 32 allowed and count as a drag.
  sf::Input::Mutable().dotsPerInch = 480.0f;
  const sf::Vec2 start = ScreenOf({-350.0f, -300.0f});
  backend.Press(start);
  backend.RunFrames(1);
  backend.MoveTo(start + sf::Vec2{40.0f, 0.0f});
  backend.RunFrames(1);
  backend.Release();
  backend.RunFrames(2);
  EXPECT_EQ(Popups(), std::vector<std::string>{"Move"});
}

TEST_F(Commands, TheReleaseThatEndsAMultiTouchIsIgnored) {
  SelectPlayerShip();
  const Snapshot before = Take();
  const sf::Vec2 map = ScreenOf({-350.0f, -300.0f});
  backend.Press(map);
  backend.SetTouches(2, map);
  backend.RunFrames(1);
  // The touch count returns to 0 before the release, so the frame that handles the release no
  // longer sees two fingers. Ignoring it depends on remembering the multi-touch from the frame
  // before.
  backend.SetTouches(0);
  backend.Release();
  backend.RunFrames(2);
  ExpectNothingHappens(before);
  // Nor does it reach a warship under the finger.
  const sf::Vec2 alien = ScreenOf(At(ShipNamed(AlienShip).Object()));
  backend.Press(alien);
  backend.SetTouches(2, alien);
  backend.RunFrames(1);
  backend.SetTouches(0);
  backend.Release();
  backend.RunFrames(2);
  ExpectNothingHappens(before);
  // The next plain tap is a tap again.
  TapWorld({-350.0f, -300.0f});
  EXPECT_EQ(Popups(), std::vector<std::string>{"Move"});
}

TEST_F(Commands, TheArrowButtonNeverProposesAMove) {
  SelectPlayerShip();
  TapControl("/Canvas/NextTurn");
  EXPECT_TRUE(PopupsOf("Move").empty());
  // Compares the whole list, so silence or any other sound passes. Only a lone map tap sound, the
  // one a move proposal makes, fails.
  EXPECT_NE(audio.UI(), Clips({&AudioManager::buttonSpace}));
}

TEST_F(Commands, TargetsBeyondRangeOfferNoAttack) {
  SelectPlayerShip();
  const Snapshot before = Take();
  const Warship &ship = ShipNamed(PlayerShip);
  // Makes sure the planet really is out of range in the loaded galaxy; otherwise the silence below
  // would prove nothing about range.
  ASSERT_GT(sf::Vec2::Distance(At(ship.Object()), At(PlanetNamed(AlienPlanet).Object())), ship.Range());
  TapPlanet(AlienPlanet);
  ExpectNothingHappens(before);
}

TEST_F(Commands, MoveDestinationsTooCloseOrOutsideTheGalaxyAreRefused) {
  SelectPlayerShip();
  const sf::Vec2 alien = At(ShipNamed(AlienShip).Object());
  const sf::Vec2 tau = At(PlanetNamed(Second).Object());
  sf::Camera &view = *sf::Camera::Main();
  const float zoom = view.orthographicSize;
  // Beside a ship the view is zoomed right in, so that its fingertip-wide touch area is smaller
  // than the room kept free around it.
  const struct {
    const char *what;
    sf::Vec2 point;
    // The camera's orthographic size is half the height of the view in world units, so a smaller
    // value zooms in.
    float halfHeight;
  } refused[] = {
      {"at 70 from a planet", tau + sf::Vec2{70.0f, 0.0f}, zoom},
      {"within 70 of a warship", alien + sf::Vec2{0.0f, -69.0f}, 300.0f},
      {"outside the galaxy", {-2050.0f, 0.0f}, zoom},
  };
  // The first point lies exactly 70 from the planet and is refused, so that limit is included. The
  // warship's point lies 69 away, and the galaxy's is 2050 left of the centre.
  for (const auto &c : refused) {
    audio.Mark();
    view.orthographicSize = c.halfHeight;
    // Taken anew for each point, after the zoom is set, so every refusal is compared with the
    // state just before its own tap.
    const Snapshot before = Take();
    TapWorld(c.point);
    SCOPED_TRACE(c.what);
    ExpectNothingHappens(before);
  }
  view.orthographicSize = zoom;
  // Hazards do not stop a move: inside the asteroid belt is fine.
  const sf::SceneObject &belt = *Galaxy()->asteroids->Child(0);
  // 80 from the belt's centre is accepted for a move, although a warp destination is refused
  // within 150 of it.
  TapWorld(At(belt) + sf::Vec2{0.0f, -80.0f});
  EXPECT_EQ(Popups(), std::vector<std::string>{"Move"});
}

TEST_F(Commands, WarpDestinationsOnHazardsPlanetsOrShipsAreRefused) {
  OpenPlanetScreen(Home);
  HandOver("Move destination", BuildingType::WarpStation);
  const sf::Vec2 belt = At(*Galaxy()->asteroids->Child(0));
  const sf::Vec2 hole = At(*Galaxy()->blackHoles->Child(0));
  const sf::Vec2 home = At(PlanetNamed(Home).Object());
  const sf::Vec2 ship = At(ShipNamed(PlayerShip).Object());
  const struct {
    const char *what;
    sf::Vec2 point;
  } refused[] = {
      {"within 150 of an asteroid belt", belt + sf::Vec2{149.0f, 0.0f}},
      {"within 300 of a black hole", hole + sf::Vec2{0.0f, -290.0f}},
      {"inside a planet", home + sf::Vec2{0.0f, -190.0f}},
      {"within 80 of a warship", ship + sf::Vec2{0.0f, -79.0f}},
  };
  // The points lie just inside their limits: 149 of 150 from the belt, 290 of 300 from the black
  // hole and 79 of 80 from the warship.
  for (const auto &c : refused) {
    SCOPED_TRACE(c.what);
    // Unexplored ground is refused too, so each point must be explored for the refusal to come
    // from the hazard, planet or ship.
    ASSERT_TRUE(Galaxy()->ExploredTexture().IsExplored(c.point));
    audio.Mark();
    TapWorld(c.point);
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(audio.UI().empty());
    // The request stays up because a refused tap leaves the choice pending. That is why the loop
    // can go on to the next point without opening the planet screen again.
    EXPECT_EQ(Message(), "Touch where you want to setup destination station");
  }
}

TEST_F(Commands, AnAbandonedPlanetAttackChoiceIsLetGoByAnEmptyTapOrTheEndOfTurn) {
  // The home planet's base can reach the alien ship once it comes close.
  Warship &alien = ShipNamed(AlienShip);
  // An offset of 150 and 100 puts the alien ship about 180 from the planet's centre.
  alien.SetPosition(At(PlanetNamed(Home).Object()) + sf::Vec2{150.0f, 100.0f});
  TapPlanet(Home);
  EXPECT_EQ(Galaxy()->ActivePlanet(), &PlanetNamed(Home));
  EXPECT_TRUE(Galaxy()->selected->ActiveSelf());
  EXPECT_EQ(Message(), "Touch alien warship or planet within range to attack");
  TapWorld({-300.0f, -500.0f});
  EXPECT_EQ(Galaxy()->ActivePlanet(), nullptr);
  EXPECT_FALSE(Galaxy()->selected->ActiveSelf());

  // The empty tap let the planet go, so it is chosen again to try the second way out, the end of
  // the turn.
  TapPlanet(Home);
  ASSERT_EQ(Galaxy()->ActivePlanet(), &PlanetNamed(Home));
  EndTurnConfirming();
  EXPECT_EQ(Galaxy()->TurnCount(), 2);
  EXPECT_EQ(Galaxy()->ActivePlanet(), nullptr);
}

} // namespace
