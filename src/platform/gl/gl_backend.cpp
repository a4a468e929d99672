#include "platform/gl/gl_backend.h"

#include <GLES2/gl2.h>
#include <GLFW/glfw3.h>
#include <cstdlib>

#include "platform/input.h"
#include "platform/log.h"

namespace sf {

namespace {
void ReportGlfwError(int code, const char *description) {
  Log::Error("GLFW " + std::to_string(code) + ": " + description);
}

GLFWwindow *CreateContextWindow(const WindowOptions &options, const int creationApi) {
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, creationApi);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_STENCIL_BITS, 8);
  return glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
}
} // namespace

GLBackend::GLBackend(WindowOptions options_) : options(std::move(options_)) {}

GLBackend::~GLBackend() {
  if (window != nullptr) {
    glfwDestroyWindow(window);
  }
  glfwTerminate();
}

bool GLBackend::DisplayAvailable() {
  const char *x11 = std::getenv("DISPLAY");
  const char *wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

bool GLBackend::Open() {
  if (!DisplayAvailable()) {
    return false;
  }
  glfwSetErrorCallback(ReportGlfwError);
  if (glfwInit() == GLFW_FALSE) {
    return false;
  }
  // EGL is the reliable way to an ES context on Mesa; the native API is the fallback.
  window = CreateContextWindow(options, GLFW_EGL_CONTEXT_API);
  if (window == nullptr) {
    window = CreateContextWindow(options, GLFW_NATIVE_CONTEXT_API);
  }
  if (window == nullptr) {
    return false;
  }
  glfwMakeContextCurrent(window);
  glfwSwapInterval(1);
  // A missing sound device is no reason to stop: the game then plays silently.
  audio.Open();
  return true;
}

double GLBackend::Clock() { return glfwGetTime(); }

void GLBackend::PollInput() {
  glfwPollEvents();
  int width = 0;
  int height = 0;
  glfwGetFramebufferSize(window, &width, &height);
  auto &in = Input::Mutable();
  in.screenWidth = width;
  in.screenHeight = height;
}

void GLBackend::Present() {
  glViewport(0, 0, Input::State().screenWidth, Input::State().screenHeight);
  glClearColor(Background.r, Background.g, Background.b, Background.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glfwSwapBuffers(window);
  audio.Update();
}

bool GLBackend::ShouldClose() { return glfwWindowShouldClose(window) != 0; }

} // namespace sf
