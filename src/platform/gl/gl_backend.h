#pragma once
// The desktop backend: a GLFW window with an OpenGL ES 2.0 context, the renderer, mouse and
// keyboard input, and sound.
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/frame_stats.h"
#include "platform/gl/audio_output.h"
#include "platform/vec.h"

struct GLFWwindow;

namespace sf {

class GLRenderer;

struct WindowOptions {
  int width = 1280;
  int height = 720;
  std::string title = "Starfold";
  // When set: render this many frames, write the last one as a PNG here and close.
  std::string screenshotPath;
  int screenshotFrames = 30;
  // Draws the game's time per frame and the draw calls in the bottom right corner.
  bool showStats = false;
};

class GLBackend : public Backend {
public:
  explicit GLBackend(WindowOptions options);
  ~GLBackend() override;

  // False when no display can be reached or no context made; the reason is in the log.
  bool Open() override;
  double Clock() override;
  void PollInput() override;
  void Present() override;
  bool ShouldClose() override;

  // The next Present keeps what it drew, readable with LastFrame (RGBA rows from the bottom).
  void CaptureNextFrame() { captureNext = true; }
  const std::vector<uint8_t> &LastFrame() const { return lastFrame; }
  int FramebufferWidth() const { return framebufferWidth; }
  int FramebufferHeight() const { return framebufferHeight; }
  size_t LastDrawCalls() const;
  void ToggleFullscreen();

  // Writes RGBA rows from the bottom as a PNG; false when the file cannot be written.
  static bool WritePng(const std::string &path, int width, int height, const std::vector<uint8_t> &pixels);

  // The colour behind everything: deep space.
  static constexpr Color Background{0.02f, 0.024f, 0.06f, 1.0f};

  static bool DisplayAvailable();
  // Starts on threads what opening a window will wait for (the fonts).
  static void Prepare();

private:
  struct PendingInput {
    bool pressed = false;
    bool released = false;
    bool held = false;
    double cursorX = 0.0;
    double cursorY = 0.0;
    float wheel = 0.0f;
    bool confirm = false;
    bool back = false;
    bool fullscreen = false;
    KeyPresses keys;
  };

  static void OnMouseButton(GLFWwindow *window, int button, int action, int mods);
  static void OnCursor(GLFWwindow *window, double x, double y);
  static void OnScroll(GLFWwindow *window, double x, double y);
  static void OnKey(GLFWwindow *window, int key, int scancode, int action, int mods);
  static void OnChar(GLFWwindow *window, unsigned int codepoint);
  Vec2 CursorInFramebuffer() const;
  // The stats line, on a canvas of its own that stays across screens.
  void ShowStats();
  float DotsPerInch() const;

  WindowOptions options;
  GLFWwindow *window = nullptr;
  std::unique_ptr<GLRenderer> renderer;
  AudioOutput audio;
  PendingInput pending;
  Vec2 lastPointer;
  int framebufferWidth = 0;
  int framebufferHeight = 0;
  int framesPresented = 0;
  bool captureNext = false;
  bool screenshotDone = false;
  std::vector<uint8_t> lastFrame;
  // When the current frame's work began: input, the game's step and drawing, not the wait for
  // the display.
  double frameStart = 0.0;
  FrameStats frameStats;
  int windowedX = 0;
  int windowedY = 0;
  int windowedWidth = 0;
  int windowedHeight = 0;
};

} // namespace sf
