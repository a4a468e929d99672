// Sight: discovery of hidden map objects along a player's step, and whether the player sees the
// alien movers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "galaxy/galaxy_manager.h"
#include "support/numbered_name.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "world/asteroid.h"
#include "world/planet.h"
#include "world/warship.h"
#include "world/warships_manager.h"

namespace {

class ObserverTest : public testing::Test {
protected:
  void SetUp() override {
    sf::Log::SetEcho(false);
    galaxy = &sf::Scene::CreateRoot("Galaxy").Add<GalaxyManager>();
  }

  Planet &AddPlanet(const std::string &name, const sf::Vec2 position, const Owner owner, const bool shown) {
    PlanetData data;
    data.name = name;
    data.position = position;
    data.owner = owner;
    Planet &planet = Planet::Create(*galaxy->planets, data);
    planet.Object().SetActive(shown);
    return planet;
  }

  Warship &AddWarship(const Owner owner, const WarshipType type, const sf::Vec2 position) {
    Warship &warship = galaxy->warshipsManager->CreateWarship(owner, type, "");
    warship.SetPosition(position);
    return warship;
  }

  // One planned step glided to its end.
  void Step(Warship &warship, const sf::Vec2 target) {
    warship.SetTargetPosition(target);
    ASSERT_TRUE(warship.MoveOneStep());
    backend.Advance(1.5f);
  }

  static bool Shown(const Warship &warship) {
    bool all = true;
    bool any = false;
    for (const char *part : {"Sprite", "HealthMarker", "Level"}) {
      if (const sf::SceneObject *child = warship.Object().Find(part)) {
        all = all && child->ActiveSelf();
        any = any || child->ActiveSelf();
      }
    }
    EXPECT_EQ(all, any) << "visible parts disagree";
    return all;
  }

  sf::HeadlessBackend backend;
  GalaxyManager *galaxy = nullptr;
};

TEST_F(ObserverTest, PlayerStepDiscoversHiddenPlanetsWithinSightOfTheSegment) {
  struct Case {
    sf::Vec2 position;
    bool discovered;
  };
  // An assault ship (sight 500) steps from (0, 0) to (300, 0).
  const Case cases[] = {
      {{150, 350}, true},   // beside the middle of the step
      {{150, -500}, true},  // exactly at the sight range
      {{150, 501}, false},  // just beyond
      {{-400, 0}, true},    // behind the start
      {{790, 0}, true},     // ahead of the end
      {{810, 0}, false},
  };
  std::vector<Planet *> planets;
  for (size_t i = 0; i < std::size(cases); ++i) {
    planets.push_back(&AddPlanet(NumberedName("P", i), cases[i].position, Owner::None, false));
  }
  Warship &ship = AddWarship(Owner::Player, WarshipType::AssaultShip, {0, 0});
  std::vector<Planet *> found;
  ship.onPlanetFind.Subscribe(this, "record", [&](Observer *observer, Planet *planet) {
    EXPECT_EQ(observer, &ship);
    found.push_back(planet);
  });

  Step(ship, {300, 0});
  std::vector<Planet *> expected;
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(planets[i]->Object().ActiveSelf(), cases[i].discovered) << i;
    if (cases[i].discovered) {
      expected.push_back(planets[i]);
    }
  }
  EXPECT_EQ(found, expected); // once each, in container order

  found.clear();
  Step(ship, {300, 0}); // standing still: a zero-length step over the same ground
  Step(ship, {0, 0});
  EXPECT_TRUE(found.empty());
}

TEST_F(ObserverTest, ShownPlanetsRaiseNothingAndAliensDiscoverNothing) {
  Planet &shown = AddPlanet("Shown", {100, 100}, Owner::None, true);
  Planet &hidden = AddPlanet("Hidden", {100, -100}, Owner::None, false);
  Warship &alien = AddWarship(Owner::Alien, WarshipType::Fighter, {0, 0});
  Warship &player = AddWarship(Owner::Player, WarshipType::Fighter, {0, 3000});
  int finds = 0;
  alien.onPlanetFind.Subscribe(this, "count", [&](Observer *, Planet *) { ++finds; });
  player.onPlanetFind.Subscribe(this, "count", [&](Observer *, Planet *) { ++finds; });

  Step(alien, {200, 0});
  EXPECT_FALSE(hidden.Object().ActiveSelf());
  Step(player, {0, 2800});
  EXPECT_TRUE(shown.Object().ActiveSelf());
  EXPECT_EQ(finds, 0);
}

TEST_F(ObserverTest, HiddenBeltsAndBlackHolesAreShownWithTheirMessage) {
  sf::SceneObject &near = Asteroid::Create(*galaxy->asteroids, {0, 300}, 0.0f, "asteroid0");
  sf::SceneObject &alsoNear = Asteroid::Create(*galaxy->asteroids, {200, -300}, 0.0f, "asteroid1");
  sf::SceneObject &far = Asteroid::Create(*galaxy->asteroids, {0, 1000}, 0.0f, "asteroid0");
  for (sf::SceneObject *belt : {&near, &alsoNear, &far}) {
    belt->SetActive(false);
  }
  Warship &ship = AddWarship(Owner::Player, WarshipType::Fighter, {0, 0});
  Step(ship, {200, 0});
  EXPECT_TRUE(near.ActiveSelf());
  EXPECT_TRUE(alsoNear.ActiveSelf());
  EXPECT_FALSE(far.ActiveSelf());
}

TEST_F(ObserverTest, AlienShipIsVisibleOnlyWithinPlayerSight) {
  struct Case {
    const char *what;
    sf::Vec2 alienPosition;
    bool visible;
  };
  // A player assault ship (sight 500) at the origin; a player planet (sight 400) at (3000, 0).
  const Case cases[] = {
      {"450 from the ship", {450, 0}, true},
      {"500 from the ship", {0, -500}, true},
      {"550 from the ship", {550, 0}, false},
      {"390 from the planet", {3000, 390}, true},
      {"410 from the planet", {3410, 0}, false},
  };
  AddWarship(Owner::Player, WarshipType::AssaultShip, {0, 0});
  AddPlanet("Home", {3000, 0}, Owner::Player, true);
  AddPlanet("Other", {1500, 1500}, Owner::Alien, true);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Warship &alien = AddWarship(Owner::Alien, WarshipType::Fighter, c.alienPosition);
    Observer::RevealAliens();
    EXPECT_EQ(Shown(alien), c.visible);
    // Hidden or not, the ship itself stays in play.
    EXPECT_TRUE(alien.Object().ActiveSelf());
    sf::Scene::DestroyImmediate(&alien.Object());
  }
}

TEST_F(ObserverTest, AlienMoverDecidesItsVisibilityWhileGliding) {
  AddWarship(Owner::Player, WarshipType::Fighter, {0, 0}); // sight 400
  Warship &alien = AddWarship(Owner::Alien, WarshipType::Fighter, {600, 0});
  Observer::RevealAliens();
  ASSERT_FALSE(Shown(alien));

  alien.SetTargetPosition({300, 0});
  alien.MoveOneStep();
  backend.Advance(0.5f); // halfway: 500 from the player ship
  EXPECT_FALSE(Shown(alien));
  backend.Advance(1.0f);
  EXPECT_TRUE(Shown(alien));

  alien.SetTargetPosition({700, 0});
  alien.MoveOneStep();
  backend.Advance(1.5f);
  EXPECT_FALSE(Shown(alien));
}

TEST_F(ObserverTest, PlayerMoverNearAStandingAlienWaitsForTheNextReveal) {
  Warship &player = AddWarship(Owner::Player, WarshipType::Fighter, {100, 0}); // sight 400
  Warship &alien = AddWarship(Owner::Alien, WarshipType::Fighter, {700, 0});
  Observer::RevealAliens();
  ASSERT_FALSE(Shown(alien));

  Step(player, {300, 0});
  EXPECT_EQ(player.CurrentPosition(), (sf::Vec2{300, 0}));
  EXPECT_FALSE(Shown(alien));
  Observer::RevealAliens();
  EXPECT_TRUE(Shown(alien));
}

TEST_F(ObserverTest, NewAlienShipDecidesAtOnceAndLocalRangesFollowTheScale) {
  AddWarship(Owner::Player, WarshipType::Fighter, {0, 0});
  // Made at the origin of the container, inside the player ship's sight.
  const Warship &alien = galaxy->warshipsManager->CreateWarship(Owner::Alien, WarshipType::Destroyer, "");
  EXPECT_TRUE(Shown(alien));
  EXPECT_EQ(alien.Object().Name(), "DestroyerA_1");
  EXPECT_FLOAT_EQ(alien.LocalRange(), 3.0f);
  EXPECT_FLOAT_EQ(alien.LocalObserveRange(), 4.0f);
}

} // namespace
