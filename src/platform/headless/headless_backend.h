#pragma once
// The backend for tests and tools: no window, a clock that the caller advances, and input that
// the caller injects.
#include <cstddef>

#include "platform/backend.h"
#include "platform/input.h"
#include "platform/vec.h"

namespace sf {

class HeadlessBackend : public Backend {
public:
  static constexpr float FrameSeconds = 1.0f / 60.0f;

  // Starts from a clean engine: no objects, no routines, time 0.
  HeadlessBackend(int screenWidth = 1920, int screenHeight = 1080, float dotsPerInch = 160.0f);
  ~HeadlessBackend() override;

  bool Open() override { return true; }
  double Clock() override { return clock; }
  void PollInput() override;
  // Ends sounds whose clips have run their length in game time.
  void Present() override;
  bool ShouldClose() override { return false; }

  // Runs whole frames of FrameSeconds until the given time has passed (the last frame shorter).
  void Advance(float seconds);
  void RunFrames(int count);
  // Up to maxFrames whole frames at once while the scene is quiet (Engine::SkipQuietFrames);
  // returns how many were played, 0 when the next frame must be run as usual.
  int SkipQuietFrames(int maxFrames);

  // Input for the next frame.
  void Press(Vec2 screenPoint);
  void MoveTo(Vec2 screenPoint);
  void Release();
  // Press and release at one point over two frames.
  void Tap(Vec2 screenPoint);
  // Press and release at one point in one frame, as a quick finger on a busy phone gives.
  void QuickTap(Vec2 screenPoint);
  void SetTouches(int count, Vec2 at = {});
  void MoveTouch(size_t index, Vec2 screenPoint);
  void Wheel(float steps);
  // The desktop keys, for the next frame: Space or Enter, and Escape.
  void PressConfirm() { pendingConfirm = true; }
  void PressBack() { pendingBack = true; }
  // Typed text and editing shortcuts, for the next frame.
  void PressKeys(KeyPresses keys) { pendingKeys = std::move(keys); }

private:
  void Frame(float seconds);

  double clock = 0.0;
  bool pendingPress = false;
  bool pendingRelease = false;
  bool held = false;
  float pendingWheel = 0.0f;
  bool pendingConfirm = false;
  bool pendingBack = false;
  KeyPresses pendingKeys;
};

} // namespace sf
