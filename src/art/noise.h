#pragma once
// Deterministic noise for the pictures: the same inputs give the same bytes on every run and
// machine, independent of the game's shared random source.
#include <array>
#include <cstdint>

class Noise {
public:
  explicit Noise(uint32_t seed);

  // Smooth value noise in 0..1.
  float Value2(float x, float y) const;
  float Value3(float x, float y, float z) const;
  // Sums of octaves, normalised to 0..1.
  float Fbm2(float x, float y, int octaves) const;
  float Fbm3(float x, float y, float z, int octaves) const;
  // Hash of integer coordinates to 0..1.
  float Hash(int32_t x, int32_t y, int32_t z = 0) const;

private:
  int Lattice(int32_t x, int32_t y, int32_t z) const {
    return permutation[(permutation[(permutation[x & 255] + y) & 255] + z) & 255];
  }
  float Corner(int32_t x, int32_t y, int32_t z) const { return values[Lattice(x, y, z)]; }

  uint32_t seed;
  std::array<uint8_t, 256> permutation{};
  std::array<float, 256> values{};
};

// A small counter-based generator for placing stars, rocks and sparks.
class ArtRandom {
public:
  explicit ArtRandom(uint32_t seed) : state(seed * 2654435761u + 0x9e3779b9u) {}
  uint32_t Next();
  // 0..1
  float Value() { return static_cast<float>(Next() >> 8) / 16777216.0f; }
  float Range(float min, float max) { return min + (max - min) * Value(); }

private:
  uint32_t state;
};
