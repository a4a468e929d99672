// Hazards and the warp destination: the objects' make-up and what black holes and asteroid belts
// do to probes and warships at the end of their steps.
#include <gtest/gtest.h>

#include <vector>

#include "galaxy/galaxy_manager.h"
#include "platform/animation.h"
#include "platform/drawing.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "presentation/drawing_helper.h"
#include "support/numbered_name.h"
#include "world/asteroid.h"
#include "world/black_hole.h"
#include "world/map_galaxy_fixture.h"
#include "world/planet.h"
#include "world/space_probe.h"
#include "world/warp_destination.h"
#include "world/warship.h"

namespace {

class HazardsTest : public MapGalaxyFixture {
protected:
  SpaceProbe &Launch(Planet &planet, const sf::Vec2 touched, const Owner owner) {
    SpaceProbe &probe = *galaxy->CreateSpaceProbe(planet, owner);
    planet.LaunchSpaceProbe(&probe);
    probe.SetTargetPosition(touched);
    return probe;
  }

  // One turn of movement for probes and warships with their hazard checks, the glide, and time
  // for any explosion to play out.
  void MoveTurn() {
    galaxy->MoveSpaceProbes();
    galaxy->MoveWarships();
    backend.Advance(4.0f);
  }
};

TEST_F(HazardsTest, BeltsAndBlackHolesAreMadeAtTheirScale) {
  const sf::SceneObject &belt = Asteroid::Create(*galaxy->asteroids, {120, -40}, 30.0f, "asteroid/1");
  EXPECT_EQ(belt.Name(), "Asteroid");
  EXPECT_EQ(belt.Position(), (sf::Vec3{120, -40, 0}));
  EXPECT_FLOAT_EQ(belt.LocalScale().x, Asteroid::Size);
  EXPECT_FLOAT_EQ(belt.Rotation(), 30.0f);
  EXPECT_EQ(belt.Get<sf::Sprite>()->picture, "asteroid/1");

  const sf::SceneObject &hole = BlackHole::Create(*galaxy->blackHoles, {-500, 700}, galaxy->animSpaceProbe);
  EXPECT_EQ(hole.Name(), "BlackHole");
  EXPECT_EQ(hole.Position(), (sf::Vec3{-500, 700, 0}));
  EXPECT_FLOAT_EQ(hole.LocalScale().x, 200.0f);
  EXPECT_EQ(hole.Get<sf::Sprite>()->tint, BlackHole::OverlayColor);
  EXPECT_EQ(hole.Get<sf::Animator>()->AnimationSetName(), galaxy->animSpaceProbe);
  // Its range circle in its own units.
  EXPECT_FLOAT_EQ(BlackHole::LocalRadius(), 1.5f);
  EXPECT_FLOAT_EQ(BlackHole::LocalRadius() * hole.LocalScale().x, BlackHole::Range);
}

TEST_F(HazardsTest, CreateOrMoveKeepsASingleMarker) {
  WarpDestination &warp = *galaxy->warpDestination->Get<WarpDestination>();
  const sf::SceneObject &first = warp.CreateOrMove({100, 200});
  const sf::SceneObject &second = warp.CreateOrMove({-300, 50});
  EXPECT_EQ(&first, &second);
  int markers = 0;
  for (const sf::SceneObject *child : galaxy->warpDestination->Children()) {
    markers += child->Name() == "WarpDestination" ? 1 : 0;
  }
  EXPECT_EQ(markers, 1);
  EXPECT_EQ(second.Position().XY(), (sf::Vec2{-300, 50}));
  EXPECT_FLOAT_EQ(second.LocalScale().x, WarpDestination::Size);
  EXPECT_NE(second.Find("Circle"), nullptr);

  // Removed with the warp station, a new one is made at the next set-up.
  galaxy->DestoryWarpStation();
  const sf::SceneObject &third = warp.CreateOrMove({10, 10});
  EXPECT_NE(&third, &second);
  backend.RunFrames(1);
  EXPECT_EQ(galaxy->warpDestination->Find("WarpDestination"), &third);
}

TEST_F(HazardsTest, ABlackHoleDestroysWhateverEndsAStepWithinItsRange) {
  struct Case {
    Owner owner;
    bool probe;
    float endDistance;
    bool destroyed;
  };
  const Case cases[] = {
      {Owner::Player, true, 290.0f, true},  {Owner::Alien, true, 300.0f, true},  {Owner::Player, true, 310.0f, false},
      {Owner::Player, false, 250.0f, true}, {Owner::Alien, false, 250.0f, true}, {Owner::Alien, false, 320.0f, false},
  };
  BlackHole::Create(*galaxy->blackHoles, {0, 0}, "").SetActive(false);
  int index = 0;
  for (const Case &c : cases) {
    hud->ClearMessage(MessageID::Empty, false);
    // Each mover ends its one step c.endDistance to the right of the black hole.
    const sf::Vec2 end{c.endDistance, 0};
    sf::ObjectRef mover;
    Planet *planet = nullptr;
    if (c.probe) {
      planet = &AddPlanet(NumberedName("P", index++), {c.endDistance, -300}, c.owner);
      mover = &Launch(*planet, end, c.owner).Object();
    } else {
      Warship &ship = AddWarship(c.owner, WarshipType::AssaultShip, {c.endDistance, -300});
      ship.SetTargetPosition(end);
      mover = &ship.Object();
    }
    MoveTurn();
    EXPECT_EQ(!mover, c.destroyed) << "case " << &c - cases;
    EXPECT_EQ(hud->MessageText() == "Spacecraft was destroyed by black hole", c.destroyed) << "case " << &c - cases;
    if (planet != nullptr && c.destroyed) {
      EXPECT_EQ(planet->GetCommandCenter().Probe(), nullptr);
    }
    if (mover) {
      sf::Scene::DestroyImmediate(mover.Get());
    }
  }
}

TEST_F(HazardsTest, DiscoveringABeltOrABlackHoleSaysWhatItDoesToTheFinder) {
  enum class Found { Belt, BlackHole, Both };
  struct Case {
    Owner owner;
    bool probe;
    Found found;
    const char *message; // empty: nothing said
  };
  const char *const beltToWarship = "Warship will be damaged if it goes through asteroid belt";
  const char *const beltToProbe = "Space probe can be destroyed by damage from asteroid";
  const char *const blackHole = "Spacecraft will be destroyed if it approaches to black hole";
  const Case cases[] = {
      {Owner::Player, false, Found::Belt, beltToWarship},
      {Owner::Player, true, Found::Belt, beltToProbe},
      {Owner::Player, false, Found::BlackHole, blackHole},
      {Owner::Player, true, Found::BlackHole, blackHole},
      // Belts come before black holes, each object with its own message.
      {Owner::Player, false, Found::Both, blackHole},
      {Owner::Alien, false, Found::Belt, ""},
      {Owner::Alien, true, Found::BlackHole, ""},
  };
  int index = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(&c - cases);
    hud->ClearMessage(MessageID::Empty, false);
    // A step from (0, y) to (300, y); the hidden object lies beside its middle, within sight but
    // out of reach of the belt's strike and the black hole's pull.
    const float y = -3000.0f + 900.0f * static_cast<float>(index);
    std::vector<sf::ObjectRef> hazards;
    if (c.found != Found::BlackHole) {
      hazards.emplace_back(&Asteroid::Create(*galaxy->asteroids, {150, y + 340}, 0.0f, ""));
    }
    if (c.found != Found::Belt) {
      hazards.emplace_back(&BlackHole::Create(*galaxy->blackHoles, {150, y - 340}, ""));
    }
    for (const sf::ObjectRef &hazard : hazards) {
      hazard.Get()->SetActive(false);
    }
    sf::ObjectRef mover;
    if (c.probe) {
      mover = &Launch(AddPlanet(NumberedName("P", index), {0, y}, c.owner), {300, y}, c.owner).Object();
    } else {
      Warship &ship = AddWarship(c.owner, WarshipType::AssaultShip, {0, y});
      ship.SetTargetPosition({300, y});
      mover = &ship.Object();
    }
    MoveTurn();
    ASSERT_TRUE(mover) << "struck by what it found";
    EXPECT_EQ(hud->MessageText(), c.message);
    for (const sf::ObjectRef &hazard : hazards) {
      EXPECT_EQ(hazard.Get()->ActiveSelf(), c.owner == Owner::Player);
      sf::Scene::DestroyImmediate(hazard.Get());
    }
    sf::Scene::DestroyImmediate(mover.Get());
    ++index;
  }
}

TEST_F(HazardsTest, OnlyThePlayerIsToldOfAProbeLostToABelt) {
  Asteroid::Create(*galaxy->asteroids, {0, 150}, 0.0f, "");
  int index = 0;
  for (const Owner owner : {Owner::Player, Owner::Alien}) {
    hud->ClearMessage(MessageID::Empty, false);
    Planet &start = AddPlanet(NumberedName("P", index++), {0, 0}, owner);
    const sf::ObjectRef probe(&Launch(start, {0, 300}, owner).Object());
    // A first draw that loses the belt's 50 % roll.
    uint32_t seed = 1;
    sf::Random::Seed(seed);
    while (sf::Random::Value() > Asteroid::SpaceProbeDestroyChance) {
      sf::Random::Seed(++seed);
    }
    sf::Random::Seed(seed);
    MoveTurn();
    EXPECT_FALSE(probe) << "the belt lets the probe through";
    EXPECT_EQ(hud->MessageText(), owner == Owner::Player ? "Space probe was destroyed by asteroid" : "");
  }
}

TEST_F(HazardsTest, AProbeCrossingTwoBeltsSurvivesAQuarterOfTheTime) {
  Asteroid::Create(*galaxy->asteroids, {0, 100}, 0.0f, "").SetActive(false);
  Asteroid::Create(*galaxy->asteroids, {0, 200}, 0.0f, "").SetActive(false);
  Planet &home = AddPlanet("Home", {0, 0}, Owner::Player);
  sf::Random::Seed(20240611u);
  constexpr int Trials = 400;
  int survivors = 0;
  for (int trial = 0; trial < Trials; ++trial) {
    SpaceProbe &probe = Launch(home, {0, 300}, Owner::Player);
    galaxy->MoveSpaceProbes();
    // The step takes a second; a lost roll starts the probe's explosion at its end.
    backend.Advance(1.1f);
    survivors += probe.Object().Find("Explosion") == nullptr ? 1 : 0;
    sf::Scene::DestroyImmediate(&probe.Object());
  }
  // 0.5 x 0.5; a wide band around 100 of 400.
  EXPECT_GT(survivors, 70);
  EXPECT_LT(survivors, 130);
}

TEST_F(HazardsTest, AWarshipIsStruckByOneBeltPerStepAsByAPlanet) {
  Asteroid::Create(*galaxy->asteroids, {0, 100}, 0.0f, "").SetActive(false);
  Asteroid::Create(*galaxy->asteroids, {0, 250}, 0.0f, "").SetActive(false);
  Warship &ship = AddWarship(Owner::Player, WarshipType::AssaultShip, {0, 0});
  // A twin hit by one attack of 15 defended as a planet attack, with the same random draw.
  Warship &twin = AddWarship(Owner::Player, WarshipType::AssaultShip, {2000, 2000});
  ship.SetTargetPosition({0, 300});
  ASSERT_TRUE(ship.MoveOneStep());
  ship.onArrive.SubscribeOnce(galaxy, &GalaxyManager::AsteroidAttackWarship);
  sf::Random::Seed(7u);
  backend.Advance(1.5f);
  sf::Random::Seed(7u);
  twin.Attacked(Asteroid::Attack, true);
  EXPECT_LT(ship.Health(), 100);
  EXPECT_EQ(ship.Health(), twin.Health());
  EXPECT_EQ(hud->MessageText(), "Warship was damaged by asteroid");
}

// The belts a step is tested against are those where the belts are now: one made or moved onto
// the way after earlier steps were tested still strikes.
TEST_F(HazardsTest, ABeltMadeOrMovedOntoTheWayAfterEarlierStepsStrikes) {
  for (const bool moved : {false, true}) {
    // Each case on a way of its own, far from the other's belts.
    const float x = moved ? 5000.0f : 0.0f;
    sf::SceneObject &aside = Asteroid::Create(*galaxy->asteroids, {x - 3000, -3000}, 0.0f, "");
    aside.SetActive(false);
    Warship &ship = AddWarship(Owner::Player, WarshipType::AssaultShip, {x, 0});
    ship.SetTargetPosition({x, 300});
    ASSERT_TRUE(ship.MoveOneStep());
    ship.onArrive.SubscribeOnce(galaxy, &GalaxyManager::AsteroidAttackWarship);
    backend.Advance(1.5f);
    ASSERT_EQ(ship.Health(), 100) << "no belt near the first step";
    if (moved) {
      aside.SetLocalPosition({x, 450, 0});
    } else {
      Asteroid::Create(*galaxy->asteroids, {x, 450}, 0.0f, "").SetActive(false);
    }
    ship.SetTargetPosition({x, 600});
    ASSERT_TRUE(ship.MoveOneStep());
    ship.onArrive.SubscribeOnce(galaxy, &GalaxyManager::AsteroidAttackWarship);
    backend.Advance(1.5f);
    EXPECT_LT(ship.Health(), 100) << (moved ? "moved" : "made");
    sf::Scene::DestroyImmediate(&ship.Object());
  }
}

} // namespace
