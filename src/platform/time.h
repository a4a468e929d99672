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
};

} // namespace sf
