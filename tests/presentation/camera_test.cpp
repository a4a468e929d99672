// The main camera's pan and zoom, the minimap's view outline and the hold-to-repeat control.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/camera.h"
#include "platform/headless/headless_backend.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/camera_controller.h"
#include "presentation/drawing_helper.h"
#include "presentation/hold_button_controller.h"
#include "presentation/minimap_controller.h"

namespace {

// A 1920 x 1080 screen; the main view starts at half-height 540 (one pixel per world unit) over
// a galaxy spanning -2000..2000 on both axes.
struct CameraScene {
  // Declared first so that the backend exists before the constructor body creates any scene
  // objects, and outlives the other members.
  sf::HeadlessBackend backend{1920, 1080, 160.0f};
  sf::Camera *camera = nullptr;
  CameraController *controller = nullptr;

  CameraScene() {
    auto &mainObject = sf::Scene::CreateRoot("Main Camera");
    camera = &mainObject.Add<sf::Camera>();
    camera->isMain = true;
    camera->orthographicSize = 540.0f;
    controller = &mainObject.Add<CameraController>();

    auto &minimapObject = sf::Scene::CreateRoot("MinimapCamera");
    auto &minimap = minimapObject.Add<sf::Camera>();
    minimap.orthographicSize = 2000.0f;
    // A half-height of 2000 with an aspect of 1 shows a square of 4000 units, exactly the span of
    // the galaxy.
    minimap.fixedAspect = 1.0f;
    minimap.layers = {sf::Layer::Minimap};
  }

  sf::Vec2 CameraPosition() const { return camera->Object().Position().XY(); }

  // The screen-space canvas the interface lies on.
  static sf::SceneObject &AddCanvas() {
    auto &canvas = sf::Scene::CreateRoot("Canvas");
    canvas.Add<sf::Canvas>();
    canvas.Add<sf::RectTransform>();
    return canvas;
  }
};

TEST(CameraControl, ZoomIsClampedAndAlwaysHeard) {
  CameraScene s;
  int heard = 0;
  s.controller->onOrthographicSizeChange.Subscribe(nullptr, "count", [&] { ++heard; });
  // The steps build on one another, and a positive increment shrinks the half-height. From 540,
  // 400 would give 140 and is held to 300; 100 more changes nothing; -5000 is held to 2000; -1
  // stays there; 1000 then gives 1000.
  const struct {
    float increment;
    float halfHeight;
  } steps[] = {{400.0f, 300.0f}, {100.0f, 300.0f}, {-5000.0f, 2000.0f}, {-1.0f, 2000.0f}, {1000.0f, 1000.0f}};
  for (const auto &step : steps) {
    s.controller->Zoom(step.increment);
    EXPECT_FLOAT_EQ(s.camera->orthographicSize, step.halfHeight);
  }
  // Two of the five steps left the size as it was, yet they are heard too; only the increment of
  // zero below is silent.
  EXPECT_EQ(heard, 5);
  s.controller->Zoom(0.0f);
  EXPECT_EQ(heard, 5);
  // The scale is measured against the half-height at the start, so 1000 over 540 is about 1.85.
  EXPECT_FLOAT_EQ(s.controller->CameraScale(), 1000.0f / 540.0f);
}

TEST(CameraControl, SpreadingTwoFingersZoomsIn) {
  CameraScene s;
  s.backend.SetTouches(2, {940.0f, 540.0f}); // 50 pixels apart
  s.backend.RunFrames(1);
  const float before = s.camera->orthographicSize;
  s.backend.MoveTouch(0, {900.0f, 540.0f});
  s.backend.MoveTouch(1, {1070.0f, 540.0f});
  s.backend.RunFrames(1);
  EXPECT_FLOAT_EQ(before, 540.0f);
  // The fingers go from 50 to 170 pixels apart, and those 120 pixels come off the half-height.
  EXPECT_FLOAT_EQ(s.camera->orthographicSize, 540.0f - 120.0f);
}

// A panel over the right half of the screen: a wheel or a pinch there is the panel's, which has
// nothing to zoom, so the map keeps its zoom.
struct ZoomGesture {
  const char *name;
  bool overPanel;
  bool pinch;
};

// GoogleTest finds this function by argument type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const ZoomGesture &gesture, std::ostream *out) { *out << gesture.name; }

class ZoomOverPanel : public testing::TestWithParam<ZoomGesture> {};

TEST_P(ZoomOverPanel, OnlyTheMapZooms) {
  CameraScene s;
  auto &canvas = CameraScene::AddCanvas();
  auto &panel = canvas.CreateChild("Panel");
  auto &rect = panel.Add<sf::RectTransform>();
  // The anchors stretch the panel from x 960 to 1920, so 1500 lies on it and 400 on the open map.
  rect.anchorMin = {0.5f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  panel.Add<sf::Image>();
  s.backend.RunFrames(1);
  const float x = GetParam().overPanel ? 1500.0f : 400.0f;
  if (GetParam().pinch) {
    // The pinch begins with a single finger, so the place of that first press is known before the
    // second finger arrives.
    s.backend.Press({x, 540.0f});
    s.backend.RunFrames(1);
    s.backend.SetTouches(2, {x - 25.0f, 540.0f});
    s.backend.RunFrames(1);
    // The fingers spread from 50 to 160 pixels apart. Even then both stay on the same side of the
    // panel's edge: 1420 to 1580 over the panel, 320 to 480 over the map.
    s.backend.MoveTouch(0, {x - 80.0f, 540.0f});
    s.backend.MoveTouch(1, {x + 80.0f, 540.0f});
  } else {
    s.backend.MoveTo({x, 540.0f});
    s.backend.Wheel(1.0f);
  }
  s.backend.RunFrames(1);
  if (GetParam().overPanel) {
    EXPECT_FLOAT_EQ(s.camera->orthographicSize, 540.0f);
  } else {
    // Only the direction is checked, since a wheel step and a pinch need not zoom by the same
    // amount.
    EXPECT_LT(s.camera->orthographicSize, 540.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(CameraControl, ZoomOverPanel,
                         testing::Values(ZoomGesture{"WheelOverTheMap", false, false},
                                         ZoomGesture{"WheelOverAPanel", true, false},
                                         ZoomGesture{"PinchOverTheMap", false, true},
                                         ZoomGesture{"PinchOverAPanel", true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CameraControl, DragKeepsTheGrabbedPointUnderTheFingerAndStopsAtTheGalaxyEdge) {
  CameraScene s;
  s.backend.Press({960.0f, 540.0f});
  s.backend.RunFrames(1);
  s.backend.MoveTo({860.0f, 440.0f});
  s.backend.RunFrames(1);
  // The pointer went 100 pixels left and down, so the camera goes 100 units the other way on both
  // axes, at one unit per pixel.
  EXPECT_NEAR(s.CameraPosition().x, 100.0f, 1e-3f);
  EXPECT_NEAR(s.CameraPosition().y, 100.0f, 1e-3f);
  for (int i = 0; i < 40; ++i) {
    // The last move ends at x -3040, which is 4000 pixels left of the press. Unchecked, the camera
    // would reach 4000, so 2000 is the edge at work.
    s.backend.MoveTo({860.0f - 100.0f * static_cast<float>(i), 440.0f});
    s.backend.RunFrames(1);
  }
  EXPECT_FLOAT_EQ(s.CameraPosition().x, 2000.0f);
}

TEST(CameraControl, APinchEndsTheDragAndLiftingAFingerDoesNotResumeIt) {
  CameraScene s;
  s.backend.Press({960.0f, 540.0f});
  s.backend.RunFrames(1);
  s.backend.SetTouches(2, {960.0f, 540.0f});
  s.backend.RunFrames(1);
  s.backend.SetTouches(1, {960.0f, 540.0f});
  // Read after the finger is lifted but before the next frame, so a drag that resumed would show
  // as a difference.
  const sf::Vec2 before = s.CameraPosition();
  s.backend.MoveTo({500.0f, 300.0f});
  s.backend.RunFrames(3);
  EXPECT_EQ(s.CameraPosition(), before);
}

TEST(Minimap, ViewOutlineIsTwoPixelsThickAndClampedToTheTexture) {
  CameraScene s;
  auto &canvas = CameraScene::AddCanvas();
  auto &overlay = canvas.CreateChild("MinimapCameraRect");
  overlay.Add<sf::RectTransform>().size = {100.0f, 100.0f};
  overlay.Add<sf::Image>();
  // With the camera on the galaxy's corner, the left and bottom sides of the outline fall outside
  // the texture and must be drawn along its border instead.
  s.camera->Object().SetPosition({-2000.0f, -2000.0f, -10.0f});
  auto &minimap = overlay.Add<MinimapController>(s.controller);
  s.backend.RunFrames(1);

  const sf::Texture &texture = *minimap.Texture();
  ASSERT_EQ(texture.Width(), 100);
  const sf::Color outline = texture.GetPixel(0, 0);
  EXPECT_NEAR(outline.a, DrawingHelper::CameraRectColor.a, 0.01f);
  // The view's half-width 960 over a 4000-unit galaxy is 24 pixels; its half-height 540 is 13.5.
  EXPECT_GT(texture.GetPixel(1, 5).a, 0.5f);
  EXPECT_GT(texture.GetPixel(5, 1).a, 0.5f);
  // Inside the outline the texture stays clear, so the map below remains visible.
  EXPECT_EQ(texture.GetPixel(5, 5).a, 0.0f);
  EXPECT_GT(texture.GetPixel(24, 5).a, 0.5f);
  EXPECT_GT(texture.GetPixel(23, 5).a, 0.5f);
  EXPECT_EQ(texture.GetPixel(30, 5).a, 0.0f);

  const uint64_t version = texture.Version();
  s.controller->Zoom(100.0f);
  // No frame runs between the zoom and this check, so the texture has to be redrawn during the
  // Zoom call itself.
  EXPECT_GT(texture.Version(), version);
}

struct HoldScene {
  sf::HeadlessBackend backend{1920, 1080, 160.0f};
  int triggers = 0;
  HoldScene() {
    auto &canvas = sf::Scene::CreateRoot("Canvas");
    canvas.Add<sf::Canvas>();
    canvas.Add<sf::RectTransform>();
    auto &plus = canvas.CreateChild("Plus");
    plus.Add<sf::RectTransform>().size = {100.0f, 100.0f};
    // The callback holds the address of this scene, so a HoldScene must not be copied or moved
    // while the button lives.
    plus.Add<HoldButtonController>().onTrigger.Subscribe(nullptr, "count", [this] { ++triggers; });
  }
};

TEST(HoldButton, HoldingASecondTriggersAtThePressThenRepeatsFromHalfASecond) {
  HoldScene s;
  s.backend.Press({960.0f, 540.0f});
  // After the press the repeats have the second half of this second to themselves; five or six of
  // them come to about one every 0.1 seconds.
  s.backend.Advance(1.0f);
  // Once at the press, then five or six repeats depending on where the frames fall.
  EXPECT_GE(s.triggers, 1 + 5);
  EXPECT_LE(s.triggers, 1 + 6);
  const int held = s.triggers;
  s.backend.Release();
  s.backend.Advance(1.0f);
  // A full second after the release adds nothing, so the repeat timer does not run on.
  EXPECT_EQ(s.triggers, held);
}

TEST(HoldButton, SlidingOffStopsTheRepeatsAndSlidingBackResumesThem) {
  HoldScene s;
  s.backend.Press({960.0f, 540.0f});
  s.backend.RunFrames(1);
  s.backend.MoveTo({200.0f, 200.0f});
  // Long enough for several repeats if only the pressed state counted and not where the pointer
  // is.
  s.backend.Advance(1.0f);
  EXPECT_EQ(s.triggers, 1);
  s.backend.MoveTo({960.0f, 540.0f});
  s.backend.RunFrames(1);
  // One frame back on the button is enough for the next trigger, without a new press or another
  // half-second wait.
  EXPECT_EQ(s.triggers, 2);
}

} // namespace
