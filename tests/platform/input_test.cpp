// Input delivery: taps to touch areas through the main camera and to UI buttons on screen.
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/headless/headless_backend.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace {

// A 1920 x 1080 screen at 160 dpi looking at world (0, 0) with half-height 540: one pixel is
// one world unit, and world (0, 0) is pixel (960, 540).
struct TouchScene {
  // Members are built before the constructor body runs, so the backend already exists when the
  // scene below is created.
  sf::HeadlessBackend backend{1920, 1080, 160.0f};
  int planetTaps = 0;
  int buttonPresses = 0;

  TouchScene() {
    auto &cameraObject = sf::Scene::CreateRoot("Main Camera");
    auto &camera = cameraObject.Add<sf::Camera>();
    camera.isMain = true;
    camera.orthographicSize = 540.0f;

    auto &planet = sf::Scene::CreateRoot("Planet");
    planet.SetLocalScale(100.0f);
    auto &area = planet.Add<sf::TouchArea>();
    // The handlers capture this, so a TouchScene has to stay where it was built for as long as its
    // scene can deliver taps.
    area.onTap.Subscribe(nullptr, "tap", [this] { ++planetTaps; });

    auto &canvas = sf::Scene::CreateRoot("Canvas");
    canvas.Add<sf::Canvas>();
    canvas.Add<sf::RectTransform>();
    auto &arrow = canvas.CreateChild("Arrow");
    auto &rect = arrow.Add<sf::RectTransform>();
    // Anchors and pivot in the bottom right corner make the button cover x 1720 to 1920 and y 0 to
    // 200. A tap at (1910, 10) hits it and one at (1700, 10) misses by 20 pixels.
    rect.anchorMin = rect.anchorMax = {1.0f, 0.0f};
    rect.pivot = {1.0f, 0.0f};
    rect.size = {200.0f, 200.0f};
    arrow.Add<sf::Image>();
    arrow.Add<sf::Button>().AddAction([this] { ++buttonPresses; });
  }
};

TEST(Input, TapOverATouchAreaReachesItsHandler) {
  TouchScene s;
  s.backend.Press({990.0f, 560.0f});
  s.backend.RunFrames(1);
  s.backend.Release();
  s.backend.RunFrames(1);
  EXPECT_EQ(s.planetTaps, 1);
  EXPECT_EQ(sf::Input::TappedObject(), sf::Scene::Find("/Planet"));
  // The tapped object is reported for the frame of the tap and is gone one frame later.
  s.backend.RunFrames(1);
  EXPECT_EQ(sf::Input::TappedObject(), nullptr);
  // This tap lands 240 pixels right of the planet's centre, well outside it. Tap runs the frames
  // it needs, so the count can be checked at once.
  s.backend.Tap({1200.0f, 560.0f});
  EXPECT_EQ(s.planetTaps, 1);
}

// Map objects are a fingertip wide whatever their size and the zoom: 120 reference units, here
// 120 pixels, so taps up to 60 pixels from a 10-unit probe's centre reach it; where two areas
// overlap the object whose centre is nearest the touch has it.
TEST(Input, SmallMapObjectsAreAFingertipWideAndTheNearestCentreWins) {
  sf::HeadlessBackend backend{1920, 1080, 160.0f};
  auto &cameraObject = sf::Scene::CreateRoot("Main Camera");
  auto &camera = cameraObject.Add<sf::Camera>();
  camera.isMain = true;
  camera.orthographicSize = 540.0f;
  const auto place = [](const char *name, const sf::Vec2 at, const float scale) {
    auto &object = sf::Scene::CreateRoot(name);
    object.SetLocalScale(scale);
    object.SetPosition({at.x, at.y, 0.0f});
    object.Add<sf::TouchArea>();
    return &object;
  };
  const sf::SceneObject *probe = place("Probe", {0.0f, 0.0f}, 10.0f);
  const sf::SceneObject *planet = place("Planet", {80.0f, 0.0f}, 100.0f);
  const struct {
    float x;
    const sf::SceneObject *tapped;
  } cases[] = {{35.0f, probe}, {-58.0f, probe}, {-65.0f, nullptr}, {55.0f, planet}, {130.0f, planet}};
  for (const auto &c : cases) {
    backend.Tap({960.0f + c.x, 540.0f});
    EXPECT_EQ(sf::Input::TappedObject(), c.tapped) << c.x;
    backend.RunFrames(1);
  }
  // Zoomed out four times the probe is as wide on the screen.
  camera.orthographicSize = 2160.0f;
  backend.Tap({960.0f - 55.0f, 540.0f});
  EXPECT_EQ(sf::Input::TappedObject(), probe);
}

TEST(Input, PressThatMovesAFifthOfAnInchIsNotATap) {
  TouchScene s;
  s.backend.Press({960.0f, 540.0f});
  s.backend.RunFrames(1);
  s.backend.MoveTo({960.0f + 32.0f, 540.0f}); // 0.2 inch at 160 dpi
  s.backend.RunFrames(1);
  // The finger is back at its start before the release, so the press is ruled out by how far it
  // once strayed, not by where it ended. The limit itself counts as movement: 32 pixels fail and
  // 31 pass.
  s.backend.MoveTo({960.0f, 540.0f});
  s.backend.Release();
  s.backend.RunFrames(1);
  EXPECT_EQ(s.planetTaps, 0);

  s.backend.Press({960.0f, 540.0f});
  s.backend.RunFrames(1);
  s.backend.MoveTo({960.0f + 31.0f, 540.0f});
  s.backend.Release();
  s.backend.RunFrames(1);
  EXPECT_EQ(s.planetTaps, 1);
}

TEST(Input, TwoTouchesMarkAMultiTouchGestureUntilTheNextRelease) {
  TouchScene s;
  s.backend.Press({960.0f, 540.0f});
  s.backend.RunFrames(1);
  s.backend.SetTouches(2, {960.0f, 540.0f});
  s.backend.RunFrames(1);
  EXPECT_TRUE(sf::Input::MultiTouch());
  s.backend.Release();
  s.backend.RunFrames(1);
  EXPECT_EQ(s.planetTaps, 0);
  // The release frame still belongs to the gesture and gives no tap; the mark is checked one frame
  // later.
  s.backend.RunFrames(1);
  EXPECT_FALSE(sf::Input::MultiTouch());
}

TEST(Input, TapOnAButtonPressesItAndDoesNotReachTheMap) {
  TouchScene s;
  auto *arrow = sf::Scene::Find("/Canvas/Arrow");
  // Centred, the button covers x 860 to 1060 and y 440 to 640 and lies over the planet, so the tap
  // could reach both and the button has to win.
  arrow->Get<sf::RectTransform>()->anchorMin = {0.5f, 0.5f};
  arrow->Get<sf::RectTransform>()->anchorMax = {0.5f, 0.5f};
  arrow->Get<sf::RectTransform>()->pivot = {0.5f, 0.5f};
  s.backend.Tap({960.0f, 540.0f});
  EXPECT_EQ(s.buttonPresses, 1);
  EXPECT_EQ(s.planetTaps, 0);
  EXPECT_TRUE(sf::Input::PressStartedOverUI());
}

TEST(Input, ButtonRectangleFollowsAnchorsAndScreenScale) {
  TouchScene s;
  s.backend.Tap({1910.0f, 10.0f});
  EXPECT_EQ(s.buttonPresses, 1);
  s.backend.Tap({1700.0f, 10.0f});
  EXPECT_EQ(s.buttonPresses, 1);
}

// A picture filling the screen, and a button at its centre drawn under, over or as the parent of
// it: the press goes to whichever is on top, and a blocking picture on top keeps it from the
// button and from the map alike.
enum class Cover { OverButton, UnderButton, InsideButton, OverWorldButton };

struct CoverCase {
  const char *name;
  Cover cover;
  bool blocks;
  int presses;
};

class InputCover : public ::testing::TestWithParam<CoverCase> {};

TEST_P(InputCover, APressGoesToTheTopmostButtonOrBlockingPicture) {
  const CoverCase &c = GetParam();
  TouchScene s;
  sf::SceneObject &canvas = *sf::Scene::Find("/Canvas");
  const auto addCover = [&](sf::SceneObject &parent) {
    auto &cover = parent.CreateChild("Cover");
    auto &rect = cover.Add<sf::RectTransform>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.size = {0.0f, 0.0f};
    cover.Add<sf::Image>().blocksTouches = c.blocks;
  };
  const auto addButton = [&](sf::SceneObject &parent) -> sf::SceneObject & {
    auto &button = parent.CreateChild("Centre");
    button.Add<sf::RectTransform>().size = {200.0f, 200.0f};
    button.Add<sf::Image>();
    button.Add<sf::Button>().AddAction([&s] { ++s.buttonPresses; });
    return button;
  };
  switch (c.cover) {
  case Cover::OverButton:
    addButton(canvas);
    addCover(canvas);
    break;
  case Cover::UnderButton:
    addCover(canvas);
    addButton(canvas);
    break;
  case Cover::InsideButton:
    addCover(addButton(canvas));
    break;
  case Cover::OverWorldButton: {
    // A world-space canvas lies under the screen-space one whatever the order of creation.
    addCover(canvas);
    auto &world = sf::Scene::CreateRoot("PopupCanvas");
    world.Add<sf::Canvas>().mode = sf::Canvas::Mode::WorldSpace;
    world.Add<sf::RectTransform>().size = {0.0f, 0.0f};
    addButton(world);
    break;
  }
  }
  s.backend.Tap({960.0f, 540.0f});
  EXPECT_EQ(s.buttonPresses, c.presses);
  EXPECT_EQ(s.planetTaps, 0);
  EXPECT_TRUE(sf::Input::PressStartedOverUI());
}

INSTANTIATE_TEST_SUITE_P(Input, InputCover,
                         ::testing::Values(CoverCase{"BlockingPictureOverTheButton", Cover::OverButton, true, 0},
                                           CoverCase{"ClearPictureOverTheButton", Cover::OverButton, false, 1},
                                           CoverCase{"PictureUnderTheButton", Cover::UnderButton, true, 1},
                                           CoverCase{"PictureInsideTheButton", Cover::InsideButton, true, 1},
                                           CoverCase{"ScreenPictureOverAWorldButton", Cover::OverWorldButton, true, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
