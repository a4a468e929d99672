// The menu and the tutorial drawn by the real GL backend at a 19.5:9 phone's shape and in
// portrait: each case writes its screenshot next to the test (front_end_*.png) and checks that
// the title, the controls and the texts are drawn on the screen.
#include <gtest/gtest.h>

#include <string>

#include "front_end/start_screen_layout.h"
#include "front_end/tutorial_screen_layout.h"
#include "platform/gl/gl_backend.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "support/gl_fixture.h"

namespace {

struct Shape {
  const char *name;
  int width;
  int height;
};
constexpr Shape Shapes[] = {{"19_5x9", 1170, 540}, {"portrait", 468, 1014}};

class FrontEndRender : public GLFixture {
protected:
  // Bright pixels inside an object's rectangle: drawn text or a lit control.
  int BrightIn(const char *path) const {
    const sf::SceneObject *object = sf::Scene::Find(path);
    EXPECT_NE(object, nullptr) << path;
    if (object == nullptr) {
      return 0;
    }
    const sf::Rect r = object->Get<sf::RectTransform>()->WorldRect();
    int count = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.XMax()); ++x) {
        count += At(x, y).Brightness() > 450 ? 1 : 0;
      }
    }
    return count;
  }
  void Save(const std::string &name) const {
    sf::GLBackend::WritePng("front_end_" + name + ".png", backend->FramebufferWidth(), backend->FramebufferHeight(),
                            backend->LastFrame());
  }
};

TEST_F(FrontEndRender, TheMenuAndTheTutorialAtAPhonesShapes) {
  for (const Shape &shape : Shapes) {
    SCOPED_TRACE(shape.name);
    sf::Engine::Reset();
    if (!OpenWindow(shape.width, shape.height, "Starfold front end")) {
      GTEST_SKIP() << "no display (run under xvfb-run)";
    }
    BuildStartScreen();
    DrawFrames(20);
    Save(std::string("menu_") + shape.name);
    EXPECT_GT(BrightIn("/Canvas/Title"), 200);
    EXPECT_GT(BrightIn("/Canvas/PlayButton"), 200);
    EXPECT_GT(BrightIn("/Canvas/Tip"), 100);

    sf::Engine::Reset();
    BuildTutorialScreen();
    DrawFrames(20);
    Save(std::string("tutorial_") + shape.name);
    EXPECT_GT(BrightIn("/Canvas/Tutorial/Title"), 200);
    EXPECT_GT(BrightIn("/Canvas/Tutorial/Caption"), 200);
    EXPECT_GT(BrightIn("/Canvas/Tutorial/SkipButton"), 200);
  }
}

} // namespace
