// Popup buttons on the world-space popup layer: size and font with the zoom, queries, removal.
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/camera_controller.h"
#include "presentation/popup_button_control.h"
#include "presentation/popup_button_manager.h"
#include "presentation/ui_helper.h"

namespace {

// Drives the popup button manager against a headless screen and measures what ends up in the
// scene. PopupScene builds the main camera, its controller and a world-space canvas that carries
// the manager; the backend is its first member, so it exists before the constructor body creates
// any object. Tests set the zoom, ask the manager for a button, then look it up by its scene path.
// Sizes are compared in world units, so the expected numbers depend on the camera's half height at
// that moment.
struct PopupScene {
  sf::HeadlessBackend backend{1920, 1080, 160.0f};
  sf::Camera *camera = nullptr;
  PopupButtonManager *manager = nullptr;

  PopupScene() {
    auto &cameraObject = sf::Scene::CreateRoot("Main Camera");
    camera = &cameraObject.Add<sf::Camera>();
    camera->isMain = true;
    camera->orthographicSize = 1000.0f;
    cameraObject.Add<CameraController>();
    auto &canvas = sf::Scene::CreateRoot("PopupCanvas");
    canvas.Add<sf::Canvas>().mode = sf::Canvas::Mode::WorldSpace;
    canvas.Add<sf::RectTransform>().size = {0.0f, 0.0f};
    manager = &canvas.Add<PopupButtonManager>();
  }

  // Gives null once the button is gone, which the removal test relies on; the other callers expect
  // the button to be there.
  sf::SceneObject *Button(const char *name) const { return sf::Scene::Find(std::string("/PopupCanvas/") + name); }
};

TEST(PopupButtons, SizeAndFontFollowTheZoom) {
  const struct {
    float halfHeight;
    float width;
    float height;
    float font;
  } cases[] = {{540.0f, 250.0f, 120.0f, 46.0f}, {1080.0f, 500.0f, 240.0f, 92.0f}, {2160.0f, 1000.0f, 480.0f, 184.0f}};
  for (const auto &c : cases) {
    PopupScene s;
    // Has to come before the button is shown, because no Zoom call follows to resize it. At 540
    // the 1080 pixels show 1080 units, one unit per pixel, so the button is 250 wide; at 2160 a
    // pixel covers four units and the width is 1000.
    s.camera->orthographicSize = c.halfHeight;
    s.manager->ShowPopupButton("Move", "Move", {100.0f, 200.0f}, true, [] {});
    sf::SceneObject *button = s.Button("PopupButton_Move");
    ASSERT_NE(button, nullptr);
    const sf::Rect rect = button->Get<sf::RectTransform>()->WorldRect();
    EXPECT_NEAR(rect.width, c.width, 1e-3f);
    EXPECT_NEAR(rect.height, c.height, 1e-3f);
    EXPECT_NEAR(button->Find("Text")->Get<sf::Label>()->fontSize, c.font, 1e-3f);
    // With the side flag the button grows right and up from the position.
    EXPECT_NEAR(rect.x, 100.0f, 1e-3f);
    EXPECT_NEAR(rect.y, 200.0f, 1e-3f);
    EXPECT_FLOAT_EQ(button->Position().z, UIHelper::SafeFrontZ);
  }
}

// The buttons follow the interface size like the heads-up display, as far as the screen has room.
TEST(PopupButtons, ALargerInterfaceSizeGrowsThem) {
  PopupScene s;
  s.camera->orthographicSize = 540.0f;
  sf::Canvas::SetUIScale(1.5f);
  s.manager->ShowPopupButton("Move", "Move", {0.0f, 0.0f}, true, [] {});
  const sf::Rect rect = s.Button("PopupButton_Move")->Get<sf::RectTransform>()->WorldRect();
  // The scale is shared by all canvases, so it goes back to 1 before the checks; the rectangle was
  // copied while the larger scale still held.
  sf::Canvas::SetUIScale(1.0f);
  // 1080 pixels hold 900 canvas units at the largest size.
  EXPECT_NEAR(rect.width, 250.0f * 1.2f, 1e-2f);
  EXPECT_NEAR(rect.height, 120.0f * 1.2f, 1e-2f);
}

TEST(PopupButtons, ZoomResizesShownButtons) {
  PopupScene s;
  s.manager->ShowPopupButton("Launch", "Launch", {0.0f, 0.0f}, false, [] {});
  s.backend.RunFrames(1);
  // The half height goes from 1000 to 2000, so 4000 units fill the 1080 pixels. No frame runs
  // before the measurement: the resize must happen within the call.
  s.camera->Object().Get<CameraController>()->Zoom(-1000.0f);
  const sf::Rect rect = s.Button("PopupButton_Launch")->Get<sf::RectTransform>()->WorldRect();
  EXPECT_NEAR(rect.width, 250.0f * 4000.0f / 1080.0f, 1e-2f);
  // Centred on the position without the side flag.
  EXPECT_NEAR(rect.Center().x, 0.0f, 1e-3f);
}

TEST(PopupButtons, QueriesAndRemovalByPostfix) {
  PopupScene s;
  s.manager->ShowPopupButton("Send", "Send", {0.0f, 0.0f}, true, [] {});
  s.manager->ShowPopupButton("Cancel", "Cancel", {0.0f, -100.0f}, true, [] {});
  EXPECT_TRUE(s.manager->IsPopupButtonOn());
  EXPECT_FALSE(s.manager->IsMovePopupButton());
  EXPECT_TRUE(s.manager->PopupButtonsContains({10.0f, 10.0f}));
  // Both buttons start at x = 0 and grow to the right, so a point at x = -10 misses them.
  EXPECT_FALSE(s.manager->PopupButtonsContains({-10.0f, 10.0f}));
  s.manager->DestroyPopupButtons("Send");
  // The lookup by path is made only after a frame has run, while the manager's own answer after
  // DestroyAllPopupButtons is expected at once.
  s.backend.RunFrames(1);
  EXPECT_EQ(s.Button("PopupButton_Send"), nullptr);
  EXPECT_NE(s.Button("PopupButton_Cancel"), nullptr);
  s.manager->ShowPopupButton("Move", "Move", {0.0f, 0.0f}, true, [] {});
  EXPECT_TRUE(s.manager->IsMovePopupButton());
  s.manager->DestroyAllPopupButtons();
  EXPECT_FALSE(s.manager->IsPopupButtonOn());
}

TEST(PopupButtons, TappingAButtonRunsItsAction) {
  PopupScene s;
  int presses = 0;
  s.manager->ShowPopupButton("Attack", "Attack", {0.0f, 0.0f}, true, [&] { ++presses; });
  // World (120, 40), the button's middle, is pixel (960 + 120 * 0.54, 540 + 40 * 0.54).
  s.backend.Tap({960.0f + 64.8f, 540.0f + 21.6f});
  EXPECT_EQ(presses, 1);
}

} // namespace
