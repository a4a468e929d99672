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
