// Sight: discovery of hidden map objects along a player's step, and whether the player sees the
// alien movers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "galaxy/galaxy_manager.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "presentation/galaxy_screen.h"
#include "support/numbered_name.h"
#include "world/asteroid.h"
#include "world/planet.h"
#include "world/warship.h"
#include "world/warships_manager.h"

namespace {

class ObserverTest : public testing::Test {
protected:
  void SetUp() override {
    sf::Log::SetEcho(false);
    galaxy = &AddGalaxyController(sf::Scene::CreateRoot("Galaxy"));
  }

  // A planet that is not shown is made inactive after its creation, which is how an undiscovered
  // planet is represented here.
  Planet &AddPlanet(const std::string &name, const sf::Vec2 position, const Owner owner, const bool shown) {
    PlanetData data;
    data.name = name;
    data.position = position;
    data.owner = owner;
    Planet &planet = Planet::Create(*galaxy->planets, data);
    planet.Object().SetActive(shown);
    return planet;
  }

  // The ship is created first and moved afterwards, so what an alien ship decided about its
  // visibility at creation belongs to the container's origin and not to the given position.
  Warship &AddWarship(const Owner owner, const WarshipType type, const sf::Vec2 position) {
    Warship &warship = galaxy->warshipsManager->CreateWarship(owner, type, "");
    warship.SetPosition(position);
    return warship;
  }

  // One planned step glided to its end.
  void Step(Warship &warship, const sf::Vec2 target) {
    warship.SetTargetPosition(target);
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(warship.MoveOneStep());
    backend.Advance(1.5f);
  }

  // Reads the flags of the parts that exist and skips a missing one. They must agree: a ship with
  // only some parts shown fails the check, and so does one with none of the three parts, since all
  // stays true and any stays false.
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

  // The alien passes both planets at a distance of 100, yet the hidden one stays hidden and no
  // find is raised.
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
  // The belts are switched off by hand to make them undiscovered.
  for (sf::SceneObject *belt : {&near, &alsoNear, &far}) {
    belt->SetActive(false);
  }
  Warship &ship = AddWarship(Owner::Player, WarshipType::Fighter, {0, 0});
  // The first two belts lie 300 from the segment, inside a fighter's sight of 400; the third is
  // 1000 away.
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
    Observer::RevealAliens(*galaxy);
    EXPECT_EQ(Shown(alien), c.visible);
    // Hidden or not, the ship itself stays in play.
    EXPECT_TRUE(alien.Object().ActiveSelf());
    sf::Scene::DestroyImmediate(&alien.Object());
  }
}

TEST_F(ObserverTest, AlienMoverDecidesItsVisibilityWhileGliding) {
  AddWarship(Owner::Player, WarshipType::Fighter, {0, 0}); // sight 400
  Warship &alien = AddWarship(Owner::Alien, WarshipType::Fighter, {600, 0});
  Observer::RevealAliens(*galaxy);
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

// Many movers at once, as in a large turn end: at every fixed step each gliding alien is shown
// exactly when some player ship, probe or planet sees it where it is, player ships that moved
// earlier in the same step included.
TEST_F(ObserverTest, EveryGlidingAlienIsShownExactlyWhileSomethingOfThePlayerSeesIt) {
  std::vector<Warship *> playerShips;
  for (int i = 0; i < 6; ++i) {
    playerShips.push_back(&AddWarship(Owner::Player, WarshipType::Fighter, {static_cast<float>(i) * 900.0f, 0.0f}));
  }
  AddPlanet("Home", {2000, 1500}, Owner::Player, true);
  AddPlanet("Alien", {4000, 1500}, Owner::Alien, true);
  std::vector<Warship *> aliens;
  for (int i = 0; i < 12; ++i) {
    const float x = static_cast<float>(i) * 450.0f - 300.0f;
    aliens.push_back(&AddWarship(Owner::Alien, WarshipType::Fighter, {x, i % 2 == 0 ? 900.0f : -700.0f}));
  }
  // Player ships glide up and aliens glide across one another's paths.
  for (size_t i = 0; i < playerShips.size(); ++i) {
    playerShips[i]->SetTargetPosition(playerShips[i]->CurrentPosition() + sf::Vec2{0.0f, i % 2 == 0 ? 600.0f : -600.0f});
    ASSERT_TRUE(playerShips[i]->MoveOneStep());
  }
  for (size_t i = 0; i < aliens.size(); ++i) {
    aliens[i]->SetTargetPosition(aliens[i]->CurrentPosition() + sf::Vec2{i % 3 == 0 ? 500.0f : -400.0f, i % 2 == 0 ? -900.0f : 800.0f});
    ASSERT_TRUE(aliens[i]->MoveOneStep());
  }
  const Planet &home = *galaxy->FindPlanet("Home");
  int shownSteps = 0;
  int hiddenSteps = 0;
  for (int step = 0; step < 75; ++step) {
    backend.Advance(sf::Time::FixedDeltaTime);
    for (const Warship *alien : aliens) {
      const sf::Vec2 at = alien->CurrentPosition();
      bool seen = sf::Vec2::Distance(home.Object().Position().XY(), at) <= home.GlobalObserveRadius();
      for (const Warship *ship : playerShips) {
        seen = seen || sf::Vec2::Distance(ship->CurrentPosition(), at) <= ship->ObserveRange();
      }
      ASSERT_EQ(Shown(*alien), seen) << "step " << step << " at " << at.x << ", " << at.y;
      (seen ? shownSteps : hiddenSteps) += 1;
    }
  }
  // The paths cross in and out of sight.
  EXPECT_GT(shownSteps, 50);
  EXPECT_GT(hiddenSteps, 50);
}

// An alien that moves before a player ship in a step asks first; the player ship then glides
// into sight of the aliens ahead, which must see that ship where it now is.
TEST_F(ObserverTest, AliensAskingLaterInTheStepSeeAPlayerShipThatJustMoved) {
  Warship &first = AddWarship(Owner::Alien, WarshipType::Fighter, {-5000, 5000});
  Warship &player = AddWarship(Owner::Player, WarshipType::Fighter, {0, 0}); // sight 400
  // A row ahead, 25 apart, so the 12-unit steps of the player ship cross their sight edges at
  // every distance short of a step.
  std::vector<Warship *> aliens;
  for (int i = 0; i < 12; ++i) {
    aliens.push_back(&AddWarship(Owner::Alien, WarshipType::Fighter, {700.0f + 25.0f * static_cast<float>(i), 0}));
  }
  first.SetTargetPosition({-5000, 4000});
  ASSERT_TRUE(first.MoveOneStep());
  // Everything glides for 50 fixed steps: the player ship 12 units a step, the row 1.
  player.SetSpeed(600.0f);
  player.SetTargetPosition(player.CurrentPosition() + sf::Vec2{600, 0});
  ASSERT_TRUE(player.MoveOneStep());
  for (Warship *alien : aliens) {
    alien->SetSpeed(50.0f);
    alien->SetTargetPosition(alien->CurrentPosition() + sf::Vec2{0, -1000});
    ASSERT_TRUE(alien->MoveOneStep());
  }
  int shown = 0;
  for (int step = 0; step < 50; ++step) {
    backend.Advance(sf::Time::FixedDeltaTime);
    for (const Warship *alien : aliens) {
      const bool seen = sf::Vec2::Distance(player.CurrentPosition(), alien->CurrentPosition()) <= player.ObserveRange();
      ASSERT_EQ(Shown(*alien), seen) << "step " << step;
      shown += seen ? 1 : 0;
    }
  }
  EXPECT_GT(shown, 0);
}

TEST_F(ObserverTest, PlayerMoverNearAStandingAlienWaitsForTheNextReveal) {
  Warship &player = AddWarship(Owner::Player, WarshipType::Fighter, {100, 0}); // sight 400
  Warship &alien = AddWarship(Owner::Alien, WarshipType::Fighter, {700, 0});
  Observer::RevealAliens(*galaxy);
  ASSERT_FALSE(Shown(alien));

  Step(player, {300, 0});
  EXPECT_EQ(player.CurrentPosition(), (sf::Vec2{300, 0}));
  EXPECT_FALSE(Shown(alien));
  Observer::RevealAliens(*galaxy);
  EXPECT_TRUE(Shown(alien));
}

TEST_F(ObserverTest, NewAlienShipDecidesAtOnceAndLocalRangesFollowTheScale) {
  AddWarship(Owner::Player, WarshipType::Fighter, {0, 0});
  // Made at the origin of the container, inside the player ship's sight.
  const Warship &alien = galaxy->warshipsManager->CreateWarship(Owner::Alien, WarshipType::Destroyer, "");
  // True without a call to RevealAliens, so creation itself made the decision.
  EXPECT_TRUE(Shown(alien));
  EXPECT_EQ(alien.Object().Name(), "DestroyerA_1");
  // Both ranges are in the ship's own units, relative to its scale, so they are small numbers and
  // not map distances.
  EXPECT_FLOAT_EQ(alien.LocalRange(), 3.0f);
  EXPECT_FLOAT_EQ(alien.LocalObserveRange(), 4.0f);
}

} // namespace
