// The interface-size preference seen on screen: the galaxy screen's controls drawn larger.
#include <gtest/gtest.h>

#include "art/art.h"
#include "front_end/volume_controller.h"
#include "persistence/galaxy_load_info.h"
#include "platform/engine.h"
#include "platform/gl/gl_backend.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/galaxy_screen.h"

namespace {
constexpr int Width = 960;
constexpr int Height = 540;

class UIScaleRender : public testing::Test {
protected:
  void SetUp() override {
    sf::Engine::Reset();
    Art::Load();
    backend = std::make_unique<sf::GLBackend>(sf::WindowOptions{Width, Height, "Starfold UI scale", "", 30});
    if (!backend->Open()) {
      backend.reset();
      GTEST_SKIP() << "no display (run under xvfb-run)";
    }
  }
  void TearDown() override {
    sf::Engine::Reset();
    backend.reset();
  }

  // Opens the shipped galaxy at the given interface size and draws a few frames.
  void ShowGalaxyAt(const float scale) {
    sf::Engine::Reset();
    sf::Preferences::SetFloat(VolumeController::UIScalePrefName, scale);
    GalaxyLoadInfo::SetFromAsset("Cradle");
    BuildGalaxyScreen();
    for (int frame = 0; frame < 3; ++frame) {
      backend->PollInput();
      sf::Engine::Step(1.0f / 60.0f);
      backend->CaptureNextFrame();
      backend->Present();
    }
  }

  // How many pixels of the arrow button's violet fill lie in the top-right corner.
  int ArrowButtonPixels() const {
    const auto &frame = backend->LastFrame();
    const int w = backend->FramebufferWidth();
    const int h = backend->FramebufferHeight();
    int count = 0;
    for (int y = h * 3 / 4; y < h; ++y) {
      for (int x = w - w / 6; x < w; ++x) {
        const size_t i = (static_cast<size_t>(y) * w + x) * 4;
        const int r = frame[i];
        const int g = frame[i + 1];
        const int b = frame[i + 2];
        count += b > 150 && b > r + 40 && b > g + 60 ? 1 : 0;
      }
    }
    return count;
  }

  std::unique_ptr<sf::GLBackend> backend;
};

TEST_F(UIScaleRender, ALargerInterfaceSizeDrawsTheControlsLarger) {
  ShowGalaxyAt(1.0f);
  const int normal = ArrowButtonPixels();
  ShowGalaxyAt(1.5f);
  const int large = ArrowButtonPixels();
  ASSERT_GT(normal, 200) << "the arrow button shows in the top-right corner";
  // Area grows with the square of the scale; allow for the round edge and the icon.
  EXPECT_GT(large, normal * 18 / 10);
  EXPECT_LT(large, normal * 27 / 10);
}

} // namespace
