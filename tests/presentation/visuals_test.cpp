// The map's looks: planet range circles and warp stations, black-hole circles, course lines.
#include <gtest/gtest.h>

#include "galaxy/galaxy_fixture.h"
#include "platform/camera.h"
#include "platform/drawing.h"
#include "presentation/black_hole_visualizer.h"
#include "presentation/drawing_helper.h"
#include "presentation/guidance_controller.h"
#include "presentation/planet_visualizer.h"
#include "presentation/star_field.h"
#include "presentation/ui_helper.h"
#include "world/black_hole.h"

namespace {

// Draws the map's markings through their components and reads back the resulting lines, sprites
// and child objects. The fixture adds a minimap camera to the galaxy of its base class, and its
// two accessors fetch the visualizer and the guidance controller that the galaxy already holds.
// Tests add planets or a black hole, call a draw method and inspect the objects by name. The star
// field test stands apart, with a backend of its own for each galaxy size.
class VisualsTest : public GalaxyFixture {
protected:
  // The base set-up runs first, and the camera joins what it has built.
  void SetUp() override {
    GalaxyFixture::SetUp();
    auto &minimap = sf::Scene::CreateRoot(UIHelper::MinimapCameraName).Add<sf::Camera>();
    // With an aspect of 1 the camera sees 4000 by 4000 units around the origin, from -2000 to
    // 2000. The course test takes its edge and line width from this.
    minimap.orthographicSize = 2000.0f;
    minimap.fixedAspect = 1.0f;
  }
  PlanetVisualizer &Visualizer() const { return *galaxy->planets->Get<PlanetVisualizer>(); }
  GuidanceController &Guidance() const {
    return *galaxy->Object().Find(GalaxyManager::GuidanceName)->Get<GuidanceController>();
  }
};

TEST_F(VisualsTest, AnUnownedPlanetsRangeCircleIsDrawnHiddenAndShowsOnceSettled) {
  Planet &planet = AddPlanet("Free", {500.0f, 0.0f}, Owner::None);
  Visualizer().DrawRangeCircle(planet.Object());
  const sf::Line *line = planet.Object().Get<sf::Line>();
  ASSERT_NE(line, nullptr);
  // The circle is complete even while hidden, so that gaining an owner only needs the line
  // switched on and coloured.
  EXPECT_EQ(line->points.size(), 90u);
  EXPECT_FALSE(line->enabled);
  planet.Settle(Owner::Player);
  galaxy->UpdatePlanetDrawing(planet);
  // The pointer was taken before the planet was settled, so the update must reuse the same line
  // component rather than replace it.
  EXPECT_TRUE(line->enabled);
  EXPECT_EQ(line->startColor, DrawingHelper::PlanetRangeColors[static_cast<int>(Owner::Player)]);
  EXPECT_EQ(planet.Object().Find(UIHelper::MinimapCircleName)->GetLayer(), sf::Layer::Minimap);
}

TEST_F(VisualsTest, AWarpStationIsDrawnOnce) {
  Planet &planet = AddPlanet("Home", {0.0f, 0.0f}, Owner::Player);
  Visualizer().DrawWarpStation(planet.Object());
  Visualizer().DrawWarpStation(planet.Object());
  int stations = 0;
  // Counts by hand, because a lookup by name gives a single child and could not reveal a
  // duplicate.
  for (const auto *child : planet.Object().Children()) {
    stations += child->Name() == Planet::WarpStationName ? 1 : 0;
  }
  EXPECT_EQ(stations, 1);
  EXPECT_EQ(planet.Object().Find(Planet::WarpStationName)->LocalScale().x, PlanetVisualizer::WarpStationSize);
}

TEST_F(VisualsTest, BlackHoleRangeCircleUsesItsLocalRadius) {
  sf::SceneObject &hole = BlackHole::Create(*galaxy->blackHoles, {900.0f, 900.0f}, "BlackHole");
  galaxy->blackHoles->Add<BlackHoleVisualizer>().DrawRangeCircles();
  const sf::Line *line = hole.Get<sf::Line>();
  ASSERT_NE(line, nullptr);
  // Stops the test here, since front() on an empty vector is undefined.
  ASSERT_FALSE(line->points.empty());
  // The points are relative to the hole, not to the map: the circle starts straight above the
  // centre, so y is the radius itself and the hole's position at 900 does not enter.
  EXPECT_NEAR(line->points.front().y, BlackHole::LocalRadius(), 1e-5f);
}

TEST_F(VisualsTest, CourseTowardsAPointOutsideTheGalaxyEndsAtItsEdgeOnTheMinimap) {
  GuidanceController &guidance = Guidance();
  guidance.DrawSpaceProbeGuidance({0.0f, 0.0f}, {3000.0f, 0.0f});
  const sf::Line *main = guidance.Object().Find(GuidanceController::GuidanceMainName)->Get<sf::Line>();
  const sf::Line *minimap = guidance.Object().Find(GuidanceController::GuidanceMinimapName)->Get<sf::Line>();
  // The main view keeps the full course to 3000, while the minimap's copy is cut at the galaxy's
  // edge, 2000.
  EXPECT_FLOAT_EQ(main->points.back().x, 3000.0f);
  EXPECT_FLOAT_EQ(minimap->points.back().x, 2000.0f);
  // A line, not a band: 60 of the galaxy's 4000 units, where the probe's strip is 1000 wide.
  EXPECT_FLOAT_EQ(minimap->startWidth, 60.0f);
  guidance.DisableSpaceProbeGuidance();
  // Disabling hides the object but keeps it in the scene, where it can still be found by name.
  EXPECT_FALSE(guidance.Object().Find(GuidanceController::GuidanceMainName)->ActiveSelf());
}

TEST_F(VisualsTest, CargoLinesAreAddedAndRemovedByPair) {
  Planet &a = AddPlanet("A", {0.0f, 0.0f}, Owner::Player);
  Planet &b = AddPlanet("B", {800.0f, 0.0f}, Owner::Player);
  GuidanceController &guidance = Guidance();
  // Nothing has been added yet, so deleting an unknown pair must do nothing.
  guidance.DeleteCargoGuidance(a.Object(), b.Object());
  guidance.AddCargoGuidance(a.Object(), b.Object());
  const sf::SceneObject *cargos = guidance.Object().Find(GuidanceController::GuidanceCargosName);
  ASSERT_NE(cargos->Find("Cargo_A_B"), nullptr);
  // The line's name holds source and destination in order, so the reversed pair names a different
  // line and A to B must survive.
  guidance.DeleteCargoGuidance(b.Object(), a.Object());
  // Without this frame, a wrong removal that takes effect later could go unnoticed by the next
  // check.
  backend.RunFrames(1);
  EXPECT_NE(cargos->Find("Cargo_A_B"), nullptr);
  guidance.DeleteCargoGuidance(a.Object(), b.Object());
  backend.RunFrames(1);
  EXPECT_EQ(cargos->Find("Cargo_A_B"), nullptr);
}

} // namespace

TEST(StarFieldTest, TheBackdropCoversTheGalaxyWithAFewHundredObjectsAtMostHoweverLarge) {
  // The larger galaxy is over 600 times as wide, yet the same tile limit applies, so the tiles
  // have to grow with it to reach the edge.
  for (const float halfHeight : {1500.0f, 1000000.0f}) {
    SCOPED_TRACE(halfHeight);
    sf::HeadlessBackend backend;
    StarField::Build({-halfHeight, -halfHeight, 2.0f * halfHeight, 2.0f * halfHeight});
    const sf::SceneObject *backdrop = sf::Scene::Find("/Backdrop");
    ASSERT_NE(backdrop, nullptr);
    // One child of the backdrop is not a tile. With no children at all the unsigned subtraction
    // wraps to a huge number and the limit check fails, as it should.
    const size_t tiles = backdrop->Children().size() - 1;
    EXPECT_LE(tiles, static_cast<size_t>(StarField::MaxTilesPerSide * StarField::MaxTilesPerSide));
    // The tiles reach past the galaxy's edge on every side.
    float right = 0.0f;
    for (const sf::SceneObject *child : backdrop->Children()) {
      if (const sf::Sprite *sprite = child->Get<sf::Sprite>(); child->Name() == "Stars" && sprite != nullptr) {
        // A tile's position is its middle, so half the width is added to get its right edge.
        right = std::max(right, child->LocalPosition().x + sprite->size.x / 2.0f);
      }
    }
    EXPECT_GE(right, halfHeight);
  }
}
