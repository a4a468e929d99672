#pragma once
// The one shared uniform random source of the game.
#include <cstdint>
#include <random>

namespace sf {

class Random {
public:
  static void Seed(uint32_t seed);
  // Seeds from the clock unless a fixed seed was given on the command line.
  static void SeedFromClock();
  static void SetFixedSeed(uint32_t seed);
  static bool HasFixedSeed();

  // Float from the closed range 0..1.
  static float Value();
  // Float from the closed range min..max.
  static float Range(float min, float max);
  // Integer from the half-open range min..max-1; min when the range is empty.
  static int Range(int min, int max);

private:
  static uint32_t Next();
};

} // namespace sf
