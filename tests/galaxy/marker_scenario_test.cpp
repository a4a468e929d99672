// The markers the player relies on, played with taps on the real galaxy screen: the selection
// ring, the proposed move's target, the warp destination on the map and on the minimap, range
// circles that only show while they mean something, and the level badge. Each marker must be
// active and name a picture that the art has made; an empty or unknown name draws nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "art/art.h"
#include "art/level_badge.h"
#include "galaxy/screen_fixture.h"
#include "platform/drawing.h"
#include "platform/input.h"
#include "platform/picture.h"
#include "presentation/camera_controller.h"
#include "support/reference_phone.h"
#include "world/picture_names.h"
#include "world/warships_manager.h"

namespace {

class Markers : public GalaxyScreenFixture {
protected:
  static void SetUpTestSuite() { Art::Load(); }

  // The picture an object draws, checked to exist; empty when it draws none.
  static std::string DrawnPicture(const sf::SceneObject *object) {
    const sf::Sprite *sprite = object != nullptr ? object->Get<sf::Sprite>() : nullptr;
    if (sprite == nullptr || !object->ActiveInHierarchy() || sprite->tint.a <= 0.0f ||
        sf::Pictures::Find(sprite->picture) == nullptr) {
      return "";
    }
    return sprite->picture;
  }
  static const sf::SceneObject *MinimapIconOf(const sf::SceneObject &object) {
    for (const sf::SceneObject *child : object.Children()) {
      if (child->GetLayer() == sf::Layer::Minimap && child->Get<sf::Sprite>() != nullptr) {
        return child;
      }
    }
    return nullptr;
  }
  // Screen pixels of one millimetre on the reference phone, whose short side the screen's is.
  static float PixelsPerMm() {
    const sf::InputState &in = sf::Input::State();
    return static_cast<float>(std::min(in.screenWidth, in.screenHeight)) / ReferencePhone::ShortSideMm;
  }
  static float MillimetresOf(const float worldLength) {
    const sf::Camera &camera = *sf::Camera::Main();
    return worldLength * camera.PixelRect().height / (2.0f * camera.orthographicSize) / PixelsPerMm();
  }
  static bool RangeShown(const sf::SceneObject &object) {
    const sf::Line *line = object.Get<sf::Line>();
    return line != nullptr && line->enabled;
  }
  static const sf::SceneObject &ShipSprite(const std::string &name) { return *ShipNamed(name).Object().Find("Sprite"); }
};

TEST_F(Markers, SelectingAShipRingsItAndAProposedMoveMarksItsTargetOnBothMaps) {
  const sf::SceneObject &ring = *Galaxy()->selected;
  const sf::SceneObject &target = *Galaxy()->moveTarget;
  EXPECT_EQ(DrawnPicture(&ring), "");
  EXPECT_FALSE(RangeShown(ShipSprite(PlayerShip)));

  TapShip(PlayerShip);
  const sf::SceneObject &ship = ShipNamed(PlayerShip).Object();
  EXPECT_EQ(DrawnPicture(&ring), PictureNames::Selection);
  EXPECT_NEAR(sf::Vec2::Distance(At(ring), At(ship)), 0.0f, 0.01f);
  EXPECT_GT(ring.WorldScale().x, ship.WorldScale().x) << "the ring lies around the ship, not inside it";
  EXPECT_TRUE(RangeShown(ShipSprite(PlayerShip)));

  const sf::Vec2 spot{-350.0f, -300.0f};
  TapWorld(spot);
  EXPECT_EQ(DrawnPicture(&target), PictureNames::MoveTarget);
  EXPECT_NEAR(sf::Vec2::Distance(At(target), spot), 0.0f, 0.01f);
  EXPECT_EQ(DrawnPicture(MinimapIconOf(target)), PictureNames::MinimapTarget);

  // Letting the ship go takes the ring, the target and its range circle away.
  TapShip(PlayerShip);
  EXPECT_EQ(DrawnPicture(&ring), "");
  EXPECT_EQ(DrawnPicture(&target), "");
  EXPECT_FALSE(RangeShown(ShipSprite(PlayerShip)));
}

TEST_F(Markers, TheWarpDestinationShowsOnTheMapAndTheMinimap) {
  OpenPlanetScreen(Home);
  HandOver("Move destination", BuildingType::WarpStation);
  const sf::Vec2 spot{-850.0f, -200.0f};
  TapWorld(spot);
  TapOnlyPopup("Setup");
  const sf::SceneObject *marker = Galaxy()->warpDestination->Find("WarpDestination");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(DrawnPicture(marker), PictureNames::WarpDestination);
  EXPECT_NEAR(sf::Vec2::Distance(At(*marker), spot), 0.0f, 0.01f);
  EXPECT_EQ(DrawnPicture(MinimapIconOf(*marker)), PictureNames::MinimapWarpDestination);
}

TEST_F(Markers, OnlyOwnedPlanetsShowTheirRangeCircle) {
  for (const Planet *planet : Galaxy()->Planets()) {
    EXPECT_EQ(RangeShown(planet->Object()), planet->Owner() != Owner::None) << planet->Object().Name();
  }
}

TEST_F(Markers, TheLevelBadgeShowsTheShipsLevel) {
  Warship &ship = ShipNamed(PlayerShip);
  const sf::SceneObject &badge = *ship.Object().Find("Level");
  EXPECT_EQ(DrawnPicture(&badge), "") << "no badge before the first level";
  for (const int level : {1, 4}) {
    ship.SetLevel(level);
    Galaxy()->warshipsManager->UpdateLevel(ship);
    EXPECT_EQ(DrawnPicture(&badge), PictureNames::LevelBadge(level));
  }
}

// At the zoom a galaxy opens with, the digit stands at least as tall as the smallest text.
TEST_F(Markers, TheLevelDigitIsReadableAtTheMapsUsualZoom) {
  Warship &ship = ShipNamed(PlayerShip);
  ship.SetLevel(3);
  Galaxy()->warshipsManager->UpdateLevel(ship);
  const sf::SceneObject &badge = *ship.Object().Find("Level");
  const sf::Picture &picture = *sf::Pictures::Find(DrawnPicture(&badge));
  const float digit = picture.units.y * badge.WorldScale().y * LevelBadgeDigit::HeightShare;
  EXPECT_GE(MillimetresOf(digit), ReferencePhone::MinTextMm);
}

// Zoomed out as far as the map goes a warship's picture is under 2 mm across, yet a tap 3 mm from
// its centre, nearer to it than to anything else, still selects it.
TEST_F(Markers, AFarZoomedWarshipIsTouchedAFingertipFromItsCentre) {
  CameraController::Main()->Zoom(-CameraController::ZoomOutMax);
  ASSERT_EQ(sf::Camera::Main()->orthographicSize, CameraController::ZoomOutMax);
  const Warship &ship = ShipNamed(PlayerShip);
  ASSERT_LT(MillimetresOf(ship.Object().WorldScale().x), 2.0f);
  backend.Tap(ScreenOf(At(ship.Object())) - sf::Vec2{0.0f, 3.0f * PixelsPerMm()});
  backend.RunFrames(1);
  const sf::SceneObject &ring = *Galaxy()->selected;
  EXPECT_EQ(DrawnPicture(&ring), PictureNames::Selection);
  EXPECT_NEAR(sf::Vec2::Distance(At(ring), At(ship.Object())), 0.0f, 0.01f);
}

} // namespace
