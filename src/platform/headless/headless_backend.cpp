/*
 * Drives the engine by hand: callers queue input, then run frames that hand it over, advance the
 * clock, step the engine and finish elapsed sounds. Presses, releases, wheel steps and keys wait
 * in pending fields until the next poll, which publishes them for one frame and clears them.
 * Pointer position and touches skip that queue and are written straight into the shared input
 * state.
 */
#include "platform/headless/headless_backend.h"

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/input.h"

namespace sf {

HeadlessBackend::HeadlessBackend(const int screenWidth, const int screenHeight, const float dotsPerInch) {
  Engine::Reset();
  auto &in = Input::Mutable();
  in.screenWidth = screenWidth;
  in.screenHeight = screenHeight;
  in.dotsPerInch = dotsPerInch;
}

HeadlessBackend::~HeadlessBackend() { Engine::Reset(); }

void HeadlessBackend::PollInput() {
  auto &in = Input::Mutable();
  in.pointerPressed = pendingPress;
  in.pointerReleased = pendingRelease;
  // Held from the press frame up to, not including, the release frame.
  if (pendingPress) {
    held = true;
  }
  // Checked after the press, so a press and release queued together report both edges and leave
  // the pointer not held.
  if (pendingRelease) {
    held = false;
  }
  in.pointerHeld = held;
  in.wheel = pendingWheel;
  in.confirmPressed = pendingConfirm;
  in.backPressed = pendingBack;
  in.keys = std::move(pendingKeys);
  // A moved-from string has no guaranteed content, so the keys are reset explicitly.
  pendingKeys = KeyPresses{};
  pendingConfirm = false;
  pendingBack = false;
  pendingPress = false;
  pendingRelease = false;
  pendingWheel = 0.0f;
}

void HeadlessBackend::Present() { FinishElapsedSounds(); }

void HeadlessBackend::Frame(const float seconds) {
  // Input must be published before the step that reads it.
  PollInput();
  clock += seconds;
  Engine::Step(seconds);
  Present();
  // Movement belongs to the frame in which it happened.
  for (auto &t : Input::Mutable().touches) {
    t.delta = {};
  }
}

void HeadlessBackend::Advance(float seconds) {
  // The tolerance keeps a rounding remainder from becoming an extra, nearly empty frame. Advancing
  // 0.04 s runs two frames of 1/60 s and one of about 0.0067 s.
  while (seconds > 1e-6f) {
    const float step = seconds < FrameSeconds ? seconds : FrameSeconds;
    Frame(step);
    seconds -= step;
  }
}

int HeadlessBackend::SkipQuietFrames(const int maxFrames) {
  // Input waiting for the next frame is that frame's, played as usual.
  if (pendingPress || pendingRelease || held || pendingWheel != 0.0f || pendingConfirm || pendingBack ||
      !pendingKeys.text.empty() || pendingKeys.deleteKey || pendingKeys.undo ||
      pendingKeys.redo || pendingKeys.save) {
    return 0;
  }
  // Nothing is pending here, so this poll only clears the edges, wheel and keys the previous frame
  // published.
  PollInput();
  const int frames = Engine::SkipQuietFrames(FrameSeconds, maxFrames);
  // Added one frame at a time so the clock rounds exactly as it would had the frames been run
  // singly.
  for (int i = 0; i < frames; ++i) {
    clock += FrameSeconds;
  }
  Present();
  return frames;
}

void HeadlessBackend::RunFrames(const int count) {
  for (int i = 0; i < count; ++i) {
    Frame(FrameSeconds);
  }
}

void HeadlessBackend::Press(const Vec2 screenPoint) {
  auto &in = Input::Mutable();
  in.pointerPosition = screenPoint;
  // Replaces whatever touches were there with a single one, id 0.
  in.touches = {Touch{0, screenPoint, {}}};
  pendingPress = true;
}

void HeadlessBackend::MoveTo(const Vec2 screenPoint) {
  auto &in = Input::Mutable();
  // Must be taken before the position is overwritten.
  const Vec2 delta = screenPoint - in.pointerPosition;
  in.pointerPosition = screenPoint;
  if (!in.touches.empty()) {
    in.touches.front().position = screenPoint;
    in.touches.front().delta = delta;
  }
}

void HeadlessBackend::Release() {
  pendingRelease = true;
  // The touch goes at once, while the release edge waits for the next poll.
  Input::Mutable().touches.clear();
}

void HeadlessBackend::Tap(const Vec2 screenPoint) {
  Press(screenPoint);
  RunFrames(1);
  Release();
  RunFrames(1);
}

void HeadlessBackend::QuickTap(const Vec2 screenPoint) {
  Press(screenPoint);
  Release();
  RunFrames(1);
}

void HeadlessBackend::SetTouches(const int count, const Vec2 at) {
  auto &in = Input::Mutable();
  in.touches.clear();
  for (int i = 0; i < count; ++i) {
    // Touches sit 50 pixels apart to the right of the first: three at x = 100 land at 100, 150 and
    // 200.
    in.touches.push_back(Touch{i, at + Vec2{static_cast<float>(i) * 50.0f, 0.0f}, {}});
  }
}

void HeadlessBackend::MoveTouch(const size_t index, const Vec2 screenPoint) {
  auto &touches = Input::Mutable().touches;
  if (index >= touches.size()) {
    return;
  }
  touches[index].delta = screenPoint - touches[index].position;
  touches[index].position = screenPoint;
}

// Steps add up until the next poll.
void HeadlessBackend::Wheel(const float steps) { pendingWheel += steps; }

} // namespace sf
