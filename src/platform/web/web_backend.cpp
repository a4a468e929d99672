#include "platform/web/web_backend.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/gl/gl_renderer.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/text_entry.h"

namespace sf {

namespace {
constexpr const char *CanvasSelector = "#canvas";
// The mouse of a desktop browser is one more finger, with an id no touch uses.
constexpr long MouseId = -1;
// CSS defines 96 of its pixels to the inch.
constexpr float CssPixelsPerInch = 96.0f;

// Browsers start Web Audio suspended until a gesture that counts as one: a touch that ends, a
// click or a key. A touch's start does not count, so OpenAL's own resume on it is not enough.
EM_JS(void, UnlockAudioOnFirstGesture, (), {
  var resume = function() {
    if (typeof AL === 'undefined' || !AL.contexts) return;
    for (var id in AL.contexts) {
      var context = AL.contexts[id];
      if (context && context.audioCtx && context.audioCtx.state === 'suspended') context.audioCtx.resume();
    }
  };
  ['touchend', 'mouseup', 'keydown'].forEach(function(type) {
    document.addEventListener(type, resume, {capture: true, passive: true});
  });
});

// The page's loading screen goes once a frame is on the canvas.
EM_JS(void, AnnounceFirstFrame, (), {
  if (typeof Module.onFirstFrame === 'function') Module.onFirstFrame();
});

Vec2 CssPoint(const long x, const long y) { return {static_cast<float>(x), static_cast<float>(y)}; }
} // namespace

WebBackend::WebBackend() = default;

WebBackend::~WebBackend() {
  emscripten_html5_remove_all_event_listeners();
  renderer.reset();
}

bool WebBackend::Open() {
  // The page's shell asks for the same attributes when it checks for WebGL (web/index.html).
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_TRUE;
  attributes.antialias = EM_FALSE;
  attributes.majorVersion = 1;
  attributes.minorVersion = 0;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(CanvasSelector, &attributes);
  if (context <= 0) {
    Log::Error("Browser: this page has no WebGL");
    return false;
  }
  emscripten_webgl_make_context_current(context);
  renderer = std::make_unique<GLRenderer>();
  if (!renderer->Initialize()) {
    return false;
  }
  emscripten_set_touchstart_callback(CanvasSelector, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(CanvasSelector, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(CanvasSelector, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(CanvasSelector, this, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback(CanvasSelector, this, EM_TRUE, OnMouse);
  // Moves and releases outside the canvas still belong to a drag that began on it.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_wheel_callback(CanvasSelector, this, EM_TRUE, OnWheel);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  UnlockAudioOnFirstGesture();
  FitCanvas();
  openedAt = emscripten_get_now();
  return true;
}

double WebBackend::Clock() { return (emscripten_get_now() - openedAt) / 1000.0; }

int WebBackend::OnTouch(const int eventType, const EmscriptenTouchEvent *event, void *self) {
  WebBackend &backend = *static_cast<WebBackend *>(self);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint &t = event->touches[i];
    if (!t.isChanged) {
      continue;
    }
    const Vec2 css = CssPoint(t.targetX, t.targetY);
    if (eventType == EMSCRIPTEN_EVENT_TOUCHSTART) {
      backend.TouchDown(t.identifier, css);
    } else if (eventType == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      backend.TouchMove(t.identifier, css);
    } else {
      backend.TouchUp(t.identifier, css);
    }
  }
  // Taken: no page scroll or zoom, and no mouse events made up from the touch.
  return EM_TRUE;
}

int WebBackend::OnMouse(const int eventType, const EmscriptenMouseEvent *event, void *self) {
  WebBackend &backend = *static_cast<WebBackend *>(self);
  const Vec2 css = CssPoint(event->targetX, event->targetY);
  if (eventType == EMSCRIPTEN_EVENT_MOUSEDOWN && event->button == 0) {
    backend.mouseHeld = true;
    backend.TouchDown(MouseId, css);
  } else if (eventType == EMSCRIPTEN_EVENT_MOUSEUP && event->button == 0 && backend.mouseHeld) {
    backend.mouseHeld = false;
    backend.TouchUp(MouseId, css);
  } else if (eventType == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    if (backend.mouseHeld) {
      backend.TouchMove(MouseId, css);
    } else if (backend.fingers.empty()) {
      backend.lastPointerCss = css;
    }
  }
  return eventType == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

// A notch of a wheel is about 100 pixels or 3 lines; a positive step is away from the player.
int WebBackend::OnWheel(int, const EmscriptenWheelEvent *event, void *self) {
  WebBackend &backend = *static_cast<WebBackend *>(self);
  const double perStep = event->deltaMode == DOM_DELTA_PIXEL ? 100.0 : event->deltaMode == DOM_DELTA_LINE ? 3.0 : 1.0;
  backend.pending.wheel -= static_cast<float>(event->deltaY / perStep);
  backend.lastPointerCss = CssPoint(event->mouse.targetX, event->mouse.targetY);
  return EM_TRUE;
}

int WebBackend::OnKey(int, const EmscriptenKeyboardEvent *event, void *self) {
  WebBackend &backend = *static_cast<WebBackend *>(self);
  // Keys typed into the page's text box are the box's, space and Enter included.
  if (TextEntry::IsOpen()) {
    return EM_FALSE;
  }
  const std::string key = event->key;
  if (key == "Enter" || key == " ") {
    backend.pending.confirm = true;
    return EM_TRUE;
  }
  if (key == "Escape") {
    backend.pending.back = true;
    return EM_TRUE;
  }
  return EM_FALSE;
}

void WebBackend::TouchDown(const long id, const Vec2 css) {
  if (std::any_of(fingers.begin(), fingers.end(), [id](const Finger &f) { return f.id == id; })) {
    return;
  }
  if (fingers.empty()) {
    pending.pressed = true;
    lastPointerCss = css;
  }
  fingers.push_back(Finger{id, css, css, true});
}

void WebBackend::TouchMove(const long id, const Vec2 css) {
  for (Finger &f : fingers) {
    if (f.id == id) {
      f.css = css;
    }
  }
}

void WebBackend::TouchUp(const long id, const Vec2 css) {
  const auto gone = std::find_if(fingers.begin(), fingers.end(), [id](const Finger &f) { return f.id == id; });
  if (gone == fingers.end()) {
    return;
  }
  const bool wasPointer = gone == fingers.begin();
  fingers.erase(gone);
  if (wasPointer) {
    lastPointerCss = css;
  }
  if (fingers.empty()) {
    pending.released = true;
  }
}

void WebBackend::FitCanvas() {
  emscripten_get_element_css_size(CanvasSelector, &cssWidth, &cssHeight);
  cssWidth = std::max(1.0, cssWidth);
  cssHeight = std::max(1.0, cssHeight);
  pixelRatio = std::max(0.5, emscripten_get_device_pixel_ratio());
  const int width = static_cast<int>(std::lround(cssWidth * pixelRatio));
  const int height = static_cast<int>(std::lround(cssHeight * pixelRatio));
  if (width != framebufferWidth || height != framebufferHeight) {
    emscripten_set_canvas_element_size(CanvasSelector, width, height);
    framebufferWidth = width;
    framebufferHeight = height;
  }
}

Vec2 WebBackend::ToFramebuffer(const Vec2 css) const {
  const float sx = static_cast<float>(framebufferWidth / cssWidth);
  const float sy = static_cast<float>(framebufferHeight / cssHeight);
  return {css.x * sx, static_cast<float>(framebufferHeight) - css.y * sy};
}

// Resizes and turns of the phone show up as a new CSS size or pixel ratio, checked every frame.
void WebBackend::PollInput() {
  FitCanvas();
  auto &in = Input::Mutable();
  in.screenWidth = framebufferWidth;
  in.screenHeight = framebufferHeight;
  in.dotsPerInch = CssPixelsPerInch * static_cast<float>(pixelRatio);
  if (!fingers.empty()) {
    lastPointerCss = fingers.front().css;
  }
  in.pointerPressed = pending.pressed;
  in.pointerReleased = pending.released;
  in.pointerHeld = !fingers.empty();
  in.pointerPosition = ToFramebuffer(lastPointerCss);
  in.touches.clear();
  for (Finger &f : fingers) {
    const Vec2 position = ToFramebuffer(f.css);
    in.touches.push_back(Touch{static_cast<int>(f.id), position, f.isNew ? Vec2{} : position - ToFramebuffer(f.lastCss)});
    f.lastCss = f.css;
    f.isNew = false;
  }
  in.wheel = pending.wheel;
  in.confirmPressed = pending.confirm;
  in.backPressed = pending.back;
  pending = PendingInput{};
}

void WebBackend::Present() {
  renderer->Render(framebufferWidth, framebufferHeight, Background);
  if (++framesPresented == 1) {
    AnnounceFirstFrame();
  } else if (framesPresented == 2) {
    // Web Audio takes a while to open, so the first frame goes out before it. A missing sound
    // device is no reason to stop: the game then plays silently.
    audio.Open();
  }
  audio.Update();
}

} // namespace sf
