#pragma once
// A real GL window for render tests: a clean engine with every picture made, a window of the
// asked size (the test skips when there is no display), frames drawn, and the last frame's pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "art/art.h"
#include "platform/engine.h"
#include "platform/gl/gl_backend.h"
#include "platform/log.h"

struct Pixel {
  int r, g, b;
  int Brightness() const { return r + g + b; }
};

class GLFixture : public testing::Test {
protected:
  static constexpr float FrameSeconds = 1.0f / 60.0f;

  void SetUp() override {
    sf::Engine::Reset();
    sf::Log::SetEcho(false);
    Art::Load();
  }
  void TearDown() override {
    sf::Engine::Reset();
    backend.reset();
  }

  // False, with no window, when no display can be reached.
  bool OpenWindow(const int width, const int height, const std::string &title) {
    backend = std::make_unique<sf::GLBackend>(sf::WindowOptions{width, height, title, "", 30});
    if (!backend->Open()) {
      backend.reset();
      return false;
    }
    return true;
  }

  // Draws frames of the engine's scene and keeps the last one for reading.
  void DrawFrames(const int count) {
    for (int i = 0; i < count; ++i) {
      backend->PollInput();
      sf::Engine::Step(FrameSeconds);
      if (i == count - 1) {
        backend->CaptureNextFrame();
      }
      backend->Present();
    }
  }

  // A pixel of the last frame, from the lower left; points off the frame read its edge.
  Pixel At(const int x, const int y) const {
    const int w = backend->FramebufferWidth();
    const int h = backend->FramebufferHeight();
    const auto &frame = backend->LastFrame();
    const size_t i = (static_cast<size_t>(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)) * 4;
    return {frame[i], frame[i + 1], frame[i + 2]};
  }

  std::unique_ptr<sf::GLBackend> backend;
};
