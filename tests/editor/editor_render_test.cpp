// The editor screen drawn by the real GL backend: a shipped galaxy with a planet selected, its
// labels and the inspector open, and the galaxy settings in phone-sized windows held sideways and
// upright. Each case writes its screenshot next to the test (editor_*.png) and checks what an
// author must see.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "editor/editor_controller.h"
#include "editor/editor_save_and_load.h"
#include "editor/editor_screen.h"
#include "editor/editor_session.h"
#include "persistence/temp_data_dir.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/screens.h"
#include "platform/ui.h"
#include "support/gl_fixture.h"

class EditorRender : public GLFixture {
protected:
  void Open(const std::string &galaxy) {
    EditorSession::OpenName = galaxy;
    sf::Screens::Register(EditorSession::ScreenName, BuildEditorScreen);
    sf::Screens::Load(EditorSession::ScreenName);
    DrawFrames(2);
  }
  void TearDown() override {
    EditorSession::OpenName.clear();
    GLFixture::TearDown();
  }

  void Save(const std::string &name) const {
    sf::GLBackend::WritePng("editor_" + name + ".png", backend->FramebufferWidth(), backend->FramebufferHeight(),
                            backend->LastFrame());
  }
  int CountIn(const sf::Rect &r, const std::function<bool(Pixel)> &test) const {
    int count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x) {
        count += test(At(x, y)) ? 1 : 0;
      }
    }
    return count;
  }
  static sf::Rect ScreenRect(const std::string &path) { return sf::Scene::Find(path)->Get<sf::RectTransform>()->WorldRect(); }
  static bool Light(const Pixel p) { return std::min({p.r, p.g, p.b}) > 170; }

  TempDataDir dir;
};

TEST_F(EditorRender, APlanetWithItsLabelsAndTheInspectorOpen) {
  if (!OpenWindow(1600, 900, "editor")) {
    GTEST_SKIP() << "no display";
  }
  Open("Cradle");
  EditorController &controller = *EditorController::Find();
  sf::SceneObject &planet = *controller.editor->planetsObject->Child(0);
  controller.Select(&planet);
  sf::Camera &main = *sf::Camera::Main();
  const sf::Vec3 at = planet.Position();
  main.Object().SetPosition({at.x + 150.0f, at.y + 50.0f, main.Object().Position().z});
  main.orthographicSize = 400.0f;
  DrawFrames(4);
  Save("inspector");

  EXPECT_EQ(sf::Scene::Find("/EditorCanvas/SidePanel/Title")->Get<sf::Label>()->text, "Planet");
  // The inspector's rows: captions and values in light text on the dark panel.
  const sf::Rect panel = ScreenRect("/EditorCanvas/SidePanel");
  EXPECT_GT(CountIn(panel, Light), 2000);
  // The planet's name and type beside it, the icon rows above it.
  const sf::Vec2 p = main.WorldToScreen(at.XY());
  const float unit = static_cast<float>(backend->FramebufferHeight()) / (2.0f * main.orthographicSize);
  const sf::Rect title{p.x + 50.0f * unit, p.y - 30.0f * unit, 200.0f * unit, 60.0f * unit};
  EXPECT_GT(CountIn(title, Light), 40);
  const sf::Rect icons{p.x + 20.0f * unit, p.y + 40.0f * unit, 400.0f * unit, 200.0f * unit};
  EXPECT_GT(CountIn(icons, Light), 100);
  // The selection ring and the player's blue range circle around it.
  const sf::Rect around{p.x - 260.0f * unit, p.y - 260.0f * unit, 520.0f * unit, 520.0f * unit};
  EXPECT_GT(CountIn(around, [](const Pixel px) { return px.b > 150 && px.b > px.r + 60; }), 200);
}

class EditorWindowSize : public EditorRender, public testing::WithParamInterface<std::tuple<int, int, const char *>> {};

// A 6-inch phone held sideways and upright (at a third of its pixels) and a narrow 4:3 desktop
// window.
INSTANTIATE_TEST_SUITE_P(Windows, EditorWindowSize,
                         testing::Values(std::tuple{800, 370, "phone"}, std::tuple{370, 800, "portrait"},
                                         std::tuple{1024, 768, "narrow"}));

TEST_P(EditorWindowSize, GalaxySettingsFitWithTouchSizedControls) {
  const auto [windowWidth, windowHeight, name] = GetParam();
  if (!OpenWindow(windowWidth, windowHeight, name)) {
    GTEST_SKIP() << "no display";
  }
  Open("Kepler");
  DrawFrames(4);
  Save(name);

  EXPECT_EQ(sf::Scene::Find("/EditorCanvas/SidePanel/Title")->Get<sf::Label>()->text, "Galaxy");
  const float height = static_cast<float>(backend->FramebufferHeight());
  const float width = static_cast<float>(backend->FramebufferWidth());
  for (const char *path : {"/EditorCanvas/ToolBar/Undo", "/EditorCanvas/ToolBar/Exit", "/EditorCanvas/Palette0",
                           "/EditorCanvas/SidePanel", "/EditorCanvas/Minimap"}) {
    SCOPED_TRACE(path);
    const sf::Rect rect = ScreenRect(path);
    EXPECT_GE(rect.x, 0.0f);
    EXPECT_GE(rect.y, 0.0f);
    EXPECT_LE(rect.XMax(), width + 0.5f);
    EXPECT_LE(rect.YMax(), height + 0.5f);
    // At least 11 % of the screen's short side: 7 mm on a phone.
    EXPECT_GE(std::min(rect.width, rect.height), 0.108f * std::min(width, height));
  }
  EXPECT_GT(CountIn(ScreenRect("/EditorCanvas/SidePanel"), Light), 300);
}
