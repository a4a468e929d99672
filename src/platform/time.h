#pragma once
// Game time as the main loop sees it.
#include <cstdint>

namespace sf {

class Time {
public:
  static constexpr float FixedDeltaTime = 0.02f;

  // Seconds since the start of the application.
  static double Now();
  static float DeltaTime();
  static uint64_t FrameCount();
  // Fixed steps run so far; the one running while InFixedStep.
  static uint64_t FixedStepCount();
  // True while the main loop calls the behaviours' FixedUpdate.
  static bool InFixedStep();
};

} // namespace sf
