// The alien fleet: warship mode and the occasional warship, building one, attack missions, orders
// to idle warships, and removals during the end of turn.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ai_fixture.h"

namespace {

// Indices 0 to 3 are aluminum, titanium, tritanium and deuterium, the order that the stock checks
// below rely on.
constexpr ResourceArray Rich{900, 900, 900, 900, 900};

class AlienFleetTest : public AIFixture {
protected:
  // Alien planets with a military base and a residence each: 10 supply apiece.
  Planet &Base(const std::string &name, const sf::Vec2 position) {
    return AlienPlanet(name, position, {BuildingType::Residence, BuildingType::MilitaryBase});
  }
};

// One setup for choosing a type. The existing ships eat into the base's supply, and allowed is
// compared as an exact set, so a type that never turns up fails the case just like one that should
// not.
struct ModeCase {
  const char *name;
  int package;
  ResourceArray pool;
  // Supply already used by alien warships standing far away; the base gives 10.
  std::vector<WarshipType> existing;
  std::set<WarshipType> allowed;
};

class WarshipModeTest : public AlienFleetTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(WarshipModeTest, TheTypeFollowsPackageStockAndFreeSupply) {
  const ModeCase c = GetParam();
  galaxy->SetPackage(c.package);
  Base("Base", {0, 0});
  // The ships stand 200 apart, twice the spacing at which way points collide, and far from the
  // base.
  float x = 5000.0f;
  for (const WarshipType type : c.existing) {
    AlienWarship(type, {x, 5000.0f});
    x += 200.0f;
  }
  SetPool(c.pool);
  std::set<WarshipType> seen;
  // With bombers at about three draws in ten, missing them in all 60 draws has a chance of roughly
  // 0.7^60, and the fixture's fixed seed makes the outcome repeatable.
  for (int draw = 0; draw < 60; ++draw) {
    seen.insert(Ai().CheckWarshipMode());
  }
  EXPECT_EQ(seen, c.allowed);
}

// Supply cases: a support ship (5) and a destroyer (3) leave 2 of 10, just enough for an assault
// ship; a support ship, a bomber (3) and a fighter (1) leave 1, enough only for a fighter. In the
// tritanium case, 59 is one less than the 30 in the last case's pool plus the 30 that a bomber or
// destroyer costs, so the assault ship, which needs no tritanium, is left.
INSTANTIATE_TEST_SUITE_P(
    Cases, WarshipModeTest,
    ::testing::Values(
        ModeCase{"BomberOrDestroyerFromPackageThree", 3, Rich, {}, {WarshipType::Bomber, WarshipType::Destroyer}},
        ModeCase{"OnlyDestroyerBeforePackageThree", 2, Rich, {}, {WarshipType::Destroyer}},
        ModeCase{"TwoFreeSupplyMakesAnAssaultShip",
                 3,
                 Rich,
                 {WarshipType::SupportShip, WarshipType::Destroyer},
                 {WarshipType::AssaultShip}},
        ModeCase{"OneFreeSupplyMakesAFighter",
                 3,
                 Rich,
                 {WarshipType::SupportShip, WarshipType::Bomber, WarshipType::Fighter},
                 {WarshipType::Fighter}},
        ModeCase{"NoTritaniumLeftNoHeavyShips", 3, {900, 900, 59, 900, 900}, {}, {WarshipType::AssaultShip}},
        ModeCase{"AtTheThresholdsNothing", 3, {80, 60, 30, 50, 1}, {}, {WarshipType::None}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AlienFleetTest, BombersAreDrawnAtAboutTheBomberChance) {
  galaxy->SetPackage(3);
  Base("Base", {0, 0});
  SetPool(Rich);
  int bombers = 0;
  for (int draw = 0; draw < 1000; ++draw) {
    bombers += Ai().CheckWarshipMode() == WarshipType::Bomber ? 1 : 0;
  }
  // The spread of such a count is about 14.5 (the root of 1000 x 0.3 x 0.7), so 60 allows some
  // four times that.
  EXPECT_NEAR(bombers, 300, 60);
}

TEST_F(AlienFleetTest, WarshipModeBuildsInARowUntilSupplyRunsOut) {
  // Below package 3 no bomber is drawn, which makes the sequence of types predictable.
  galaxy->SetPackage(2);
  Planet &base = Base("Base", {0, 0});
  SetPool(Rich);
  // A single turn makes all four ships; the mode does not stop after the first.
  Ai().TakeTurn();
  // Three destroyers use 9 of the 10 supply, then a fighter the last one.
  ASSERT_EQ(Ai().Warships().size(), 4u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Ai().Warships()[i]->Type(), WarshipType::Destroyer);
  }
  EXPECT_EQ(Ai().Warships()[3]->Type(), WarshipType::Fighter);
  for (const Warship *ship : Ai().Warships()) {
    EXPECT_EQ(ship->Owner(), Owner::Alien);
    EXPECT_NEAR(sf::Vec2::Distance(ship->CurrentPosition(), base.Object().Position().XY()), Planet::Size, 1.0f);
  }
  // Three destroyers at 3 and a fighter at 1 fill the limit exactly.
  EXPECT_EQ(galaxy->TotalSupplyUse(Owner::Alien), 10);
  EXPECT_TRUE(sf::Log::Contains("AI: Warship mode"));
  EXPECT_TRUE(sf::Log::Contains("AI: Make destroyer Base"));
  EXPECT_TRUE(sf::Log::Contains("AI: Make fighter Base"));
  // A mine and a farm (25 aluminum) first, then three destroyers (150 titanium, 90 tritanium) and a
  // fighter (30 aluminum, 10 titanium).
  const ResourceArray &left = Ai().Resources().Inventory();
  EXPECT_EQ(left[0], 900 - 25 - 30);
  EXPECT_EQ(left[1], 900 - 160);
  EXPECT_EQ(left[2], 900 - 90);
}

TEST_F(AlienFleetTest, NegativeThresholdsStillMakeTheAlienPayForEachShip) {
  Base("Base", {0, 0});
  // Even an empty stock lies above a threshold of -1, so only the check against the cost itself
  // can stop the building.
  Ai().SetWarshipModeThreshold({-1, -1, -1, -1, -1});
  // Takes supply out of the picture, so that it is the stock that ends the row of ships.
  Ai().SetSupplyMultiplier(1.0e12f);
  // A mine and a farm first (25 aluminum), then exactly one fighter's cost.
  SetPool({55, 10, 0, 0, 0});
  Ai().TakeTurn();
  ASSERT_EQ(Ai().Warships().size(), 1u);
  EXPECT_EQ(Ai().Warships()[0]->Type(), WarshipType::Fighter);
  // Aluminum goes 55 - 25 - 30 = 0 and titanium 10 - 10 = 0; a second ship would have pushed them
  // below zero.
  EXPECT_EQ(Ai().Resources().Inventory(), (ResourceArray{0, 0, 0, 0, 0}));
}

TEST_F(AlienFleetTest, WithoutAMilitaryBaseNoWarshipIsMade) {
  AlienPlanet("Home", {0, 0}, {BuildingType::Residence});
  SetPool(Rich);
  // Calls the building step directly with plenty of everything in stock, so the missing base is
  // the only reason left to refuse.
  EXPECT_FALSE(Ai().MakeWarship(WarshipType::Fighter));
  EXPECT_TRUE(Ai().Warships().empty());
  EXPECT_TRUE(sf::Log::Contains("AI: No place to make warship"));
  // A refused ship must cost nothing.
  EXPECT_EQ(Ai().Resources().Inventory(), Rich);
}

TEST_F(AlienFleetTest, TheOccasionalWarshipNeedsOnlyItsCost) {
  Base("Base", {0, 0});
  // A chance of 1 makes both draws certain: that a ship is made, and that it is a destroyer.
  Ai().SetAIRandomWorkChance(AIRandomWork::BelowThresholdMakeWarship, 1.0f);
  Ai().SetAIRandomWorkChance(AIRandomWork::MakeDestroyer, 1.0f);
  // Exactly a destroyer's cost: far below the thresholds.
  SetPool({0, 50, 30, 30, 0});
  // With no aluminum the mine and the farm of the tests above cannot be paid for, so the whole
  // stock is there for the destroyer.
  Ai().TakeTurn();
  ASSERT_EQ(Ai().Warships().size(), 1u);
  EXPECT_EQ(Ai().Warships()[0]->Type(), WarshipType::Destroyer);
  // Shows that the ship came from the occasional action and not from warship mode.
  EXPECT_FALSE(sf::Log::Contains("AI: Warship mode"));
}

// --- Attack missions.

class AttackMissionTest : public AlienFleetTest {
protected:
  void SetUp() override {
    // Must come first: the fixture's own setup sets every chance to 0 and would undo the line
    // below.
    AlienFleetTest::SetUp();
    Ai().SetAIRandomWorkChance(AIRandomWork::SetAttackMission, 1.0f);
  }

  // Ships at (0, y) see their way to (5000, 0) pass the black hole at (2500, 0); ships up at
  // (4000, 3000) have a clear way.
  void Fleet(const int total, const int clear) {
    // The black hole only blocks when the target is at (5000, 0), so tests that count clear ways
    // put their planet there.
    AddBlackHole({2500, 0});
    for (int i = 0; i < total; ++i) {
      const bool isClear = i < clear;
      const float offset = 120.0f * static_cast<float>(i);
      // Steps of 120 exceed the ship size of 100, so no two way points collide. Blocked ships line
      // up along the x axis behind the black hole.
      AlienWarship(WarshipType::Fighter, isClear ? sf::Vec2{4000.0f + offset, 3000.0f} : sf::Vec2{-offset, 0.0f});
    }
  }
};

// Separates two refusals: drawn tells whether the random draw was reached at all, started whether
// a mission came out of it.
struct MissionCase {
  const char *name;
  int total;
  int clear;
  bool drawn;
  bool started;
};

class MissionSizeTest : public AttackMissionTest, public ::testing::WithParamInterface<MissionCase> {};

TEST_P(MissionSizeTest, AMissionNeedsEnoughShipsAndEnoughClearWays) {
  const MissionCase c = GetParam();
  Planet &target = AddPlanet("Target", {5000, 0}, Owner::Player);
  Fleet(c.total, c.clear);
  Ai().SetAttackMission();
  EXPECT_EQ(!LinesStartingWith("Random perform work: SetAttackMission").empty(), c.drawn);
  // The target is compared by address, and a refused mission must leave none set.
  EXPECT_EQ(Ai().AttackMission(), c.started ? &target : nullptr);
  if (c.started) {
    EXPECT_EQ(Ai().AttackMissionWarships().size(), 3u);
    EXPECT_TRUE(sf::Log::Contains("AI: Start attack mission to Target with 3 warships"));
    for (const Warship *ship : Ai().AttackMissionWarships()) {
      // Clear ships stand at y = 3000 and blocked ones at y = 0, so this proves that only ships
      // with a clear way were picked.
      EXPECT_GT(ship->CurrentPosition().y, 2000.0f);
    }
  } else {
    EXPECT_TRUE(Ai().AttackMissionWarships().empty());
  }
}

// The cases sit on both limits. Ten ships are enough to be considered and three clear ways enough
// to start; with nine ships all ways are clear, so the count alone stops the mission.
INSTANTIATE_TEST_SUITE_P(Fleets, MissionSizeTest,
                         ::testing::Values(MissionCase{"TenWithThreeClear", 10, 3, true, true},
                                           MissionCase{"TenWithTwoClear", 10, 2, true, false},
                                           MissionCase{"NineNeverConsidered", 9, 9, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AttackMissionTest, TheReachableFleetGoesForThePlanetItIsClosestToOnAverage) {
  AddPlanet("Farther", {800, 0}, Owner::Player);
  Planet &nearer = AddPlanet("Nearer", {0, 600}, Owner::Player);
  for (int i = 0; i < 10; ++i) {
    // All on a small ring around the origin, so the averages are about 800 and 600.
    const float angle = 0.6283185f * static_cast<float>(i);
    AlienWarship(WarshipType::Fighter, {10.0f * std::cos(angle), 10.0f * std::sin(angle)});
  }
  Ai().SetAttackMission();
  EXPECT_EQ(Ai().AttackMission(), &nearer);
  EXPECT_EQ(Ai().AttackMissionWarships().size(), 3u);
}

TEST_F(AttackMissionTest, TuningThatLeavesNoShipToSendMeansNoMission) {
  AddPlanet("Target", {3000, 0}, Owner::Player);
  // Five ships pass this lowered threshold, yet none remains to send once the ships kept for
  // defence are taken off.
  Ai().SetAttackMissionThreshold(3);
  for (int i = 0; i < 5; ++i) {
    AlienWarship(WarshipType::Fighter, {120.0f * static_cast<float>(i), 0});
  }
  Ai().SetAttackMission();
  EXPECT_EQ(Ai().AttackMission(), nullptr);
  EXPECT_TRUE(LinesStartingWith("Start attack mission").empty());
}

TEST_F(AttackMissionTest, AMissionEndsWhenItsShipsAreGoneOrItsPlanetIsAlien) {
  Planet &target = AddPlanet("Target", {5000, 0}, Owner::Player);
  Fleet(10, 10);
  Ai().SetAttackMission();
  ASSERT_EQ(Ai().AttackMission(), &target);
  // A call during a running mission must keep it instead of choosing anew.
  Ai().SetAttackMission();
  EXPECT_EQ(Ai().AttackMission(), &target);
  // A copy, because RemoveWarship shrinks the mission's own list while the loop runs.
  const std::vector<Warship *> mission = Ai().AttackMissionWarships();
  for (const Warship *ship : mission) {
    Ai().RemoveWarship(*ship);
  }
  // With its ships gone the mission ends in this call, and no new one starts in the same call.
  Ai().SetAttackMission();
  EXPECT_EQ(Ai().AttackMission(), nullptr);
  EXPECT_TRUE(sf::Log::Contains("AI: End attack mission"));

  sf::Log::Clear();
  Ai().SetAIRandomWorkChance(AIRandomWork::SetAttackMission, 1.0f);
  // Ten ships less the three removed plus these three make ten again, enough for a new mission.
  for (int i = 0; i < 3; ++i) {
    AlienWarship(WarshipType::Fighter, {4000.0f + 120.0f * static_cast<float>(i), 2500.0f});
  }
  Ai().SetAttackMission();
  ASSERT_EQ(Ai().AttackMission(), &target);
  // This time the ships are all still there, so only the change of owner can end the mission.
  target.SetOwner(Owner::Alien);
  Ai().SetAttackMission();
  EXPECT_EQ(Ai().AttackMission(), nullptr);
  EXPECT_TRUE(Ai().AttackMissionWarships().empty());
}

TEST_F(AttackMissionTest, MissionShipsStepTowardsTheTargetAndStandInRange) {
  Planet &target = AddPlanet("Target", {5000, 0}, Owner::Player);
  Fleet(10, 3);
  Ai().SetAttackMission();
  ASSERT_EQ(Ai().AttackMissionWarships().size(), 3u);
  Warship &mover = *Ai().AttackMissionWarships()[0];
  Ai().MoveWarships();
  EXPECT_FALSE(mover.IsArrived());
  // Ships are sent to a spot near the planet, not to its centre; the extra 0.5 over 180 allows for
  // rounding.
  EXPECT_LE(sf::Vec2::Distance(mover.TargetPosition(), target.Object().Position().XY()), 180.5f);

  // One already in range stands.
  Warship &close = AlienWarship(WarshipType::Fighter, {4750, 0});
  // Replaces the mission with one that holds only the close ship. It is 250 from the target,
  // inside a fighter's range of 300.
  Ai().Init(Ai().WarshipModeThreshold(), {}, nullptr, {}, 10, 7, 10, 0.5f, 1.0f, &target, {&close});
  Ai().MoveWarships();
  EXPECT_TRUE(close.IsArrived());
}

// --- Orders to idle warships.

TEST_F(AlienFleetTest, AnUndamagedShipPatrolsToOneOfItsTwoNearestReachableAlienPlanets) {
  // Lies right under the ship and must not count as a place to patrol to.
  AlienPlanet("Here", {0, 0});
  const Planet &near = AlienPlanet("Near", {1000, 0});
  const Planet &second = AlienPlanet("Second", {0, 1500});
  AlienPlanet("Far", {4000, 0});
  // Nearest of all but behind a belt.
  AlienPlanet("Blocked", {-800, 0});
  // Sits halfway to Blocked, which at 800 would otherwise beat Near at 1000.
  AddAsteroid({-400, 0});
  Warship &ship = AlienWarship(WarshipType::Fighter, {0, 0});
  const auto closest = Ai().SelectTwoClosestAlienPlanets(ship);
  // The order matters too: nearest first. The casts only match the element type of the returned
  // vector.
  EXPECT_EQ(closest, (std::vector<Planet *>{const_cast<Planet *>(&near), const_cast<Planet *>(&second)}));
  std::set<const Planet *> visited;
  // The pick between the two is random, so one turn could not show both; thirty make it very
  // unlikely that one is missed.
  for (int turn = 0; turn < 30; ++turn) {
    // Both calls are needed to start each round alike: back at the origin and without an order, so
    // that the ship counts as idle.
    ship.SetPosition({0, 0});
    ship.CancelMove();
    Ai().MoveWarships();
    const sf::Vec2 target = ship.TargetPosition();
    for (const Planet *planet : {&near, &second}) {
      const float distance = sf::Vec2::Distance(target, planet->Object().Position().XY());
      // Accepts a spot around the planet at 100 to 180 from its centre; other targets are not
      // counted.
      if (distance >= 100.0f && distance <= 180.0f) {
        visited.insert(planet);
      }
    }
  }
  EXPECT_EQ(visited.size(), 2u);
}

// The planets are created in the listed order, which is the child order that settles ties;
// expected lists the nearest first.
struct NearestCase {
  const char *name;
  std::vector<std::pair<const char *, sf::Vec2>> planets;
  std::vector<const char *> expected;
};

class NearestAlienPlanetsTest : public AlienFleetTest, public ::testing::WithParamInterface<NearestCase> {};

// The nearest two by distance, not by how near they lie along one axis; equals in child order.
TEST_P(NearestAlienPlanetsTest, TheTwoNearestByDistanceInChildOrderAmongEquals) {
  const NearestCase &c = GetParam();
  std::map<std::string, Planet *> byName;
  for (const auto &[name, position] : c.planets) {
    byName[name] = &AlienPlanet(name, position);
  }
  // At the origin a planet's distance is simply the length of its position.
  const Warship &ship = AlienWarship(WarshipType::Fighter, {0, 0});
  std::vector<Planet *> expected;
  for (const char *name : c.expected) {
    expected.push_back(byName[name]);
  }
  EXPECT_EQ(Ai().SelectTwoClosestAlienPlanets(ship), expected);
}

// In the third case Above is only 10 away along x but 2000 in all, so Right (1500) and
// FurtherRight (1600) win. In the second, Far is the first child and still drops out. A single
// planet gives a list of one.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestAlienPlanetsTest,
    ::testing::Values(NearestCase{"EqualDistancesGoByChildOrder",
                                  {{"North", {0, 1000}}, {"West", {-1000, 0}}, {"East", {1000, 0}}},
                                  {"North", "West"}},
                      NearestCase{"ALaterChildAtTheSameDistanceComesSecond",
                                  {{"Far", {0, 3000}}, {"East", {1000, 0}}, {"West", {-1000, 0}}},
                                  {"East", "West"}},
                      NearestCase{"NearAlongXButFarAway",
                                  {{"Above", {10, 2000}}, {"Right", {1500, 0}}, {"FurtherRight", {-1600, 0}}},
                                  {"Right", "FurtherRight"}},
                      NearestCase{"OnlyOne", {{"Lone", {-4000, 300}}}, {"Lone"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AlienFleetTest, AnUndamagedShipDefendsAThreatenedPlanetFirst) {
  // Closer than Threatened (1000 against 1500), so a choice by distance alone would favour it.
  AlienPlanet("Quiet", {1000, 0});
  Planet &threatened = AlienPlanet("Threatened", {0, 1500});
  // Stands 100 from the planet but 1600 from the alien ship, beyond its range, so it threatens the
  // planet without holding the ship in place.
  AddWarship(Owner::Player, WarshipType::Fighter, {0, 1600});
  Warship &ship = AlienWarship(WarshipType::Fighter, {0, 0});
  // Repeated because a random patrol could pick the threatened planet once by luck.
  for (int turn = 0; turn < 10; ++turn) {
    ship.CancelMove();
    Ai().MoveWarships();
    EXPECT_LE(sf::Vec2::Distance(ship.TargetPosition(), threatened.Object().Position().XY()), 180.5f);
  }
}

TEST_F(AlienFleetTest, APlayerWarshipInRangeKeepsTheShipStanding) {
  // Gives the ship somewhere to go, so that standing still is a decision and not a lack of
  // targets.
  AlienPlanet("Other", {2000, 0});
  Warship &ship = AlienWarship(WarshipType::Fighter, {0, 0});
  // 290 is just inside a fighter's range of 300.
  AddWarship(Owner::Player, WarshipType::Fighter, {290, 0});
  Ai().MoveWarships();
  EXPECT_TRUE(ship.IsArrived());
}

TEST_F(AlienFleetTest, ADamagedShipRetreatsToTheNearestBaseWhileAnotherPlanetIsReachable) {
  Planet &base = Base("Base", {0, 0});
  Warship &ship = AlienWarship(WarshipType::Fighter, {50, 0});
  // Health below the full 100 is what turns patrol into retreat here.
  ship.SetHealth(60);
  // Inside the base planet and nothing else to go to: it stands and is repaired.
  Ai().MoveWarships();
  EXPECT_TRUE(ship.IsArrived());

  // Now the ship gets an order, though the spot it is sent to lies by the base and not by this
  // planet.
  AlienPlanet("Other", {3000, 0});
  Ai().MoveWarships();
  EXPECT_FALSE(ship.IsArrived());
  EXPECT_LE(sf::Vec2::Distance(ship.TargetPosition(), base.Object().Position().XY()), 180.5f);
}

// --- The end of turn.

TEST_F(AlienFleetTest, AShipRemovedDuringTheAttackPauseNeitherAttacksNorLingers) {
  AddPlanet("Home", {3000, 0}, Owner::Player);
  // Lies 200 from each of the two destroyers, so both have it in range and the doomed one would
  // fire if it were still there.
  Warship &prey = AddWarship(Owner::Player, WarshipType::Fighter, {0, 200});
  Warship &first = AlienWarship(WarshipType::Destroyer, {0, 0});
  Warship &doomed = AlienWarship(WarshipType::Destroyer, {0, 400});
  // Puts both ships on a mission, so that the removal has to reach the mission's list as well as
  // the fleet's.
  Ai().Init(Ai().WarshipModeThreshold(), {}, nullptr, {}, 10, 7, 10, 0.5f, 1.0f, galaxy->FindPlanet("Home"),
            {&first, &doomed});
  // Far out of range of everyone, so it takes no part in the fight until the test makes it attack.
  Warship &killer = AddWarship(Owner::Player, WarshipType::Destroyer, {5000, 5000});
  backend.RunFrames(1);
  galaxy->ForceTurnEnd();

  EndTurn();
  // The first alien ship has fired; while the sequence waits, the doomed ship is destroyed.
  backend.Advance(0.1f);
  // Taken after the first shot; any later drop would mean that the doomed ship had fired.
  const int preyHealth = prey.Health();
  EXPECT_LT(preyHealth, 100);
  // With 1 health left, a single hit is enough.
  doomed.SetHealth(1);
  galaxy->Attack(killer.AttackWarship(), killer, doomed, killer.Object(), doomed.Object(), false);
  // At most 40 steps of 0.25, so a sequence that hangs on the removed ship fails the check below
  // instead of looping forever.
  for (int step = 0; step < 40 && galaxy->IsUIBlocked(); ++step) {
    backend.Advance(0.25f);
  }
  EXPECT_FALSE(galaxy->IsUIBlocked());
  EXPECT_EQ(prey.Health(), preyHealth);
  EXPECT_EQ(Ai().Warships(), std::vector<Warship *>{&first});
  EXPECT_EQ(Ai().AttackMissionWarships(), std::vector<Warship *>{&first});
  // The turn has passed on to the next one, so the removal did not break off the sequence.
  EXPECT_EQ(galaxy->TurnCount(), 2);
}

} // namespace
