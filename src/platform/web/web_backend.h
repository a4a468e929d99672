#pragma once
// The browser backend: a WebGL 1 canvas drawn by the same renderer as the desktop, every finger
// of the HTML5 touch events (with the mouse and wheel of a desktop browser) fed into the same
// input state, the canvas kept at the device's pixel ratio, and sound through Web Audio.
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/gl/audio_output.h"
#include "platform/vec.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenWheelEvent;
struct EmscriptenKeyboardEvent;

namespace sf {

class GLRenderer;

class WebBackend : public Backend {
public:
  WebBackend();
  ~WebBackend() override;

  // False when the page has no WebGL; the reason is in the log.
  bool Open() override;
  double Clock() override;
  void PollInput() override;
  void Present() override;
  // A page runs until its tab closes.
  bool ShouldClose() override { return false; }

  // The colour behind everything: deep space, as on the desktop.
  static constexpr Color Background{0.02f, 0.024f, 0.06f, 1.0f};

private:
  struct Finger {
    long id = 0;
    Vec2 css;      // where it is, CSS pixels from the canvas' top left
    Vec2 lastCss;  // where it was at the previous frame
    bool isNew = true;
  };
  struct PendingInput {
    bool pressed = false;
    bool released = false;
    float wheel = 0.0f;
    bool confirm = false;
    bool back = false;
  };

  static int OnTouch(int eventType, const EmscriptenTouchEvent *event, void *self);
  static int OnMouse(int eventType, const EmscriptenMouseEvent *event, void *self);
  static int OnWheel(int eventType, const EmscriptenWheelEvent *event, void *self);
  static int OnKey(int eventType, const EmscriptenKeyboardEvent *event, void *self);
  void TouchDown(long id, Vec2 css);
  void TouchMove(long id, Vec2 css);
  void TouchUp(long id, Vec2 css);
  // Sizes the canvas' drawing buffer to its CSS size times the pixel ratio.
  void FitCanvas();
  Vec2 ToFramebuffer(Vec2 css) const;

  std::unique_ptr<GLRenderer> renderer;
  AudioOutput audio;
  PendingInput pending;
  // Fingers in the order they went down; the first is the pointer.
  std::vector<Finger> fingers;
  Vec2 lastPointerCss;
  bool mouseHeld = false;
  double pixelRatio = 1.0;
  double cssWidth = 1.0;
  double cssHeight = 1.0;
  int framebufferWidth = 0;
  int framebufferHeight = 0;
  double openedAt = 0.0;
  int framesPresented = 0;
};

} // namespace sf
