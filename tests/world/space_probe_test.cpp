// Space probes: how they are made, aimed through the touched point to the galaxy's edge, what they
// discover, when they can settle, and that every end frees the start planet's command center.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "galaxy/galaxy_manager.h"
#include "support/numbered_name.h"
#include "platform/drawing.h"
#include "platform/scene.h"
#include "world/map_galaxy_fixture.h"
#include "world/planet.h"
#include "world/space_probe.h"

namespace {

class SpaceProbeTest : public MapGalaxyFixture {
protected:
  // A player launch as the commands do it: create, record and pay, aim.
  SpaceProbe &Launch(Planet &planet, const sf::Vec2 touched, const Owner owner = Owner::Player) {
    SpaceProbe *probe = galaxy->CreateSpaceProbe(planet, owner);
    EXPECT_NE(probe, nullptr);
    planet.LaunchSpaceProbe(probe);
    probe->SetTargetPosition(touched);
    return *probe;
  }

  // Turn ends for the probes alone: plan every probe's step, then glide it.
  void ProbeTurns(const int count) {
    for (int turn = 0; turn < count; ++turn) {
      galaxy->MoveSpaceProbes();
      GlideOneStep();
    }
  }
};

TEST_F(SpaceProbeTest, ProbeIsMadeAtItsPlanetJustBehindIt) {
  Planet &home = AddPlanet("Kepler 452", {300, -200}, Owner::Player);
  const SpaceProbe &probe = *galaxy->CreateSpaceProbe(home, Owner::Player);
  const sf::SceneObject &object = probe.Object();
  EXPECT_EQ(object.Name(), "SpaceProbe_Kepler 452");
  EXPECT_EQ(object.Parent(), galaxy->spaceProbes);
  EXPECT_EQ(object.Position().XY(), (sf::Vec2{300, -200}));
  EXPECT_FLOAT_EQ(object.Position().z, home.Object().Position().z - 1.0f);
  EXPECT_FLOAT_EQ(object.LocalScale().x, 100.0f);
  EXPECT_FLOAT_EQ(probe.Speed(), 300.0f);
  EXPECT_FLOAT_EQ(probe.Range(), 500.0f);
  EXPECT_FLOAT_EQ(probe.ObserveRange(), 500.0f);
  EXPECT_EQ(probe.StartPlanet(), &home);
  EXPECT_TRUE(probe.IsArrived());
  const sf::SceneObject *sprite = object.Find("Sprite");
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(sprite->Get<sf::Line>(), nullptr);
  EXPECT_TRUE(sprite->Get<sf::Line>()->enabled);
  // The range circle is drawn in the probe's own units: 500 / 100.
  EXPECT_NEAR(sf::Vec3::Distance(sprite->Get<sf::Line>()->points.front(), {}), 5.0f, 1e-4f);
  ASSERT_NE(object.Find("Mask"), nullptr);
  EXPECT_FLOAT_EQ(object.Find("Mask")->LocalScale().x, 10.0f);
  EXPECT_NE(object.Find("Circle"), nullptr);

  // A saved probe is placed where it was.
  const SpaceProbe &loaded = *galaxy->CreateSpaceProbe(home, Owner::Player, sf::Vec2{900, 900});
  EXPECT_EQ(loaded.Object().Position().XY(), (sf::Vec2{900, 900}));
}

TEST_F(SpaceProbeTest, AlienProbeHasNoRangeCircleNorSightMask) {
  Planet &base = AddPlanet("Alien Base", {0, 0}, Owner::Alien);
  const SpaceProbe &probe = *galaxy->CreateSpaceProbe(base, Owner::Alien);
  EXPECT_FALSE(probe.Object().Find("Sprite")->Get<sf::Line>()->enabled);
  EXPECT_EQ(probe.Object().Find("Mask"), nullptr);
  // No player object sees it.
  EXPECT_FALSE(probe.Object().Find("Sprite")->ActiveSelf());
}

TEST_F(SpaceProbeTest, TheTouchedPointGivesOnlyTheDirectionToTheGalaxysEdge) {
  struct Case {
    sf::Vec2 start;
    sf::Vec2 touched;
    sf::Vec2 edge;
  };
  const Case cases[] = {
      {{500, -1000}, {500, -900}, {500, 4000}},      // straight up: the top edge right above the start
      {{0, 0}, {1, 0.5f}, {4000, 2000}},             // a point just beside the centre
      {{0, 0}, {-3000, 0}, {-4000, 0}},              // the left edge
      {{1000, 1000}, {500, 500}, {-4000, -4000}},    // the far corner
      {{0, 0}, {0, 0}, {0, 4000}},                   // the probe's own spot: straight up
  };
  int index = 0;
  for (const Case &c : cases) {
    Planet &planet = AddPlanet(NumberedName("P", index++), c.start, Owner::Player);
    const SpaceProbe &probe = Launch(planet, c.touched);
    EXPECT_NEAR(probe.TargetPosition().x, c.edge.x, 0.01f) << c.touched.x << ", " << c.touched.y;
    EXPECT_NEAR(probe.TargetPosition().y, c.edge.y, 0.01f) << c.touched.x << ", " << c.touched.y;
    EXPECT_EQ(probe.StartPosition(), c.start);
    EXPECT_FALSE(probe.IsArrived());
  }
}

TEST_F(SpaceProbeTest, AProbeAimedUpLeavesThroughTheTopEdgeAndIsRemovedWithAMessage) {
  Planet &home = AddPlanet("Home", {500, 2500}, Owner::Player);
  SpaceProbe &probe = Launch(home, {500, 2600});
  const sf::ObjectRef object = &probe.Object();
  // 1500 to the edge: five steps of 300, the last one on the edge point.
  ProbeTurns(4);
  ASSERT_TRUE(object);
  EXPECT_FLOAT_EQ(probe.CurrentPosition().y, 3700.0f);
  EXPECT_EQ(home.GetCommandCenter().Probe(), &probe);
  EXPECT_NE(hud->MessageText(), "Space probe disappeared out of galaxy");
  ProbeTurns(1);
  EXPECT_FALSE(object);
  EXPECT_EQ(hud->MessageText(), "Space probe disappeared out of galaxy");
  EXPECT_EQ(home.GetCommandCenter().Probe(), nullptr);
}

TEST_F(SpaceProbeTest, AlienProbesLeavingTheGalaxyAreAnnouncedToo) {
  Planet &base = AddPlanet("Base", {0, 3800}, Owner::Alien);
  SpaceProbe &probe = Launch(base, {0, 3900}, Owner::Alien);
  const sf::ObjectRef object = &probe.Object();
  ProbeTurns(1);
  EXPECT_FALSE(object);
  EXPECT_EQ(hud->MessageText(), "Space probe disappeared out of galaxy");
}

TEST_F(SpaceProbeTest, AHiddenPlanetBesideThePathIsDiscoveredOnce) {
  Planet &home = AddPlanet("Home", {0, -3000}, Owner::Player);
  Planet &hidden = AddPlanet("Hidden", {350, -2850}, Owner::None);
  hidden.Object().SetActive(false);
  SpaceProbe &probe = Launch(home, {0, 0});
  std::vector<Planet *> found;
  probe.onPlanetFind.Subscribe(this, "found", [&](Observer *, Planet *planet) { found.push_back(planet); });
  ProbeTurns(1);
  EXPECT_TRUE(hidden.Object().ActiveSelf());
  EXPECT_EQ(found, std::vector<Planet *>{&hidden});
  ProbeTurns(2);
  EXPECT_EQ(found.size(), 1u);
  // It explored the map on its way.
  EXPECT_TRUE(galaxy->ExploredTexture().IsExplored({0, -2000}));
}

TEST_F(SpaceProbeTest, CanSettleWithinFiveHundredOfAnUnownedPlanet) {
  struct Case {
    float distance;
    Owner owner;
    bool hidden;
    bool canSettle;
  };
  const Case cases[] = {
      {500.0f, Owner::None, false, true},  {501.0f, Owner::None, false, false},
      {500.0f, Owner::None, true, true},   {100.0f, Owner::Player, false, false},
      {100.0f, Owner::Alien, false, false},
  };
  Planet &home = AddPlanet("Home", {-3000, -3000}, Owner::Player);
  SpaceProbe &probe = *galaxy->CreateSpaceProbe(home, Owner::Player, sf::Vec2{0, 0});
  EXPECT_FALSE(probe.CanSettle());
  for (const Case &c : cases) {
    Planet &target = AddPlanet("Target", {0, c.distance}, c.owner);
    target.Object().SetActive(!c.hidden);
    EXPECT_EQ(probe.CanSettle(), c.canSettle) << c.distance << " owner " << static_cast<int>(c.owner);
    sf::Scene::DestroyImmediate(&target.Object());
  }
}

TEST_F(SpaceProbeTest, DestroyFreesTheCommandCenterAtOnceAndRemovesTheProbeAfterTheDelay) {
  Planet &home = AddPlanet("Home", {0, 0}, Owner::Player);
  home.Resources().Add(ResourceType::Aluminum, 100);
  SpaceProbe &probe = Launch(home, {0, 100});
  const sf::ObjectRef object = &probe.Object();
  probe.Destroy(1.0f);
  EXPECT_EQ(home.GetCommandCenter().Probe(), nullptr);
  // While it goes it neither flies on nor offers to settle.
  AddPlanet("Free", {0, 200}, Owner::None);
  EXPECT_FALSE(probe.CanSettle());
  galaxy->MoveSpaceProbes();
  backend.Advance(0.5f);
  ASSERT_TRUE(object);
  EXPECT_EQ(probe.CurrentPosition(), (sf::Vec2{0, 0}));
  backend.Advance(0.6f);
  EXPECT_FALSE(object);

  // The planet may launch again at once, and the new probe stays recorded.
  SpaceProbe &next = Launch(home, {0, 100});
  EXPECT_EQ(home.GetCommandCenter().Probe(), &next);
}

TEST_F(SpaceProbeTest, ConquestOfTheStartPlanetEndsItsProbe) {
  Planet &home = AddPlanet("Home", {0, 0}, Owner::Player);
  const sf::ObjectRef object = &Launch(home, {0, 100}).Object();
  home.Destroy();
  backend.RunFrames(1);
  EXPECT_FALSE(object);
  EXPECT_EQ(home.GetCommandCenter().Probe(), nullptr);
}

} // namespace
