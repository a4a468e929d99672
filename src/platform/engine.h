#pragma once
// The main loop and the state behind the scene, time, routines, screens and input delivery.
#include <cstdint>
#include <functional>

#include "platform/backend.h"
#include "platform/component.h"

namespace sf {

class Engine {
public:
  // One frame of the given length: input delivery, fixed steps, starts and updates, due
  // routines, animations, then end-of-frame destruction and screen switches.
  static void Step(float deltaSeconds);
  // For tools that play the game without a display: while nothing moves and no routine or
  // removal falls due, plays up to maxFrames frames of frameSeconds as Step would, but leaves out
  // the fixed steps (every fixed behaviour rests through them) and advances the animations that
  // only run their clocks once, by the time of all the frames; those heading for the end of a
  // state play frame by frame. Stops before the frame in which something falls due and after one
  // in which something started or ended. Returns the frames played; 0 when not quiet.
  static int SkipQuietFrames(float frameSeconds, int maxFrames);
  // Runs frames from the backend's clock until it asks to close.
  static void Run(Backend &backend);
  // One pass of that loop: input, a step of the time since the previous pass, the frame drawn.
  // A browser calls it from its animation frame instead of blocking in Run.
  static void RunOnce(Backend &backend);
  // Destroys every object, routine, screen registration and subscriber; time restarts at 0.
  static void Reset();
  // Ends Run after the current frame, as closing the window does.
  static void RequestQuit();
  // Asked when the player closes the window; true keeps it open (the screen asks first). None
  // lets the window close.
  static void SetCloseHandler(std::function<bool()> handler);
  static bool KeepOpenOnClose();

  static void MarkStarted(Behaviour &behaviour);
};

} // namespace sf
