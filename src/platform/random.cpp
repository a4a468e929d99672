#include "platform/random.h"

#include <chrono>
#include <optional>

namespace sf {

namespace {
uint32_t ClockSeed() {
  const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

// From the clock at its first use, so that whatever draws before any galaxy starts (the menu's
// tip) differs from launch to launch; --seed replaces it before anything is drawn.
std::mt19937 &Engine() {
  static std::mt19937 engine(ClockSeed());
  return engine;
}
std::optional<uint32_t> &FixedSeed() {
  static std::optional<uint32_t> seed;
  return seed;
}
} // namespace

void Random::Seed(const uint32_t seed) { Engine().seed(seed); }

void Random::SeedFromClock() {
  if (FixedSeed()) {
    Seed(*FixedSeed());
    return;
  }
  Seed(ClockSeed());
}

void Random::SetFixedSeed(const uint32_t seed) {
  FixedSeed() = seed;
  Seed(seed);
}

bool Random::HasFixedSeed() { return FixedSeed().has_value(); }

uint32_t Random::Next() { return static_cast<uint32_t>(Engine()()); }

float Random::Value() {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 makes both ends reachable.
  return static_cast<float>(Next() >> 8) / 16777215.0f;
}

float Random::Range(const float min, const float max) { return min + (max - min) * Value(); }

int Random::Range(const int min, const int max) {
  if (max <= min) {
    return min;
  }
  // Widened before subtracting, because max - min can overflow an int.
  const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Scales 32 random bits by the span and keeps the upper half, which stays below the span: for 0
  // to 10, a draw of 2^31 gives 5.
  return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(Next()) * span) >> 32));
}

} // namespace sf
