#pragma once
// The desktop backend: a GLFW window with an OpenGL ES 2.0 context.
#include <string>

#include "platform/backend.h"
#include "platform/gl/audio_output.h"
#include "platform/vec.h"

struct GLFWwindow;

namespace sf {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  std::string title = "Starfold";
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

  // The colour behind everything: deep space.
  static constexpr Color Background{0.02f, 0.024f, 0.06f, 1.0f};

  static bool DisplayAvailable();

private:
  WindowOptions options;
  GLFWwindow *window = nullptr;
  AudioOutput audio;
};

} // namespace sf
