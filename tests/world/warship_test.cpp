// Warship rules: names, the damage formula, attacks, healing, levels, the collision-avoiding turn
// step and the placement of new ships around a planet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "platform/drawing.h"
#include "platform/headless/headless_backend.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "world/warship.h"
#include "world/warships_manager.h"

namespace {

// The side letter is P for the player and A for any other owner: Owner::None gives FighterA_1. The
// two cases without a known type, None and 9, fall back to the plain word Warship, with no side
// letter at all, even when the player owns the ship.
TEST(WarshipNames, MakeNameUsesTheSidePrefixAndNumber) {
  struct Case {
    WarshipType type;
    Owner owner;
    int number;
    const char *expected;
  };
  const Case cases[] = {
      {WarshipType::Destroyer, Owner::Player, 3, "DestroyerP_3"},
      {WarshipType::Bomber, Owner::Alien, 12, "BomberA_12"},
      {WarshipType::Fighter, Owner::None, 1, "FighterA_1"},
      {WarshipType::AssaultShip, Owner::Player, 0, "AssaultShipP_0"},
      {WarshipType::SupportShip, Owner::Alien, 7, "SupportShipA_7"},
      {WarshipType::None, Owner::Player, 1, "Warship_1"},
      {static_cast<WarshipType>(9), Owner::Alien, 2, "Warship_2"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Warship::MakeName(c.type, c.owner, c.number), c.expected);
  }
}

TEST(WarshipNames, TypeToStringAndAvailability) {
  EXPECT_EQ(Warship::TypeToString(WarshipType::AssaultShip), "assault ship");
  EXPECT_EQ(Warship::TypeToString(WarshipType::SupportShip), "support ship");
  EXPECT_EQ(Warship::TypeToString(WarshipType::None), "");
  // A value outside the enum must give the same result as None instead of reading past a name
  // table.
  EXPECT_EQ(Warship::TypeToString(static_cast<WarshipType>(-1)), "");

  // The second argument works as a threshold: a bomber is refused at 2 and allowed at 3, while
  // destroyers and fighters are allowed from 0.
  EXPECT_FALSE(Warship::IsTypeAvailable(WarshipType::Bomber, 2));
  EXPECT_TRUE(Warship::IsTypeAvailable(WarshipType::Bomber, 3));
  EXPECT_FALSE(Warship::IsTypeAvailable(WarshipType::SupportShip, 2));
  EXPECT_TRUE(Warship::IsTypeAvailable(WarshipType::Destroyer, 0));
  EXPECT_TRUE(Warship::IsTypeAvailable(WarshipType::Fighter, 0));
}

// The expected numbers fit 30 * e^(0.06 * (attack - defense)) * factor. For 32 against 25 that is
// 30 * e^0.42 = 45.66, so a factor of 0.9 gives 41.09, rounded to 41, and 1.1 gives 50.2, rounded
// to 50. Only the difference counts, so equal sides deal 30 before the factor. A product half-way
// between two integers goes to the even one: 28.5 becomes 28, but 45.5 becomes 46.
TEST(WarshipDamage, FormulaWithAGivenFactorRoundsHalvesToEven) {
  struct Case {
    int attack;
    int defense;
    float factor;
    int expected;
  };
  const Case cases[] = {
      {22, 22, 0.9f, 27},
      {22, 22, 1.0f, 30},
      {22, 22, 1.1f, 33},
      {32, 25, 0.9f, 41}, // a bomber against an undefended default planet
      {32, 25, 1.1f, 50},
      // Products that are exactly half-way in 32-bit floats.
      {22, 22, 0.949999988f, 28},  // 28.5
      {15, 22, 0.938542962f, 18},  // 18.5
      {29, 22, 0.996520996f, 46},  // 45.5
      {30, 22, 0.917861998f, 44},  // 44.5
      {23, 22, 1.05163693f, 34},   // 33.5
      {0, 67, 0.9f, 0},            // far below the defence: nothing
      {0, 60, 1.1f, 1},
      {-500, 500, 1.0f, 0},        // never negative
      {1000, 0, 1.1f, 1000000},    // overwhelming: held far beyond any health, no overflow
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Warship::ComputeDamage(c.attack, c.defense, c.factor), c.expected)
        << c.attack << " vs " << c.defense << " at " << c.factor;
  }
}

// The overload without a factor draws one itself. The sets are sorted, so begin and rbegin are the
// smallest and largest damage seen, and both ends have to turn up. With equal sides, 27 needs a
// factor below 27.5 / 30, about 0.917, which is why many draws are made. The fixed seed keeps the
// outcome the same from run to run.
TEST(WarshipDamage, RandomFactorKeepsTheDamageInItsRange) {
  sf::Random::Seed(7);
  std::set<int> equal;
  std::set<int> bomber;
  for (int i = 0; i < 2000; ++i) {
    equal.insert(Warship::ComputeDamage(22, 22));
    bomber.insert(Warship::ComputeDamage(32, 25));
  }
  EXPECT_EQ(*equal.begin(), 27);
  EXPECT_EQ(*equal.rbegin(), 33);
  EXPECT_EQ(*bomber.begin(), 41);
  EXPECT_EQ(*bomber.rbegin(), 50);
}

class WarshipTest : public testing::Test {
protected:
  WarshipTest() : root(sf::Scene::CreateRoot("Warships")), manager(root.Add<WarshipsManager>()) {}

  // SetPosition also moves the way point, which is what other ships test their candidates against,
  // so a ship made here blocks its spot at once without having taken a step.
  Warship &Make(const WarshipType type, const Owner owner, const sf::Vec2 position) {
    Warship &ship = manager.CreateWarship(owner, type, "");
    ship.SetPosition(position);
    return ship;
  }

  // Members are initialized in the order they are declared, so the backend exists before
  // CreateRoot runs and is destroyed after the other members. The manager is added to root and
  // must therefore stay below it.
  sf::HeadlessBackend backend;
  sf::SceneObject &root;
  WarshipsManager &manager;
};

TEST_F(WarshipTest, InitializeTakesTheTypeTables) {
  const Warship &bomber = Make(WarshipType::Bomber, Owner::Player, {});
  EXPECT_EQ(bomber.Speed(), 200.0f);
  EXPECT_EQ(bomber.Range(), 300.0f);
  EXPECT_EQ(bomber.ObserveRange(), 400.0f);
  EXPECT_EQ(bomber.AttackWarship(), 16);
  EXPECT_EQ(bomber.AttackPlanet(), 32);
  EXPECT_EQ(bomber.Health(), 100);
  EXPECT_EQ(bomber.Level(), 0);
  EXPECT_FALSE(bomber.TurnEnded());
  // A new ship has no target ahead of it, so it counts as arrived until SetTargetPosition gives it
  // one.
  EXPECT_TRUE(bomber.IsArrived());

  const Warship &support = Make(WarshipType::SupportShip, Owner::Alien, {500.0f, 0.0f});
  EXPECT_EQ(support.Speed(), 300.0f);
  EXPECT_EQ(support.Range(), 400.0f);
  EXPECT_EQ(support.Owner(), Owner::Alien);
  // Cost and SupplyUse are static tables with one entry per type, so ToIndex has to turn the enum
  // into the array index.
  EXPECT_EQ(Warship::Cost[ToIndex(WarshipType::Destroyer)].Get(ResourceType::Tritanium), 30);
  EXPECT_EQ(Warship::SupplyUse[ToIndex(WarshipType::SupportShip)], 5);
}

// A ship defends with one of its own attack values, and the flag chooses which. False picks the
// value set by SetAttackWarship, here 200, and true picks the other one, still 10.
TEST_F(WarshipTest, AttackedDefendsWithTheValueForTheAttackerKind) {
  // Both defences of a fighter are 10; raise one to tell them apart.
  Warship &fighter = Make(WarshipType::Fighter, Owner::Player, {});
  fighter.SetAttackWarship(200);
  sf::Random::Seed(3);
  EXPECT_FALSE(fighter.Attacked(15, true)); // against 10: 36 to 44
  EXPECT_GE(fighter.Health(), 100 - 44);
  EXPECT_LE(fighter.Health(), 100 - 36);

  const int before = fighter.Health();
  EXPECT_FALSE(fighter.Attacked(15, false)); // against 200: nothing
  EXPECT_EQ(fighter.Health(), before);

  // Attacked returns true when the hit uses up the health. An attack of 40 against 10 deals well
  // over 100, so 5 health would go far below zero if it were not held at 0.
  fighter.SetHealth(5);
  EXPECT_TRUE(fighter.Attacked(40, true));
  EXPECT_EQ(fighter.Health(), 0);
}

// The result tells whether the ship is now at full health, not whether anything was repaired: 85 +
// 10 = 95 returns false, and 95 + 10 = 105 is held at 100 and returns true.
TEST_F(WarshipTest, RepairedStopsAtFullHealth) {
  Warship &ship = Make(WarshipType::Destroyer, Owner::Player, {});
  ship.SetHealth(85);
  EXPECT_FALSE(ship.Repaired(10));
  EXPECT_EQ(ship.Health(), 95);
  EXPECT_TRUE(ship.Repaired(10));
  EXPECT_EQ(ship.Health(), 100);
}

TEST_F(WarshipTest, LevelUpRaisesBothAttacksUpToTheMaximum) {
  Warship &ship = Make(WarshipType::Destroyer, Owner::Player, {});
  for (int i = 1; i <= Warship::MaxLevel; ++i) {
    EXPECT_TRUE(ship.LevelUp());
    // There is no badge for level 0, so level i uses entry i - 1 of the sprites.
    EXPECT_EQ(ship.Object().Find("Level")->Get<sf::Sprite>()->picture, manager.levelSprites[static_cast<size_t>(i - 1)]);
  }
  // At the maximum the call is refused, and the level and both attacks must stay as the fifth
  // raise left them.
  EXPECT_FALSE(ship.LevelUp());
  EXPECT_EQ(ship.Level(), 5);
  EXPECT_EQ(ship.AttackWarship(), 27);
  EXPECT_EQ(ship.AttackPlanet(), 27);
}

TEST_F(WarshipTest, WeaponFollowsTheShipType) {
  EXPECT_EQ(Warship::GetWeaponType(Make(WarshipType::Destroyer, Owner::Player, {})), WeaponType::Laser);
  EXPECT_EQ(Warship::GetWeaponType(Make(WarshipType::Bomber, Owner::Player, {0, 200})), WeaponType::Bomb);
  EXPECT_EQ(Warship::GetWeaponType(Make(WarshipType::Fighter, Owner::Alien, {0, 400})), WeaponType::Shot);
  EXPECT_EQ(Warship::GetWeaponType(Make(WarshipType::SupportShip, Owner::Alien, {0, 600})), WeaponType::Shot);
}

// The angle is in radians from the positive x axis, counter-clockwise. The result is an offset
// from the ship, so it fits a heading along +x from the origin; other headings must be turned to
// match.
sf::Vec2 Turned(const float distance, const float angle) {
  return {distance * std::cos(angle), distance * std::sin(angle)};
}

// A candidate is taken when another ship's way point is less than 100 away. Full length comes
// first, then shorter ones, and at each length straight ahead is tried before left and right. The
// turn is 100 / length radians: 0.5 at 200, 2/3 at 150. At 300 the first turn, 1/3, lands only
// 99.5 from a blocker straight ahead, so the assault ship needs the second, 2/3.
TEST_F(WarshipTest, StepTriesShorterAndTurnedCandidatesInOrder) {
  struct Case {
    const char *what;
    WarshipType type;
    Owner owner;
    sf::Vec2 target;
    std::vector<sf::Vec2> blockers;
    sf::Vec2 expected;
  };
  // With blockers at (200, 60) and (200, -60), the points at lengths 200 and 150 are all closer
  // than 100 to one of them, while (100, 0) is about 117 from both and is chosen. When nothing is
  // free, a player ship keeps its position as way point, but an alien ship takes the straight step
  // anyway.
  const Case cases[] = {
      {"free way", WarshipType::Fighter, Owner::Player, {500, 0}, {}, {200, 0}},
      {"left before right", WarshipType::Fighter, Owner::Player, {500, 0}, {{200, -60}}, Turned(200, 0.5f)},
      {"right when left is taken", WarshipType::Fighter, Owner::Player, {500, 0}, {{200, 60}}, Turned(200, -0.5f)},
      {"shorter when 200 is taken", WarshipType::Fighter, Owner::Player, {500, 0}, {{200, 60}, {200, -60}}, {100, 0}},
      {"assault ship turns up to 2/3", WarshipType::AssaultShip, Owner::Player, {1000, 0}, {{300, 0}},
       Turned(300, 2.0f / 3.0f)},
      {"target within one step", WarshipType::Fighter, Owner::Player, {150, 30}, {}, {150, 30}},
      {"blocked player ship stays", WarshipType::Fighter, Owner::Player, {500, 0}, {{150, 0}}, {0, 0}},
      {"short step has one candidate", WarshipType::Fighter, Owner::Player, {30, 0}, {{30, 99}}, {0, 0}},
      {"blocked alien ship goes straight", WarshipType::Fighter, Owner::Alien, {500, 0}, {{150, 0}}, {200, 0}},
      {"blocked alien ship lands on a near target", WarshipType::Fighter, Owner::Alien, {30, 0}, {{30, 99}},
       {30, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    for (sf::SceneObject *child : root.Children()) {
      // Ships of the previous case would still occupy their way points. Removal has to be
      // immediate because no frame runs between the cases.
      sf::Scene::DestroyImmediate(child);
    }
    for (const sf::Vec2 blocker : c.blockers) {
      Make(WarshipType::Fighter, Owner::Alien, blocker);
    }
    Warship &ship = Make(c.type, c.owner, {0, 0});
    ship.SetTargetPosition(c.target);
    // A blocked ship also returns true and counts as moving: its step simply ends where it began.
    ASSERT_TRUE(ship.MoveOneStep());
    EXPECT_NEAR(ship.wayPoint.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(ship.wayPoint.y, c.expected.y, 1e-3f);
    EXPECT_TRUE(ship.isMoving);
  }
}

// The blocker at (150, 0) is closer than 100 to each candidate, so the step has no length and ends
// almost at once. The last argument of onArrive tells whether the target itself was reached; here
// it is false, because 500 units still lie ahead.
TEST_F(WarshipTest, BlockedPlayerShipReportsTheTargetStillAhead) {
  Make(WarshipType::Fighter, Owner::Alien, {150, 0});
  Warship &ship = Make(WarshipType::Fighter, Owner::Player, {0, 0});
  ship.SetTargetPosition({500, 0});
  std::vector<bool> arrivals;
  ship.onArrive.Subscribe(this, "record", [&](Movable *, sf::Vec2, const bool arrived) { arrivals.push_back(arrived); });
  ASSERT_TRUE(ship.MoveOneStep());
  backend.Advance(0.1f);

  EXPECT_EQ(arrivals, std::vector<bool>{false});
  EXPECT_EQ(ship.Object().Position().XY(), (sf::Vec2{0, 0}));
  EXPECT_FALSE(ship.IsArrived());
}

TEST_F(WarshipTest, ShipsThatStepFirstClaimTheirSpots) {
  Warship &first = Make(WarshipType::Fighter, Owner::Player, {0, 0});
  Warship &second = Make(WarshipType::Fighter, Owner::Player, {400, 0});
  first.SetTargetPosition({200, 0});
  second.SetTargetPosition({200, 0});

  first.MoveOneStep();
  // The order of these two calls decides who gets the spot. At length 200 even the turned
  // candidates fail, since they land 2 * 200 * sin(0.25) = 98.96 from the claimed point, just
  // under the limit of 100.
  second.MoveOneStep();
  EXPECT_EQ(first.wayPoint, (sf::Vec2{200, 0}));
  // The spot ahead is now the first ship's way point; the first free candidate is at 150, turned
  // counter-clockwise from its heading.
  const sf::Vec2 expected = sf::Vec2{400, 0} + Turned(150, 2.0f / 3.0f) * -1.0f;
  EXPECT_NEAR(second.wayPoint.x, expected.x, 1e-3f);
  EXPECT_NEAR(second.wayPoint.y, expected.y, 1e-3f);
}

// The way point index is only a faster lookup and must not change a decision, so both runs are
// compared for exact equality, without a tolerance.
TEST_F(WarshipTest, IndexedStepsMatchAScanOverEveryShip) {
  sf::Random::Seed(5);
  struct Start {
    Warship *ship;
    sf::Vec2 position;
    sf::Vec2 target;
  };
  std::vector<Start> starts;
  // The ships share a square of 1200 by 1200, about 9600 square units each, so many are closer
  // than 100 to a neighbour. Types and owners are mixed because step length and the behaviour when
  // blocked depend on them.
  for (int i = 0; i < 150; ++i) {
    const Owner owner = i % 3 == 0 ? Owner::Alien : Owner::Player;
    const WarshipType type = i % 2 == 0 ? WarshipType::Fighter : WarshipType::AssaultShip;
    // Braced initializers are evaluated from left to right, so x is drawn before y and the seed
    // gives the same layout each time.
    const sf::Vec2 position{sf::Random::Range(-600.0f, 600.0f), sf::Random::Range(-600.0f, 600.0f)};
    const sf::Vec2 target{sf::Random::Range(-2000.0f, 2000.0f), sf::Random::Range(-2000.0f, 2000.0f)};
    starts.push_back({&Make(type, owner, position), position, target});
  }
  const auto stepAll = [&](const bool indexed) {
    manager.useWayPointIndex = indexed;
    // Every ship goes back to its start before the first one steps. In a single loop, early ships
    // of the second run would still meet way points left by the first.
    for (const Start &s : starts) {
      s.ship->SetPosition(s.position);
    }
    std::vector<sf::Vec2> wayPoints;
    for (const Start &s : starts) {
      s.ship->SetTargetPosition(s.target);
      s.ship->MoveOneStep();
      wayPoints.push_back(s.ship->wayPoint);
    }
    return wayPoints;
  };
  const std::vector<sf::Vec2> scanned = stepAll(false);
  const std::vector<sf::Vec2> indexed = stepAll(true);
  EXPECT_EQ(indexed, scanned);
  // The cluster is crowded enough that some ships had to turn, shorten or stay.
  int deviated = 0;
  for (size_t i = 0; i < starts.size(); ++i) {
    // This is where an unhindered full step would end. Blocked alien ships that go straight on are
    // not counted as deviating.
    const sf::Vec2 straight = starts[i].position + (starts[i].target - starts[i].position).Normalized() * starts[i].ship->Speed();
    deviated += sf::Vec2::Distance(straight, scanned[i]) > 1.0f ? 1 : 0;
  }
  EXPECT_GT(deviated, 10);
}

TEST_F(WarshipTest, RemovedShipFreesItsSpot) {
  Warship &ship = Make(WarshipType::Fighter, Owner::Player, {0, 0});
  const Warship &other = Make(WarshipType::Fighter, Owner::Player, {1000, 0});
  ASSERT_TRUE(other.IsOccupied({50, 0}));
  sf::Scene::Destroy(&ship.Object());
  // Destroy takes effect with the next frame, so one has to run before the spot can be free.
  backend.RunFrames(1);
  EXPECT_FALSE(other.IsOccupied({50, 0}));
}

// The limit of 100 is exclusive: 99.9 away is occupied and exactly 100 is free, so ships may stand
// exactly 100 apart.
TEST_F(WarshipTest, StandingAndCancelledShipsOccupyTheirPositions) {
  Warship &ship = Make(WarshipType::Fighter, Owner::Player, {0, 0});
  const Warship &other = Make(WarshipType::Fighter, Owner::Player, {1000, 0});
  EXPECT_TRUE(other.IsOccupied({99.9f, 0}));
  EXPECT_FALSE(other.IsOccupied({100, 0}));
  EXPECT_FALSE(ship.IsOccupied({0, 0})); // its own way point does not count

  ship.SetTargetPosition({1000, 500});
  ship.MoveOneStep();
  backend.Advance(0.3f);
  // Cancelling makes the current position both the target and the way point. If the old way point
  // stayed, the ship would block a spot it never reached and leave the one it stands on open.
  ship.CancelMove();
  const sf::Vec2 stopped = ship.Object().Position().XY();
  EXPECT_TRUE(ship.IsArrived());
  EXPECT_FALSE(ship.isMoving);
  EXPECT_EQ(ship.TargetPosition(), stopped);
  EXPECT_TRUE(other.IsOccupied(stopped + sf::Vec2{0, 99}));
  backend.Advance(1.0f);
  EXPECT_EQ(ship.Object().Position().XY(), stopped);
  EXPECT_FALSE(ship.MoveOneStep());
}

TEST_F(WarshipTest, RotateFacesTheSpriteNotTheShip) {
  Warship &ship = Make(WarshipType::Fighter, Owner::Player, {100, 100});
  // Rotate takes a point to face, not an angle. From (100, 100), the point (100, 300) lies along
  // +y, hence 90 degrees. Only the Sprite child turns, so the object and its other children keep
  // their orientation.
  ship.Rotate({100, 300});
  EXPECT_NEAR(ship.Object().Find("Sprite")->LocalRotation(), 90.0f, 1e-3f);
  EXPECT_EQ(ship.Object().LocalRotation(), 0.0f);
  ship.Rotate({0, 100});
  EXPECT_NEAR(ship.Object().Find("Sprite")->LocalRotation(), 180.0f, 1e-3f);
}

// Rings start at the given radius and grow by 80. On a circle of radius 100, points 100 apart are
// 60 degrees apart, so at most six ships fit there and the rest of the 14 must move outward.
TEST_F(WarshipTest, NewShipsTakeFreeSpotsOnTheRings) {
  sf::Random::Seed(11);
  const sf::Vec2 pivot{1000, -500};
  const std::vector<float> rings{100, 180, 260, 340};
  std::vector<Warship *> ships;
  for (int i = 0; i < 14; ++i) {
    Warship &ship = manager.CreateWarship(Owner::Player, WarshipType::Fighter, "");
    ship.SetInitPosition(pivot, 100.0f);
    ships.push_back(&ship);
  }
  EXPECT_NEAR(sf::Vec2::Distance(ships[0]->wayPoint, pivot), 100.0f, 1e-3f);
  for (size_t i = 0; i < ships.size(); ++i) {
    const sf::Vec2 position = ships[i]->Object().Position().XY();
    // The way point has to be set together with the position, or the next new ship would not see
    // this spot as taken.
    EXPECT_EQ(ships[i]->wayPoint, position);
    const float radius = sf::Vec2::Distance(position, pivot);
    const bool onRing = std::any_of(rings.begin(), rings.end(), [radius](float r) { return std::abs(r - radius) < 1e-2f; });
    EXPECT_TRUE(onRing) << i << " at " << radius;
    // Faces outward.
    const sf::Vec2 out = (position - pivot).Normalized();
    EXPECT_NEAR(ships[i]->Object().Find("Sprite")->LocalRotation(), std::atan2(out.y, out.x) * 57.29578f, 1e-2f);
    for (size_t j = 0; j < i; ++j) {
      EXPECT_GE(sf::Vec2::Distance(position, ships[j]->wayPoint), 100.0f) << i << " and " << j;
    }
  }
}

TEST_F(WarshipTest, NewShipGoesFurtherOutWhenTheRingsAreFull) {
  // A grid of 90 leaves no point of the rings 100 away from every ship.
  for (int x = -5; x <= 5; ++x) {
    for (int y = -5; y <= 5; ++y) {
      Make(WarshipType::Fighter, Owner::Alien, {90.0f * static_cast<float>(x), 90.0f * static_cast<float>(y)});
    }
  }
  Warship &ship = manager.CreateWarship(Owner::Player, WarshipType::Fighter, "");
  // No point inside the grid is further than half a cell diagonal, 63.6, from a ship, so each ring
  // spot is taken. The ship is still placed, at distance 300, which also lies inside the grid:
  // this last resort accepts an occupied spot.
  ship.SetInitPosition({0, 0}, 100.0f);
  const sf::Vec2 position = ship.Object().Position().XY();
  EXPECT_NEAR(position.Length(), 300.0f, 1e-3f);
  EXPECT_NEAR(ship.Object().Find("Sprite")->LocalRotation(), std::atan2(position.y, position.x) * 57.29578f, 1e-2f);
}

} // namespace
