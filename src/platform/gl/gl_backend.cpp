/*
 * Runs the game in a GLFW window with an OpenGL ES 2 context. GLFW's callbacks only collect events
 * in pending; once a frame PollInput turns them into the state that Input holds and clears what
 * lasts a single frame. Present then draws with the framebuffer size read by that poll, measures
 * the frame, takes a screenshot or capture if one is due, swaps the buffers and updates the audio.
 * Open must succeed before PollInput or Present is called, as both use the window and Present the
 * renderer too. A finished screenshot also ends the run, through ShouldClose.
 */
#include "platform/gl/gl_backend.h"

#include <GLES2/gl2.h>
#include <GLFW/glfw3.h>

#include <cstdlib>

#include "platform/engine.h"
#include "platform/gl/gl_renderer.h"
#include "platform/gl/png_file.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace sf {

namespace {
void ReportGlfwError(int code, const char *description) {
  Log::Error("GLFW " + std::to_string(code) + ": " + description);
}

GLFWwindow *CreateContextWindow(const WindowOptions &options, const int creationApi) {
  // Hints stay set between calls, so each attempt starts again from the defaults.
  glfwDefaultWindowHints();
  glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
  glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
  glfwWindowHint(GLFW_CONTEXT_CREATION_API, creationApi);
  glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
  glfwWindowHint(GLFW_STENCIL_BITS, 8);
  glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
  return glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr);
}

// Valid only after Open has stored the pointer in the window, which it does before setting the
// callbacks.
GLBackend *BackendOf(GLFWwindow *window) { return static_cast<GLBackend *>(glfwGetWindowUserPointer(window)); }
} // namespace

GLBackend::GLBackend(WindowOptions options_) : options(std::move(options_)) {}

GLBackend::~GLBackend() {
  // The renderer goes first, while the window's context still exists for any GL objects it has to
  // delete.
  renderer.reset();
  if (window != nullptr) {
    glfwDestroyWindow(window);
  }
  // Also reached when Open gave up early; GLFW lets this be called without a successful glfwInit.
  glfwTerminate();
}

bool GLBackend::DisplayAvailable() {
  const char *x11 = std::getenv("DISPLAY");
  const char *wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

void GLBackend::Prepare() { GLRenderer::StartMakingFonts(); }

bool GLBackend::Open() {
  if (!DisplayAvailable()) {
    return false;
  }
  // Set before glfwInit, which GLFW allows, so that a failure to initialize is logged as well.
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
  // The swap interval and the renderer's GL calls below act on the current context, so this has to
  // come before them.
  glfwMakeContextCurrent(window);
  // A screenshot run should not wait for the display's refresh.
  glfwSwapInterval(options.screenshotPath.empty() ? 1 : 0);
  glfwSetWindowUserPointer(window, this);
  glfwSetMouseButtonCallback(window, OnMouseButton);
  glfwSetCursorPosCallback(window, OnCursor);
  glfwSetScrollCallback(window, OnScroll);
  glfwSetKeyCallback(window, OnKey);
  glfwSetCharCallback(window, OnChar);
  renderer = std::make_unique<GLRenderer>();
  if (!renderer->Initialize()) {
    // The window is left for the destructor to clean up, as on the other early returns.
    return false;
  }
  // Gives the size a value before the first PollInput, which reads it anew each frame.
  glfwGetFramebufferSize(window, &framebufferWidth, &framebufferHeight);
  // A missing sound device is no reason to stop: the game then plays silently.
  audio.StartOpening();
  return true;
}

double GLBackend::Clock() { return glfwGetTime(); }

void GLBackend::OnMouseButton(GLFWwindow *window, const int button, const int action, int) {
  if (button != GLFW_MOUSE_BUTTON_LEFT) {
    return;
  }
  // A press and release between two polls leaves pressed and released set and held clear, so a
  // quick click is not lost.
  PendingInput &p = BackendOf(window)->pending;
  if (action == GLFW_PRESS) {
    p.pressed = true;
    p.held = true;
  } else if (action == GLFW_RELEASE) {
    p.released = true;
    p.held = false;
  }
}

void GLBackend::OnCursor(GLFWwindow *window, const double x, const double y) {
  // Only the latest position counts; it stays in window coordinates until PollInput converts it.
  PendingInput &p = BackendOf(window)->pending;
  p.cursorX = x;
  p.cursorY = y;
}

// Adds up, since several scroll events can arrive between two polls.
void GLBackend::OnScroll(GLFWwindow *window, double, const double y) { BackendOf(window)->pending.wheel += static_cast<float>(y); }

void GLBackend::OnKey(GLFWwindow *window, const int key, int, const int action, const int mods) {
  PendingInput &p = BackendOf(window)->pending;
  // Held-down erasing keys repeat, as in any text field.
  if (action == GLFW_PRESS || action == GLFW_REPEAT) {
    if (key == GLFW_KEY_BACKSPACE) {
      p.keys.text += '\b';
    }
    // Or-ed with the earlier value, so that another key in the same frame does not wipe it out.
    // The flags below do the same.
    p.keys.deleteKey = p.keys.deleteKey || key == GLFW_KEY_DELETE;
  }
  if (action != GLFW_PRESS) {
    return;
  }
  // Control combinations end here, so Control with Enter or Space neither confirms nor adds a line
  // break.
  if ((mods & GLFW_MOD_CONTROL) != 0) {
    const bool shift = (mods & GLFW_MOD_SHIFT) != 0;
    p.keys.undo = p.keys.undo || (key == GLFW_KEY_Z && !shift);
    p.keys.redo = p.keys.redo || key == GLFW_KEY_Y || (key == GLFW_KEY_Z && shift);
    p.keys.save = p.keys.save || key == GLFW_KEY_S;
    return;
  }
  // Enter does two things: it adds a line break to the typed text and, below, counts as confirm.
  // GLFW's character callback does not report it, so OnChar would not supply the break.
  if (key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER) {
    p.keys.text += '\n';
  }
  if (key == GLFW_KEY_SPACE || key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER) {
    p.confirm = true;
  } else if (key == GLFW_KEY_ESCAPE) {
    p.back = true;
  } else if (key == GLFW_KEY_F11) {
    p.fullscreen = true;
  }
}

void GLBackend::OnChar(GLFWwindow *window, const unsigned int codepoint) {
  std::string &text = BackendOf(window)->pending.keys.text;
  // UTF-8 of one code point.
  if (codepoint < 0x80) {
    text += static_cast<char>(codepoint);
  } else if (codepoint < 0x800) {
    text += static_cast<char>(0xC0 | (codepoint >> 6));
    text += static_cast<char>(0x80 | (codepoint & 0x3F));
  } else if (codepoint < 0x10000) {
    text += static_cast<char>(0xE0 | (codepoint >> 12));
    text += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codepoint & 0x3F));
  } else if (codepoint < 0x110000) {
    text += static_cast<char>(0xF0 | (codepoint >> 18));
    text += static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codepoint & 0x3F));
  }
}

// GLFW reports the cursor in window coordinates from the top; the game wants framebuffer
// pixels from the bottom, which differ on high-density screens.
Vec2 GLBackend::CursorInFramebuffer() const {
  int windowWidth = 1;
  int windowHeight = 1;
  glfwGetWindowSize(window, &windowWidth, &windowHeight);
  // A minimized window can report a size of zero, hence the lower bound of 1. Example: with a
  // window of 800 by 600 on a framebuffer of 1600 by 1200, the cursor at (100, 50) becomes (200,
  // 1200 - 100) = (200, 1100).
  const float sx = static_cast<float>(framebufferWidth) / static_cast<float>(std::max(1, windowWidth));
  const float sy = static_cast<float>(framebufferHeight) / static_cast<float>(std::max(1, windowHeight));
  return {static_cast<float>(pending.cursorX) * sx,
          static_cast<float>(framebufferHeight) - static_cast<float>(pending.cursorY) * sy};
}

// The monitor's size when it reports a believable one, otherwise the desktop's 96 per inch
// times its content scale.
float GLBackend::DotsPerInch() const {
  float xscale = 1.0f;
  float yscale = 1.0f;
  glfwGetWindowContentScale(window, &xscale, &yscale);
  if (GLFWmonitor *monitor = glfwGetPrimaryMonitor(); monitor != nullptr) {
    int widthMm = 0;
    int heightMm = 0;
    glfwGetMonitorPhysicalSize(monitor, &widthMm, &heightMm);
    const GLFWvidmode *mode = glfwGetVideoMode(monitor);
    // Some displays report no size or a nonsensical one, so both the width and the result are
    // checked. 1920 pixels over 508 mm, or 20 inches, gives 96 and is accepted; 1920 over 1600 mm
    // gives about 30 and falls through to the content scale.
    if (mode != nullptr && widthMm > 50) {
      const float dpi = static_cast<float>(mode->width) / (static_cast<float>(widthMm) / 25.4f);
      if (dpi > 60.0f && dpi < 700.0f) {
        return dpi;
      }
    }
  }
  return 96.0f * xscale;
}

void GLBackend::PollInput() {
  // Taken before the events, so the time Present records covers input, the game's own work and
  // drawing.
  frameStart = glfwGetTime();
  // The callbacks run inside this call, so pending is complete only after it.
  glfwPollEvents();
  glfwGetFramebufferSize(window, &framebufferWidth, &framebufferHeight);
  auto &in = Input::Mutable();
  in.screenWidth = framebufferWidth;
  in.screenHeight = framebufferHeight;
  in.dotsPerInch = DotsPerInch();
  const Vec2 pointer = CursorInFramebuffer();
  in.pointerPressed = pending.pressed;
  in.pointerReleased = pending.released;
  in.pointerHeld = pending.held;
  in.pointerPosition = pointer;
  // The mouse is the one finger of a desktop.
  in.touches.clear();
  // pressed is tested too, so a click that began and ended since the last poll still gives a touch
  // for one frame.
  if (pending.held || pending.pressed) {
    // A new touch starts with no movement; otherwise the way the mouse moved before the press
    // would count as a drag.
    in.touches.push_back(Touch{0, pointer, pending.pressed ? Vec2{} : pointer - lastPointer});
  }
  in.wheel = pending.wheel;
  in.confirmPressed = pending.confirm;
  in.backPressed = pending.back;
  in.keys = pending.keys;
  lastPointer = pointer;
  if (pending.fullscreen) {
    // Input already holds this frame's size; a size changed by the switch is read at the next
    // poll.
    ToggleFullscreen();
  }
  // GLFW reports changes only, so a button kept down or a mouse at rest sends nothing. These three
  // must outlive the reset, while the rest of pending belongs to one frame.
  const bool held = pending.held;
  const double x = pending.cursorX;
  const double y = pending.cursorY;
  pending = PendingInput{};
  pending.held = held;
  pending.cursorX = x;
  pending.cursorY = y;
}

void GLBackend::ToggleFullscreen() {
  // GLFW gives a monitor only for a full-screen window, so this tells which way to switch.
  if (glfwGetWindowMonitor(window) != nullptr) {
    glfwSetWindowMonitor(window, nullptr, windowedX, windowedY, windowedWidth, windowedHeight, GLFW_DONT_CARE);
    return;
  }
  GLFWmonitor *monitor = glfwGetPrimaryMonitor();
  const GLFWvidmode *mode = monitor != nullptr ? glfwGetVideoMode(monitor) : nullptr;
  if (mode == nullptr) {
    return;
  }
  // Must be read before the switch, as the window's own place and size are what the way back
  // restores.
  glfwGetWindowPos(window, &windowedX, &windowedY);
  glfwGetWindowSize(window, &windowedWidth, &windowedHeight);
  // Passing the monitor's current mode keeps its resolution and refresh rate as they are.
  glfwSetWindowMonitor(window, monitor, 0, 0, mode->width, mode->height, mode->refreshRate);
}

// Called each frame before drawing, but builds its objects only when they are not found. The text
// therefore shows the times and draw calls up to the previous frame.
void GLBackend::ShowStats() {
  SceneObject *corner = Scene::Find("/FrameStats");
  if (corner == nullptr) {
    corner = &Scene::CreateRoot("FrameStats");
    Scene::KeepAcrossScreens(*corner);
    corner->SetLayer(Layer::UI);
    // Above every screen's canvases.
    corner->Add<Canvas>().sortOrder = 1000;
    corner->Add<RectTransform>();
    SceneObject &line = corner->CreateChild("Line");
    auto &rect = line.Add<RectTransform>();
    // The bottom right corner is free on every screen's first view.
    rect.anchorMin = rect.anchorMax = rect.pivot = {1.0f, 0.0f};
    rect.size = {1000.0f, 44.0f};
    line.SetLocalPosition({-16.0f, 12.0f, 0.0f});
    auto &label = line.Add<Label>();
    label.fontSize = 30.0f;
    label.align = TextAlign::Right;
    label.color = {1.0f, 0.95f, 0.55f, 1.0f};
    label.outline = true;
  }
  if (SceneObject *line = corner->Find("Line")) {
    if (auto *label = line->Get<Label>()) {
      label->text = frameStats.Text(renderer->LastDrawCalls());
    }
  }
}

void GLBackend::Present() {
  if (options.showStats) {
    ShowStats();
  }
  renderer->Render(framebufferWidth, framebufferHeight, Background);
  // Measured before the swap, which may wait for the display's refresh; seconds become
  // milliseconds.
  frameStats.Add((glfwGetTime() - frameStart) * 1000.0);
  ++framesPresented;
  // The counter has already been raised, so screenshotFrames = 3 takes the third frame.
  // screenshotDone keeps it to one.
  const bool screenshotDue = !options.screenshotPath.empty() && !screenshotDone && framesPresented >= options.screenshotFrames;
  if (captureNext || screenshotDue) {
    // The pixels are read before the swap, because the back buffer's contents are undefined
    // afterwards.
    glFinish();
    lastFrame = renderer->ReadPixels(framebufferWidth, framebufferHeight);
    captureNext = false;
  }
  if (screenshotDue) {
    // Said before the file is written, so a start-up run is timed to the frame, not to the PNG.
    Log::Info("Screenshot frame drawn");
    if (WritePng(options.screenshotPath, framebufferWidth, framebufferHeight, lastFrame)) {
      Log::Info("Screenshot written to " + options.screenshotPath);
    } else {
      Log::Error("Screenshot: cannot write " + options.screenshotPath);
    }
    // Set even when writing failed, so the run still ends instead of trying again each frame.
    screenshotDone = true;
  }
  glfwSwapBuffers(window);
  audio.Update();
}

bool GLBackend::ShouldClose() {
  // The engine is asked only when a close was requested and no screenshot has been taken. If it
  // wants to stay open the request is withdrawn, and the return below reads the cleared flag.
  if (!screenshotDone && glfwWindowShouldClose(window) != 0 && Engine::KeepOpenOnClose()) {
    glfwSetWindowShouldClose(window, GLFW_FALSE);
  }
  return screenshotDone || glfwWindowShouldClose(window) != 0;
}

// Zero until Open has created the renderer.
size_t GLBackend::LastDrawCalls() const { return renderer ? renderer->LastDrawCalls() : 0; }

bool GLBackend::WritePng(const std::string &path, const int width, const int height, const std::vector<uint8_t> &pixels) {
  // The sf:: is needed: without it the name would mean this method, which would call itself
  // without end.
  return sf::WritePng(path, width, height, pixels);
}

} // namespace sf
