// The interface-size preference seen on screen: the galaxy screen's controls drawn larger.
#include <gtest/gtest.h>

#include "persistence/galaxy_load_info.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/galaxy_screen.h"
#include "presentation/volume_controller.h"
#include "support/gl_fixture.h"

namespace {
constexpr int Width = 960;
constexpr int Height = 540;

class UIScaleRender : public GLFixture {
protected:
  void SetUp() override {
    GLFixture::SetUp();
    if (!OpenWindow(Width, Height, "Starfold UI scale")) {
      GTEST_SKIP() << "no display (run under xvfb-run)";
    }
  }

  // Opens the shipped galaxy at the given interface size and draws a few frames.
  void ShowGalaxyAt(const float scale) {
    sf::Engine::Reset();
    sf::Preferences::SetFloat(VolumeController::UIScalePrefName, scale);
    GalaxyLoadInfo::SetFromAsset("Cradle");
    BuildGalaxyScreen();
    DrawFrames(3);
  }

  // How many pixels of the arrow button's violet fill lie in the top-right corner.
  int ArrowButtonPixels() const {
    const int w = backend->FramebufferWidth();
    const int h = backend->FramebufferHeight();
    int count = 0;
    for (int y = h * 3 / 4; y < h; ++y) {
      for (int x = w - w / 6; x < w; ++x) {
        const Pixel px = At(x, y);
        count += px.b > 150 && px.b > px.r + 40 && px.b > px.g + 60 ? 1 : 0;
      }
    }
    return count;
  }
};

TEST_F(UIScaleRender, ALargerInterfaceSizeDrawsTheControlsLarger) {
  ShowGalaxyAt(1.0f);
  const int normal = ArrowButtonPixels();
  ShowGalaxyAt(1.5f);
  const int large = ArrowButtonPixels();
  ASSERT_GT(normal, 200) << "the arrow button shows in the top-right corner";
  // Area grows with the square of the scale, which the window's room holds to 1.2 here; allow
  // for the round edge and the icon.
  EXPECT_GT(large, normal * 125 / 100);
  EXPECT_LT(large, normal * 170 / 100);
}

} // namespace
