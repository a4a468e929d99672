// Cargo and routes: the route matrix, which routes may be used, what is on its way to a planet,
// delivery and the loss of cargo bound for a conquered planet.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "galaxy/galaxy_manager.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "support/numbered_name.h"
#include "world/asteroid.h"
#include "world/black_hole.h"
#include "world/cargo.h"
#include "world/cargo_manager.h"
#include "world/map_galaxy_fixture.h"
#include "world/planet.h"
#include "world/route.h"

namespace {

// Runs cargo through a small map galaxy, from the choice of a route to the delivery or loss of its
// load. A test adds planets, calls InitRoutes, then sends carriers and moves them turn by turn.
// Carriers hang on the route between their two planets, and the manager sums a planet's coming
// cargo from them. The derived fixture at the end sends nothing by hand: it ends whole turns and
// lets a providing planet ship its stock.
class CargoTest : public MapGalaxyFixture {
protected:
  CargoManager &Manager() { return *galaxy->cargos->Get<CargoManager>(); }

  // Routes are made once every planet exists, as the loader does.
  void InitRoutes() { Manager().InitRoutes(); }

  // The planets must differ, since a planet has no route to itself and the result is dereferenced
  // here. The same pair gives the same Route object every time, which lets tests compare routes by
  // address.
  Route &RouteOf(const Planet &from, const Planet &to) {
    Route *route = Manager().GetRoute(from, to);
    EXPECT_NE(route, nullptr);
    return *route;
  }

  // With no position the carrier starts at the sender. A position puts it elsewhere, which tests
  // use to place it part of the way along or at a chosen distance from the receiver.
  Cargo &Send(Planet &from, Planet &to, const ResourceMap &load, const std::optional<sf::Vec2> position = {}) {
    Cargo *cargo = galaxy->CreateCargo(from, to, load, position);
    EXPECT_NE(cargo, nullptr);
    return *cargo;
  }

  // One end-of-turn movement of the carriers and the glide that follows.
  void CargoTurn() {
    // MoveCargos comes first and the glide carries it out, so positions and stocks are read only
    // after both. At the default speed one call covers 300 units.
    galaxy->MoveCargos();
    GlideOneStep();
  }

  int Stock(const Planet &planet, const ResourceType type) const {
    return planet.Resources().Inventory()[ToIndex(type)];
  }

  // Objects named like the route's guidance line that are not the carriers themselves.
  static int GuidanceLines(const sf::SceneObject &object, const std::string &name) {
    // Carriers bear the same name as their line, so an object that holds a Cargo is left out of
    // the count. The object itself is counted before its children, so a call on the root covers
    // the whole tree.
    int count = object.Name() == name && object.Get<Cargo>() == nullptr ? 1 : 0;
    for (const sf::SceneObject *child : object.Children()) {
      count += GuidanceLines(*child, name);
    }
    return count;
  }
};

TEST_F(CargoTest, ThreePlanetsGiveSixRoutesAndNoneToItself) {
  Planet &a = AddPlanet("A", {0, 0}, Owner::Player);
  Planet &b = AddPlanet("B", {1000, 0}, Owner::Player);
  Planet &c = AddPlanet("C", {0, 1000}, Owner::None);
  InitRoutes();
  Planet *all[] = {&a, &b, &c};
  std::vector<const Route *> seen;
  for (Planet *from : all) {
    EXPECT_EQ(Manager().GetRoute(*from, *from), nullptr);
    for (Planet *to : all) {
      if (from == to) {
        continue;
      }
      const Route *route = Manager().GetRoute(*from, *to);
      ASSERT_NE(route, nullptr);
      EXPECT_EQ(&route->From(), from);
      EXPECT_EQ(&route->To(), to);
      EXPECT_TRUE(route->CargoList().empty());
      // Each direction is a route of its own: A to B must not come back as the object already seen
      // for B to A. Three planets with two receivers each give the 6 checked below.
      EXPECT_EQ(std::count(seen.begin(), seen.end(), route), 0);
      seen.push_back(route);
    }
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST_F(CargoTest, ManyPlanetsHoldOnlyTheRoutesCargoTakes) {
  std::vector<Planet *> planets;
  for (int i = 0; i < 300; ++i) {
    planets.push_back(&AddPlanet(NumberedName("P", i), {600.0f * static_cast<float>(i), 0.0f}, Owner::Player));
  }
  InitRoutes();
  // With 300 planets there are 300 x 299 = 89,700 ordered pairs, so InitRoutes must not make a
  // route for each. The three sends below use two pairs, hence a count of 2.
  EXPECT_EQ(Manager().RouteCount(), 0u);
  Send(*planets[0], *planets[1], ResourceMap{{ResourceType::Food, 5}});
  Send(*planets[0], *planets[1], ResourceMap{{ResourceType::Food, 6}});
  Send(*planets[2], *planets[1], ResourceMap{{ResourceType::Titanium, 7}});
  EXPECT_EQ(Manager().RouteCount(), 2u);
  // Both loads on the shared route count, 5 + 6 = 11, and the titanium arrives from the other
  // side. Planet 0 only sends, so nothing is coming to it.
  EXPECT_EQ(Manager().GetComingCargos(*planets[1])[ToIndex(ResourceType::Food)], 11);
  EXPECT_EQ(Manager().GetComingCargos(*planets[1])[ToIndex(ResourceType::Titanium)], 7);
  EXPECT_EQ(Manager().GetComingCargos(*planets[0])[ToIndex(ResourceType::Food)], 0);
}

TEST_F(CargoTest, OnlyAPlayerReceiverTakesCargoWhoeverSends) {
  Planet &a = AddPlanet("A", {0, 0}, Owner::Player);
  Planet &b = AddPlanet("B", {2000, 0}, Owner::Player);
  InitRoutes();
  struct Case {
    Owner from;
    Owner to;
    bool usable;
  };
  const Case cases[] = {
      {Owner::Player, Owner::Player, true}, {Owner::Player, Owner::None, false},
      {Owner::Player, Owner::Alien, false}, {Owner::Alien, Owner::Player, true},
      {Owner::None, Owner::Player, true},
  };
  for (const Case &c : cases) {
    // The same two planets change hands from case to case, so the answer must follow the owners of
    // the moment and not those at the time the routes were made.
    a.SetOwner(c.from);
    b.SetOwner(c.to);
    EXPECT_EQ(CargoManager::CanSendCargo(&RouteOf(a, b)), c.usable)
        << "from " << static_cast<int>(c.from) << " to " << static_cast<int>(c.to);
  }
  EXPECT_FALSE(CargoManager::CanSendCargo(nullptr));
}

TEST_F(CargoTest, HiddenObjectsAcrossTheLineBlockTheRoute) {
  Planet &a = AddPlanet("A", {0, 0}, Owner::Player);
  Planet &b = AddPlanet("B", {2000, 0}, Owner::Player);
  InitRoutes();
  enum class Kind { BlackHole, Belt, AlienPlanet, UnownedPlanet };
  struct Case {
    Kind kind;
    float distance;
    bool usable;
  };
  // Distances from the middle of the line A-B; a planet's body is its GlobalRadius, 200.
  const Case cases[] = {
      {Kind::BlackHole, 290.0f, false},  {Kind::BlackHole, 300.0f, false},  {Kind::BlackHole, 310.0f, true},
      {Kind::Belt, 140.0f, false},       {Kind::Belt, 150.0f, false},       {Kind::Belt, 160.0f, true},
      {Kind::AlienPlanet, 199.0f, false}, {Kind::AlienPlanet, 201.0f, true}, {Kind::UnownedPlanet, 0.0f, true},
  };
  for (const Case &c : cases) {
    // The line A-B runs along the x axis from 0 to 2000, so the y value is the obstacle's distance
    // from it.
    const sf::Vec2 at{1000.0f, c.distance};
    sf::SceneObject *obstacle = nullptr;
    switch (c.kind) {
    case Kind::BlackHole:
      obstacle = &BlackHole::Create(*galaxy->blackHoles, at, "");
      break;
    case Kind::Belt:
      obstacle = &Asteroid::Create(*galaxy->asteroids, at, 0.0f, "");
      break;
    case Kind::AlienPlanet:
      obstacle = &AddPlanet("Alien", at, Owner::Alien).Object();
      break;
    case Kind::UnownedPlanet:
      obstacle = &AddPlanet("Free", at, Owner::None).Object();
      break;
    }
    // The obstacle is switched off before the check, because an object the player can't see must
    // block the route all the same.
    obstacle->SetActive(false);
    // The limits themselves still block: a black hole at exactly 300 and a belt at exactly 150. An
    // alien planet blocks at 199 and no longer at 201, while an unowned one may lie right on the
    // line.
    EXPECT_EQ(CargoManager::CanSendCargo(&RouteOf(a, b)), c.usable)
        << "kind " << static_cast<int>(c.kind) << " at " << c.distance;
    // Each obstacle goes at once, or it would still block the next case: the black hole at 290
    // would make the one at 310 fail.
    sf::Scene::DestroyImmediate(obstacle);
  }
}

TEST_F(CargoTest, AnAlienSenderDoesNotBlockItsOwnRoute) {
  Planet &alien = AddPlanet("Alien", {0, 0}, Owner::Alien);
  Planet &player = AddPlanet("Home", {1500, 0}, Owner::Player);
  InitRoutes();
  // The sender lies on the line at distance 0, well within the 200 at which an alien planet
  // blocks, so the check has to leave the route's own ends out.
  EXPECT_TRUE(CargoManager::CanSendCargo(&RouteOf(alien, player)));
}

TEST_F(CargoTest, ComingCargosSumEveryCarrierIntoThePlanet) {
  Planet &a = AddPlanet("A", {0, 0}, Owner::Player);
  Planet &b = AddPlanet("B", {2000, 0}, Owner::Player);
  Planet &c = AddPlanet("C", {0, 2000}, Owner::Player);
  InitRoutes();
  Send(a, b, {{ResourceType::Aluminum, 10}});
  Send(a, b, {{ResourceType::Aluminum, 5}, {ResourceType::Food, 3}});
  Send(c, b, {{ResourceType::Food, 2}});
  // The array is in ToIndex order, with aluminum first and food last: 10 + 5 = 15 and 3 + 2 = 5,
  // summed over both routes into B.
  EXPECT_EQ(Manager().GetComingCargos(b), (std::array<int, 5>{15, 0, 0, 0, 5}));
  EXPECT_EQ(Manager().GetComingCargos(a), (std::array<int, 5>{}));
  EXPECT_EQ(RouteOf(a, b).CargoList().size(), 2u);
}

TEST_F(CargoTest, CarrierNamedAfterItsRouteStartsAtTheSenderJustInFront) {
  Planet &a = AddPlanet("Kepler", {100, 200}, Owner::Player);
  Planet &b = AddPlanet("Gliese", {2000, 0}, Owner::Player);
  InitRoutes();
  const Cargo &cargo = Send(a, b, {{ResourceType::Titanium, 4}});
  EXPECT_EQ(cargo.Object().Name(), "Cargo_Kepler_Gliese");
  EXPECT_EQ(cargo.Object().Position().XY(), (sf::Vec2{100, 200}));
  // One unit less in z puts the carrier in front of the planet it starts on.
  EXPECT_FLOAT_EQ(cargo.Object().Position().z, a.Object().Position().z - 1.0f);
  EXPECT_FLOAT_EQ(cargo.Object().LocalScale().x, 48.0f);
  EXPECT_FLOAT_EQ(cargo.Speed(), Cargo::DefaultSpeed);
  EXPECT_EQ(cargo.Route(), &RouteOf(a, b));
}

TEST_F(CargoTest, TheCarrierFacesItsReceiverFromWhereverItStarts) {
  Planet &sender = AddPlanet("Sender", {0, 0}, Owner::Player);
  Planet &east = AddPlanet("East", {1000, 0}, Owner::Player);
  Planet &north = AddPlanet("North", {0, 1000}, Owner::Player);
  Planet &west = AddPlanet("West", {-1000, 0}, Owner::Player);
  Planet &south = AddPlanet("South", {0, -1000}, Owner::Player);
  Planet &northEast = AddPlanet("NorthEast", {1000, 1000}, Owner::Player);
  InitRoutes();
  struct Case {
    Planet *receiver;
    std::optional<sf::Vec2> start;
    float degrees;
  };
  // The angle is measured from the carrier's start and not from the sender. From (1500, 500) to
  // East at (1000, 0) the way is (-500, -500), which is -135 degrees.
  const Case cases[] = {
      {&east, {}, 0.0f},   {&north, {}, 90.0f},  {&west, {}, 180.0f},
      {&south, {}, -90.0f}, {&northEast, {}, 45.0f},
      // Carriers read back from a save start part of the way along.
      {&east, sf::Vec2{1000, -500}, 90.0f}, {&east, sf::Vec2{1500, 500}, -135.0f},
  };
  for (const Case &c : cases) {
    const Cargo &cargo = Send(sender, *c.receiver, {{ResourceType::Titanium, 4}}, c.start);
    // The remainder folds the difference into -180 to 180, so a rotation stored as 270 matches an
    // expected -90: they differ by 360, which becomes 0.
    const float off = std::remainder(cargo.Object().Rotation() - c.degrees, 360.0f);
    EXPECT_NEAR(off, 0.0f, 0.01f) << "to " << c.receiver->Object().Name() << " at " << c.degrees;
  }
}

TEST_F(CargoTest, ACarrier700AwayDeliversAtTheEndOfTheThirdStep) {
  Planet &a = AddPlanet("A", {0, 0}, Owner::Player);
  Planet &b = AddPlanet("B", {700, 0}, Owner::Player);
  InitRoutes();
  Cargo &cargo = Send(a, b, {{ResourceType::Deuterium, 30}});
  // The reference turns false once the carrier is destroyed. It is asserted before cargo is read
  // in the loop, because cargo is a plain reference into that object.
  const sf::ObjectRef carrier = &cargo.Object();
  const float expectedX[] = {300.0f, 600.0f};
  for (const float x : expectedX) {
    CargoTurn();
    ASSERT_TRUE(carrier);
    EXPECT_FLOAT_EQ(cargo.CurrentPosition().x, x);
    EXPECT_EQ(Stock(b, ResourceType::Deuterium), 0);
  }
  // After 600 units only 100 remain, less than one step. The carrier must deliver in this turn and
  // not stop short or fly past.
  CargoTurn();
  EXPECT_FALSE(carrier);
  EXPECT_EQ(Stock(b, ResourceType::Deuterium), 30);
  EXPECT_TRUE(RouteOf(a, b).CargoList().empty());
  EXPECT_EQ(Manager().GetComingCargos(b), (std::array<int, 5>{}));
}

TEST_F(CargoTest, DeliveryIsCappedAt999AndGoesToWhoeverOwnsTheReceiverNow) {
  struct Case {
    Owner ownerOnArrival;
  };
  const Case cases[] = {{Owner::Player}, {Owner::Alien}, {Owner::None}};
  int index = 0;
  for (const Case &c : cases) {
    // The planets of earlier cases stay in the galaxy, so each case adds a pair with names of its
    // own and calls InitRoutes again for it.
    const std::string suffix = std::to_string(index++);
    Planet &a = AddPlanet("A" + suffix, {0, 0}, Owner::Player);
    Planet &b = AddPlanet("B" + suffix, {250, 0}, Owner::Player);
    InitRoutes();
    // The stock of 980 leaves room for 19, so the 50 food end at 999 and the rest is lost. The 7
    // aluminum in the same load arrive in full, as the cap holds for each resource by itself.
    b.Resources().Add(ResourceType::Food, 980);
    Send(a, b, {{ResourceType::Food, 50}, {ResourceType::Aluminum, 7}});
    // The owner changes after the send, while the cargo is under way. At 250 units the carrier
    // arrives within one turn.
    b.SetOwner(c.ownerOnArrival);
    CargoTurn();
    EXPECT_EQ(Stock(b, ResourceType::Food), 999) << static_cast<int>(c.ownerOnArrival);
    EXPECT_EQ(Stock(b, ResourceType::Aluminum), 7) << static_cast<int>(c.ownerOnArrival);
  }
}

TEST_F(CargoTest, TheRouteIsDeactivatedOnceWhenItsLastCarrierDelivers) {
  Planet &a = AddPlanet("A", {0, 0}, Owner::Player);
  Planet &b = AddPlanet("B", {300, 0}, Owner::Player);
  InitRoutes();
  Cargo &near = Send(a, b, {{ResourceType::Aluminum, 1}});
  // This carrier starts 600 units from B and the other 300, so they deliver one turn apart and the
  // route still has a carrier after the first delivery.
  Cargo &far = Send(a, b, {{ResourceType::Aluminum, 2}}, sf::Vec2{-300, 0});
  std::vector<Route *> deactivated;
  // Both carriers are watched, so a signal sent too early or by each of them would show as a
  // further entry in the list.
  for (Cargo *cargo : {&near, &far}) {
    cargo->onRouteDeactivated.Subscribe(this, "record", [&](Route *route) { deactivated.push_back(route); });
  }
  CargoTurn();
  EXPECT_TRUE(deactivated.empty());
  EXPECT_EQ(RouteOf(a, b).CargoList(), std::vector<Cargo *>{&far});
  CargoTurn();
  EXPECT_EQ(deactivated, std::vector<Route *>{&RouteOf(a, b)});
  EXPECT_EQ(Stock(b, ResourceType::Aluminum), 3);
}

TEST_F(CargoTest, ConquestDestroysTheCargoOnItsWayAndItsGuidanceLine) {
  Planet &a = AddPlanet("A", {0, 0}, Owner::Player);
  Planet &b = AddPlanet("B", {2000, 0}, Owner::Player);
  Planet &c = AddPlanet("C", {0, 2000}, Owner::Player);
  InitRoutes();
  Cargo &first = Send(a, b, {{ResourceType::Aluminum, 10}});
  Cargo &second = Send(a, b, {{ResourceType::Food, 10}});
  // A carrier to a planet that isn't conquered, to show that only cargo bound for B is lost.
  Send(a, c, {{ResourceType::Titanium, 4}});
  const sf::ObjectRef carriers[] = {&first.Object(), &second.Object()};
  std::vector<Route *> deactivated;
  for (Cargo *cargo : {&first, &second}) {
    cargo->onRouteDeactivated.Subscribe(this, "record", [&](Route *route) { deactivated.push_back(route); });
  }
  // One turn takes the carriers 300 of their 2000 units, so the conquest catches them between the
  // planets.
  CargoTurn();

  b.Destroy();
  backend.RunFrames(1);
  for (const sf::ObjectRef &carrier : carriers) {
    EXPECT_FALSE(carrier);
  }
  // Two carriers are lost but the list holds the route once: it is reported when it runs empty,
  // not for each carrier.
  EXPECT_EQ(deactivated, std::vector<Route *>{&RouteOf(a, b)});
  EXPECT_TRUE(RouteOf(a, b).CargoList().empty());
  EXPECT_EQ(Manager().GetComingCargos(b), (std::array<int, 5>{}));
  EXPECT_EQ(GuidanceLines(galaxy->Object().Root(), "Cargo_A_B"), 0);
  // The loads are lost: nothing arrives later either.
  for (int turn = 0; turn < 8; ++turn) {
    // Eight more turns reach 2700 units, past the 2000 to either planet. A load that had survived
    // would have landed on B by now, and the titanium has had time to reach C.
    CargoTurn();
  }
  EXPECT_EQ(Stock(b, ResourceType::Aluminum), 0);
  EXPECT_EQ(Stock(b, ResourceType::Food), 0);
  EXPECT_EQ(Stock(c, ResourceType::Titanium), 4);
}

// A providing planet ships its whole stock at every end of turn; food goes too only when the
// player's setting says so.
class AutomaticShipping : public CargoTest, public ::testing::WithParamInterface<bool> {
protected:
  void SetUp() override {
    // Read by the controller's start step, as in the game.
    sf::Preferences::SetInt("ProvidingToSendFood", GetParam() ? 1 : 0);
    CargoTest::SetUp();
  }
  // Puts the setting back, since preferences outlive the fixture and food shipping would stay on
  // for later tests.
  void TearDown() override { sf::Preferences::SetInt("ProvidingToSendFood", 0); }
};

TEST_P(AutomaticShipping, EveryEndOfTurnShipsTheStockAndFoodOnlyWhenSet) {
  const bool sendsFood = GetParam();
  // The last list is what the planet makes each turn, in resource order: the mine's 3, 2, 1 and 1,
  // then the farm's 4 food. The colony lies 3000 units away, ten steps, so no carrier arrives
  // within three turns and their number equals the turn.
  Planet &home = AddPlanet("Home", {0, 0}, Owner::Player, {BuildingType::Mine, BuildingType::Farm}, {3, 2, 1, 1, 4});
  home.Resources().Add(ResourceMap{{ResourceType::Aluminum, 7}, {ResourceType::Food, 9}});
  Planet &colony = AddPlanet("Colony", {3000, 0}, Owner::Player);
  InitRoutes();
  galaxy->CreateProvidingTo(home, colony);

  for (int turn = 1; turn <= 3; ++turn) {
    SCOPED_TRACE(turn);
    EndTurn();
    // Gives the end of turn time to play out. The check that follows makes sure it is over before
    // the next one is asked for.
    backend.Advance(2.0f);
    ASSERT_FALSE(galaxy->IsUIBlocked());
    // What the mine and the farm made this turn, and on the first turn the stock, on a new carrier.
    ASSERT_EQ(galaxy->Cargos().size(), static_cast<size_t>(turn));
    ResourceMap shipped{{ResourceType::Aluminum, turn == 1 ? 3 + 7 : 3}, {ResourceType::Titanium, 2},
                        {ResourceType::Tritanium, 1}, {ResourceType::Deuterium, 1}};
    if (sendsFood) {
      shipped.Add(ResourceType::Food, turn == 1 ? 4 + 9 : 4);
    }
    // The newest carrier is the last in the list. On turn 1 it takes 3 + 7 = 10 aluminum, later
    // only the 3 just made, because the stock was emptied the turn before.
    EXPECT_EQ(galaxy->Cargos().back()->Resources(), shipped);
    EXPECT_EQ(Stock(home, ResourceType::Aluminum), 0);
    // Food that isn't shipped piles up on the first 9: 13, 17 and 21 after the three turns.
    EXPECT_EQ(Stock(home, ResourceType::Food), sendsFood ? 0 : 9 + 4 * turn);
  }
}

INSTANTIATE_TEST_SUITE_P(ProvidingToSendFood, AutomaticShipping, ::testing::Bool());

} // namespace
