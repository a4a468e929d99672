/*
 * Turns a seed and coordinates into repeatable noise, and a seed into a repeatable number stream.
 * The constructor fills two tables, a shuffled permutation and random corner values; Value2 and
 * Value3 look up the corners around a point there and blend them, and Fbm2 and Fbm3 layer those
 * results. Hash skips the tables and mixes its coordinates directly. After construction the noise
 * methods only read, whereas each ArtRandom draw advances its state.
 */
#include "art/noise.h"

#include <cmath>
#include <utility>

namespace {
// Every step is reversible, so distinct inputs give distinct outputs; zero maps to zero.
uint32_t Mix(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

float Fade(const float t) { return t * t * (3.0f - 2.0f * t); }
float Lerp(const float a, const float b, const float t) { return a + (b - a) * t; }
} // namespace

Noise::Noise(const uint32_t seed_) : seed(seed_) {
  for (size_t i = 0; i < permutation.size(); ++i) {
    permutation[i] = static_cast<uint8_t>(i);
    // Dropping 8 bits leaves 24, which a float holds exactly, so the result stays below 1.
    values[i] = static_cast<float>(Mix(seed ^ (static_cast<uint32_t>(i) * 0x9e3779b9u)) >> 8) / 16777216.0f;
  }
  // Fisher-Yates with the seed's own sequence.
  uint32_t h = seed;
  for (size_t i = permutation.size() - 1; i > 0; --i) {
    h = Mix(h + 0x6d2b79f5u);
    std::swap(permutation[i], permutation[h % (i + 1)]);
  }
}

float Noise::Hash(const int32_t x, const int32_t y, const int32_t z) const {
  uint32_t h = seed;
  h = Mix(h ^ static_cast<uint32_t>(x) * 0x8da6b343u);
  h = Mix(h ^ static_cast<uint32_t>(y) * 0xd8163841u);
  h = Mix(h ^ static_cast<uint32_t>(z) * 0xcb1ab31fu);
  return static_cast<float>(h >> 8) / 16777216.0f;
}

float Noise::Value2(const float x, const float y) const {
  // Floor, not truncation, keeps negatives continuous: -0.25 gives cell -1 and fraction 0.75.
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const int32_t ix = static_cast<int32_t>(fx);
  const int32_t iy = static_cast<int32_t>(fy);
  const float tx = Fade(x - fx);
  const float ty = Fade(y - fy);
  const float a = Lerp(Corner(ix, iy, 0), Corner(ix + 1, iy, 0), tx);
  const float b = Lerp(Corner(ix, iy + 1, 0), Corner(ix + 1, iy + 1, 0), tx);
  return Lerp(a, b, ty);
}

float Noise::Value3(const float x, const float y, const float z) const {
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const float fz = std::floor(z);
  const int32_t ix = static_cast<int32_t>(fx);
  const int32_t iy = static_cast<int32_t>(fy);
  const int32_t iz = static_cast<int32_t>(fz);
  const float tx = Fade(x - fx);
  const float ty = Fade(y - fy);
  const float tz = Fade(z - fz);
  const float c00 = Lerp(Corner(ix, iy, iz), Corner(ix + 1, iy, iz), tx);
  const float c10 = Lerp(Corner(ix, iy + 1, iz), Corner(ix + 1, iy + 1, iz), tx);
  const float c01 = Lerp(Corner(ix, iy, iz + 1), Corner(ix + 1, iy, iz + 1), tx);
  const float c11 = Lerp(Corner(ix, iy + 1, iz + 1), Corner(ix + 1, iy + 1, iz + 1), tx);
  return Lerp(Lerp(c00, c10, ty), Lerp(c01, c11, ty), tz);
}

float Noise::Fbm2(float x, float y, const int octaves) const {
  float sum = 0.0f;
  float amplitude = 0.5f;
  float total = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    sum += Value2(x, y) * amplitude;
    total += amplitude;
    x = x * 2.03f + 17.1f;
    y = y * 2.03f + 5.7f;
    amplitude *= 0.5f;
  }
  // Dividing by the summed weights restores the 0..1 range: two octaves weigh 0.5 + 0.25 = 0.75.
  // Octaves must be at least 1, or this is 0/0.
  return sum / total;
}

float Noise::Fbm3(float x, float y, float z, const int octaves) const {
  float sum = 0.0f;
  float amplitude = 0.5f;
  float total = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    sum += Value3(x, y, z) * amplitude;
    total += amplitude;
    x = x * 2.03f + 17.1f;
    y = y * 2.03f + 5.7f;
    z = z * 2.03f + 11.3f;
    amplitude *= 0.5f;
  }
  return sum / total;
}

uint32_t ArtRandom::Next() {
  // The step is odd, so the state visits all 2^32 values before repeating.
  state += 0x6d2b79f5u;
  return Mix(state);
}
