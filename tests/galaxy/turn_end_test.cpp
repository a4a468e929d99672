// The end-of-turn sequence: its pauses, the start checks, the confirmation path, repairs, guidance
// messages, and the controller's counts, supply totals and objective check.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "galaxy_fixture.h"
#include "galaxy/galaxy_sounds.h"
#include "galaxy/messages.h"
#include "presentation/popup_button_manager.h"
#include "platform/drawing.h"
#include "platform/ui.h"

namespace {

// Plays end-of-turn sequences on a galaxy built in code and checks what the controller and the hud
// show afterwards. A typical test adds planets and warships, runs one frame so that the screen
// starts, calls EndTurn and then advances the headless clock past the pause; the turn count, the
// UI block and the message line tell how far the sequence got. The repair, supply and objective
// tests call the controller's steps directly instead, so they need no clock. The table-driven
// fixtures run one shared body over rows that differ in their setup and expected result.
class TurnEndTest : public GalaxyFixture {};

TEST_F(TurnEndTest, WithoutAttackersTheOnlyPauseIsTheMovementStep) {
  Planet &home = AddPlanet("Home", {0, 0}, Owner::Player, {BuildingType::Mine}, {5, 0, 0, 0, 0});
  backend.RunFrames(1);

  // The inventory is read before any time is advanced, which separates the work done at once from
  // the turn count, which waits for the pause.
  EndTurn();
  // Mining is in the step before the pause, so it has happened at once.
  EXPECT_EQ(home.Resources().Inventory()[0], 5);
  EXPECT_TRUE(galaxy->IsUIBlocked());
  // The two advances bracket the pause: at 1.45 s the turn is still 1, at 1.55 s it is 2. Tests
  // that need a whole turn without attackers therefore advance 1.6 s; a longer pause would break
  // them too.
  backend.Advance(1.45f);
  EXPECT_EQ(galaxy->TurnCount(), 1);
  EXPECT_TRUE(galaxy->IsUIBlocked());
  backend.Advance(0.1f);
  EXPECT_EQ(galaxy->TurnCount(), 2);
  EXPECT_FALSE(galaxy->IsUIBlocked());
  EXPECT_EQ(hud->turnCount->text, "2");
}

// Each value selects one piece of controller or popup state in the switch of the test below.
enum class Blocker { UIBlocked, ProbeLaunch, WarpSetup, ProvidingChoice, AttackPopup };

// One row: the state that holds the turn back and the line expected for it. The same message also
// decides whether a refusal sound is expected.
struct Refusal {
  Blocker blocker;
  // What the line says; Empty where the turn is already ending and the arrow lies under it.
  MessageID why;
};

// GoogleTest finds this by argument lookup and prints the blocker's number for a failing row, for
// instance 3 for ProvidingChoice.
void PrintTo(const Refusal &refusal, std::ostream *out) { *out << static_cast<int>(refusal.blocker); }

class RefusedStartTest : public GalaxyFixture, public ::testing::WithParamInterface<Refusal> {
protected:
  // The base fixture is set up first. The sound event is reached through a static call and not
  // through this fixture's galaxy, so the handler, which captures this, has to be removed in
  // TearDown; otherwise a later sound could call into a destroyed fixture.
  void SetUp() override {
    GalaxyFixture::SetUp();
    GalaxySounds::OnSound().Subscribe(this, "record", [this](const GalaxySound sound) { sounds.push_back(sound); });
  }
  void TearDown() override { GalaxySounds::OnSound().UnsubscribeAll(this); }
  // Sounds in the order they were raised, so a comparison with a whole vector also catches an
  // extra or repeated one.
  std::vector<GalaxySound> sounds;
};

TEST_P(RefusedStartTest, TheTurnStaysAndTheLineSaysWhyWithTheRefusalSound) {
  Planet &home = AddPlanet("Home", {0, 0}, Owner::Player);
  backend.RunFrames(1);
  // Just one state is set per row, so a refusal can be put down to that state alone.
  switch (GetParam().blocker) {
  case Blocker::UIBlocked:
    galaxy->SetIsUIBlocked(true);
    break;
  case Blocker::ProbeLaunch:
    galaxy->SetProbeLaunchingPlanet(&home);
    break;
  case Blocker::WarpSetup:
    galaxy->SetWarpStationPlanet(&home);
    break;
  case Blocker::ProvidingChoice:
    galaxy->SetProvidingPlanet(&home);
    break;
  case Blocker::AttackPopup:
    sf::Scene::CreateRoot("PopupCanvas").Add<PopupButtonManager>().ShowPopupButton("Attack", "Attack", {}, true, [] {});
    break;
  }
  // Taken after the switch because a blocker may itself block the UI, as the UIBlocked row does. A
  // refused turn must neither lift that block nor add one.
  const bool blockedBefore = galaxy->IsUIBlocked();
  // With one visible planet the first frame puts a start hint on the line. It is cleared, with the
  // sounds of the setup, so that what is read below comes from EndTurn alone.
  hud->ClearMessage(MessageID::Empty, false);
  sounds.clear();
  EndTurn();
  // Longer than the movement pause of about 1.5 s, so a turn that had started by mistake would
  // have been counted by now.
  backend.Advance(2.0f);
  EXPECT_EQ(galaxy->TurnCount(), 1);
  EXPECT_EQ(galaxy->IsUIBlocked(), blockedBefore);
  EXPECT_FALSE(sf::Scene::Find("/Canvas/BlinkPanel")->ActiveSelf());
  EXPECT_EQ(hud->MessageText(), Messages::Text(GetParam().why));
  if (GetParam().why == MessageID::Empty) {
    EXPECT_TRUE(sounds.empty());
  } else {
    // Exactly one sound, and it is the refusal.
    EXPECT_EQ(sounds, std::vector<GalaxySound>{GalaxySound::Refuse});
  }
}

// A row added here for a new blocker needs its case in the switch as well. Without one nothing
// would hold the turn back and the count would reach 2.
INSTANTIATE_TEST_SUITE_P(Blockers, RefusedStartTest,
                         ::testing::Values(Refusal{Blocker::UIBlocked, MessageID::Empty},
                                           Refusal{Blocker::ProbeLaunch, MessageID::TurnWaitsForProbeLaunch},
                                           Refusal{Blocker::WarpSetup, MessageID::TurnWaitsForWarpSetup},
                                           Refusal{Blocker::ProvidingChoice, MessageID::TurnWaitsForShipping},
                                           Refusal{Blocker::AttackPopup, MessageID::TurnWaitsForPopupButton}));

// The counterpart of the AttackPopup row above: the popup is shown by the same call with another
// word, and the turn ends as usual.
TEST_F(TurnEndTest, AMoveButtonDoesNotBlockTheTurn) {
  AddPlanet("Home", {0, 0}, Owner::Player);
  sf::Scene::CreateRoot("PopupCanvas").Add<PopupButtonManager>().ShowPopupButton("Move", "Move", {}, true, [] {});
  backend.RunFrames(1);
  EndTurn();
  backend.Advance(1.6f);
  EXPECT_EQ(galaxy->TurnCount(), 2);
}

TEST_F(TurnEndTest, RemainingAttacksAskFirstAndConfirmEndsTheTurn) {
  AddPlanet("Home", {0, 0}, Owner::Player, {BuildingType::Residence, BuildingType::MilitaryBase});
  // The two fighters stand 250 apart, near enough that the player still has an attack left, and
  // this is what makes EndTurn ask instead of going on.
  Warship &fighter = AddWarship(Owner::Player, WarshipType::Fighter, {1000, 0});
  AddWarship(Owner::Alien, WarshipType::Fighter, {1250, 0});
  backend.RunFrames(1);

  EndTurn();
  EXPECT_TRUE(hud->dialog->ActiveSelf());
  EXPECT_EQ(sf::Scene::Find("/Canvas/Dialog")->Get<sf::Label>()->text, "Finish your turn?");
  EXPECT_TRUE(galaxy->IsUIBlocked());
  // Time alone must not answer the question: after more than a full pause the turn is still the
  // first.
  backend.Advance(2.0f);
  EXPECT_EQ(galaxy->TurnCount(), 1);

  // Press runs the button's action in place, so the dialog is already closed on the next line with
  // no frame in between.
  hud->dialog->Find("Confirm")->Get<sf::Button>()->Press();
  EXPECT_FALSE(hud->dialog->ActiveSelf());
  // Marked done for the rest of this turn, unmarked again in the movement step.
  EXPECT_FALSE(fighter.TurnEnded());
  // The pause counts from the confirmation; the two seconds spent in the dialog do not shorten it.
  backend.Advance(1.6f);
  EXPECT_EQ(galaxy->TurnCount(), 2);
  EXPECT_FALSE(galaxy->IsUIBlocked());
}

TEST_F(TurnEndTest, CancelLeavesTheTurnRunning) {
  AddWarship(Owner::Player, WarshipType::Fighter, {0, 0});
  AddWarship(Owner::Alien, WarshipType::Fighter, {200, 0});
  backend.RunFrames(1);
  EndTurn();
  // Cancel has to release the UI block that the question set, or the player could not go on with
  // the turn.
  hud->dialog->Find("Cancel")->Get<sf::Button>()->Press();
  EXPECT_FALSE(galaxy->IsUIBlocked());
  backend.Advance(2.0f);
  EXPECT_EQ(galaxy->TurnCount(), 1);
}

TEST_F(TurnEndTest, ForceTurnEndMarksEveryPlayerAttacker) {
  Planet &base = AddPlanet("Base", {0, 0}, Owner::Player, {BuildingType::Residence, BuildingType::MilitaryBase});
  Planet &plain = AddPlanet("Plain", {3000, 0}, Owner::Player);
  Warship &support = AddWarship(Owner::Player, WarshipType::SupportShip, {1000, 0});
  Warship &alien = AddWarship(Owner::Alien, WarshipType::Fighter, {1100, 0});
  // Called directly, with no dialog and no clock. The planet with a military base and the support
  // ship are marked, while the planet without the base and the alien ship are left alone; after
  // that CanAttack has nothing to find.
  galaxy->ForceTurnEnd();
  EXPECT_TRUE(base.TurnEnded());
  EXPECT_FALSE(plain.TurnEnded());
  EXPECT_TRUE(support.TurnEnded());
  EXPECT_FALSE(alien.TurnEnded());
  EXPECT_FALSE(galaxy->CanAttack());
}

// One ship with 50 health and the sources of repair around it. The three flags can be combined
// freely, and the name becomes the suffix of the test's name.
struct RepairCase {
  const char *name;
  WarshipType type;
  bool defenseStation;
  bool supportNearby;
  bool militaryBaseNearby;
  // Health after the three repair steps, starting from 50. It also serves as the index of the
  // expected marker picture.
  int expectedHealth;
};

class RepairTest : public GalaxyFixture, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(RepairTest, RepairsAddUp) {
  const RepairCase &c = GetParam();
  // The planet stands there in both branches and only the military base differs, so the Alone row
  // also shows that a nearby planet with just a residence repairs nothing.
  if (c.militaryBaseNearby) {
    AddPlanet("Base", {0, 0}, Owner::Player, {BuildingType::Residence, BuildingType::MilitaryBase});
  } else {
    AddPlanet("Base", {0, 0}, Owner::Player, {BuildingType::Residence});
  }
  Warship &ship = AddWarship(Owner::Player, c.type, {150, 0});
  if (c.defenseStation) {
    galaxy->warshipsManager->MakeDefenseStation(ship);
  }
  if (c.supportNearby) {
    AddWarship(Owner::Player, WarshipType::SupportShip, {150, 300});
  }
  // Set after the setup is complete, so each row starts from 50 whatever the steps above did to
  // the ship.
  ship.SetHealth(50);
  // Brings the marker to the starting value with no delay. In the Alone row nothing is repaired,
  // so the picture expected below is still the one for 50.
  galaxy->RunUpdateHealthMarker(ship.Object().Find("HealthMarker"), 50, 0.0f);
  // The repairs add up: a support ship gives 10, a military base 10 and being a defense station 5,
  // so StationWithBoth goes 50, 60, 70, 75.
  galaxy->RepairWarshipsFromSupportShip();
  galaxy->RepairWarshipsFromPlanet();
  galaxy->RepairDefenseStations();
  EXPECT_EQ(ship.Health(), c.expectedHealth);
  // The pictures are indexed by the health value itself, so a marker that lags behind the number
  // fails here even when the health is right.
  EXPECT_EQ(ship.Object().Find("HealthMarker")->Get<sf::Sprite>()->picture,
            galaxy->healthSprites[static_cast<size_t>(c.expectedHealth)]);
}

// GoogleTest requires the generated names to be unique and made of letters and digits. In the last
// row no other support ship is near, yet the ship gains 10, so a support ship counts as its own
// source.
INSTANTIATE_TEST_SUITE_P(
    Cases, RepairTest,
    ::testing::Values(RepairCase{"Alone", WarshipType::Fighter, false, false, false, 50},
                      RepairCase{"SupportShip", WarshipType::Fighter, false, true, false, 60},
                      RepairCase{"MilitaryBase", WarshipType::Fighter, false, false, true, 60},
                      RepairCase{"Both", WarshipType::Fighter, false, true, true, 70},
                      RepairCase{"StationWithBoth", WarshipType::Fighter, true, true, true, 75},
                      RepairCase{"SupportShipHealsItself", WarshipType::SupportShip, false, false, false, 60}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TurnEndTest, PlanetsAreRepairedAtTheEndOfTurn) {
  Planet &home = AddPlanet("Home", {0, 0}, Owner::Player);
  home.SetHealth(40);
  backend.RunFrames(1);
  EndTurn();
  backend.Advance(1.6f);
  // A planet with no buildings given gains 20 in one turn end, and its marker follows.
  EXPECT_EQ(home.Health(), 60);
  EXPECT_EQ(home.Object().Find("HealthMarker")->Get<sf::Sprite>()->picture, galaxy->healthSprites[60]);
}

TEST_F(TurnEndTest, GuidanceMessagesOfTheFirstTurns) {
  AddPlanet("Home", {0, 0}, Owner::Player);
  backend.RunFrames(1);
  EndTurn();
  backend.Advance(1.6f);
  EXPECT_EQ(galaxy->TurnCount(), 2);
  EXPECT_EQ(hud->MessageText(), "Go to planet and launch space probe to explore galaxy");

  // A message that survives the end of turn keeps the line.
  galaxy->DisplayMessage(MessageID::SpacecraftAsteroid, 0.0f);
  EndTurn();
  backend.Advance(1.6f);
  EXPECT_EQ(hud->MessageText(), "Warship was damaged by asteroid");

  // Past turn 4 only the mine hint is left, and only up to turn 6.
  galaxy->SetTurnCount(4);
  // The asteroid message would survive the coming turn end, as shown just above, and hide the
  // hint, so it is removed first.
  hud->ClearMessage(MessageID::Empty, false);
  EndTurn();
  backend.Advance(1.6f);
  EXPECT_EQ(galaxy->TurnCount(), 5);
  EXPECT_EQ(hud->MessageText(), "Go to planet and build mine to gain resources");
  // The next turn is 7, beyond the mine hint's last one. Nothing clears the line here, so this
  // also checks that an old hint does not outlive the turn end the way the asteroid message does.
  galaxy->SetTurnCount(6);
  EndTurn();
  backend.Advance(1.6f);
  EXPECT_TRUE(hud->IsMessageEmpty());
}

TEST_F(TurnEndTest, OneTurnEndRaisesTheTurnEventOnce) {
  AddPlanet("Home", {0, 0}, Owner::Player);
  int raised = 0;
  galaxy->onTurnCountChange.Subscribe(this, "count", [&raised] { ++raised; });
  backend.RunFrames(1);
  EndTurn();
  // The second call falls into the pause of the first, while the UI is blocked, so it must be
  // dropped and not queued: one event, and turn 2 instead of 3.
  EndTurn();
  backend.Advance(1.6f);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(galaxy->TurnCount(), 2);
}

// --- Counts, supply and objective.

TEST_F(TurnEndTest, SupplyCountsResidencesAndWarshipsThatAreNoStations) {
  AddPlanet("A", {0, 0}, Owner::Player, {BuildingType::Residence, BuildingType::Mine});
  AddPlanet("B", {2000, 0}, Owner::Player, {BuildingType::Mine});
  AddPlanet("C", {4000, 0}, Owner::Alien, {BuildingType::Residence});
  AddWarship(Owner::Player, WarshipType::Destroyer, {500, 500});
  Warship &station = AddWarship(Owner::Player, WarshipType::Fighter, {800, 500});
  AddWarship(Owner::Alien, WarshipType::SupportShip, {4500, 500});
  // As a station the fighter stops using supply, which leaves the destroyer as the player's only
  // user.
  galaxy->warshipsManager->MakeDefenseStation(station);

  // Each residence yields 10 and a mine yields none, so A gives 10 and B nothing. The destroyer
  // uses 3 and the alien support ship 5. The two sides are summed apart.
  EXPECT_EQ(galaxy->TotalSupplyProduction(Owner::Player), 10);
  EXPECT_EQ(galaxy->TotalSupplyUse(Owner::Player), 3);
  EXPECT_EQ(galaxy->TotalSupplyProduction(Owner::Alien), 10);
  EXPECT_EQ(galaxy->TotalSupplyUse(Owner::Alien), 5);
  EXPECT_EQ(galaxy->MiningPlanetCount(Owner::Player), 2);
  EXPECT_TRUE(galaxy->HasMoreThanOnePlanet());
  galaxy->UpdateSupply();
  // The text is use before production.
  EXPECT_EQ(hud->supply->text, "3/10");
}

TEST_F(TurnEndTest, LookupsAndSizeNames) {
  AddPlanet("Kepler 452", {0, 0}, Owner::Player);
  EXPECT_NE(galaxy->FindPlanet("Kepler 452"), nullptr);
  // Names are matched exactly, including case.
  EXPECT_EQ(galaxy->FindPlanet("kepler 452"), nullptr);
  EXPECT_EQ(galaxy->FindWarship("FighterP_0"), nullptr);
  const Warship &ship = AddWarship(Owner::Player, WarshipType::Fighter, {500, 0});
  EXPECT_EQ(galaxy->FindWarship(ship.Object().Name()), &ship);
  // The empty name is no reference (an empty ProvidingTo, settling target or mission), even when
  // some object carries it.
  AddPlanet("", {900, 0}, Owner::None);
  AddWarship(Owner::Alien, WarshipType::Fighter, {900, 500}).Object().SetName("");
  EXPECT_EQ(galaxy->FindPlanet(""), nullptr);
  EXPECT_EQ(galaxy->FindWarship(""), nullptr);
  // The last entry is out of range and gets the same text as 4, so an unknown size still has a
  // name to show.
  const std::pair<int, const char *> sizes[] = {{0, "Tiny"}, {1, "Small"},   {2, "Medium"},
                                                {3, "Large"}, {4, "X-Large"}, {-1, "X-Large"}};
  for (const auto &[size, text] : sizes) {
    EXPECT_EQ(GalaxyManager::GalaxySizeToString(size), text) << size;
  }
}

// The two flags set who holds the planets, and the goal chooses the rule that decides the victory.
struct ObjectiveCase {
  const char *name;
  // With 0 the player wins once no alien residence is left; a positive goal is the number of
  // planets to colonise.
  int goal;
  bool playerHasPlanet;
  bool alienHasResidence;
  const char *result; // empty: no result panel
};

class ObjectiveTest : public GalaxyFixture, public ::testing::WithParamInterface<ObjectiveCase> {};

TEST_P(ObjectiveTest, VictoryComesBeforeDefeat) {
  const ObjectiveCase &c = GetParam();
  AddPlanet("Home", {0, 0}, c.playerHasPlanet ? Owner::Player : Owner::None, {BuildingType::Residence});
  // The type is spelled out on both sides because a bare braced list cannot be an operand of the
  // conditional operator.
  AddPlanet("Alien", {3000, 0}, Owner::Alien, c.alienHasResidence ? std::initializer_list<BuildingType>{BuildingType::Residence}
                                                                  : std::initializer_list<BuildingType>{});
  galaxy->SetGoal(c.goal);
  galaxy->CheckObjective();
  // Compared before the text is read, so a missing panel fails here and the label is looked at
  // only when a result is shown.
  EXPECT_EQ(hud->victory->ActiveSelf(), std::string(c.result) != "");
  if (hud->victory->ActiveSelf()) {
    EXPECT_EQ(hud->victory->Get<sf::Label>()->text, c.result);
  }
}

// LastPlanetLostAfterWinning fulfils both conditions, no alien residence and no player planet, and
// so fixes the order: victory is tested first. In NotColonisedEnough the player has 1 of 2 planets
// and is neither winner nor loser.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectiveTest,
    ::testing::Values(ObjectiveCase{"NoAlienResidenceWinsAtOnce", 0, true, false, "Victory"},
                      ObjectiveCase{"AlienResidenceLeft", 0, true, true, ""},
                      ObjectiveCase{"LastPlanetLostAfterWinning", 0, false, false, "Victory"},
                      ObjectiveCase{"LastPlanetLost", 0, false, true, "Defeated"},
                      ObjectiveCase{"ColonisedEnough", 1, true, true, "Victory"},
                      ObjectiveCase{"NotColonisedEnough", 2, true, true, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TurnEndTest, StartShowsTheFirstHintWhenOnePlanetIsVisible) {
  AddPlanet("Home", {0, 0}, Owner::Player);
  Planet &hidden = AddPlanet("Hidden", {3000, 0}, Owner::None);
  // Hidden before the first frame, because the start hint is chosen then and depends on how many
  // planets are visible.
  hidden.Object().SetActive(false);
  backend.RunFrames(1);
  EXPECT_EQ(hud->MessageText(), "Touch purple planet to see planet information");
  // The hint leaves by itself within 20.1 s, with no turn ended.
  backend.Advance(20.1f);
  EXPECT_TRUE(hud->IsMessageEmpty());
}

} // namespace
