/*
 * Turns finished float pixels into a byte picture and supplies the whole-picture operations and
 * hue conversion used while painting. Values stay premultiplied throughout and are limited to 0 to
 * 1 only on export, so light may build up past 1 before then.
 */
#include "art/raster.h"

#include <cstdint>

Rgb Rgb::FromHsv(float hue, const float saturation, const float value) {
  // Wraps any hue into one turn, so -0.25 becomes 0.75. A tiny negative hue can round up to
  // exactly 1, which the modulo below sends back to sector 0.
  hue = hue - std::floor(hue);
  const float h = hue * 6.0f;
  const int sector = static_cast<int>(h) % 6;
  const float f = h - std::floor(h);
  const float p = value * (1.0f - saturation);
  const float q = value * (1.0f - saturation * f);
  const float t = value * (1.0f - saturation * (1.0f - f));
  switch (sector) {
  case 0: return {value, t, p};
  case 1: return {q, value, p};
  case 2: return {p, value, t};
  case 3: return {p, q, value};
  case 4: return {t, p, value};
  default: return {value, p, q};
  }
}

Raster::Raster(const int width_, const int height_)
    : width(std::max(1, width_)), height(std::max(1, height_)), pixels(static_cast<size_t>(width) * height) {}

// Blends by alpha, aligned at the lower left, and ignores whatever lies outside the common area.
void Raster::Composite(const Raster &top) {
  for (int y = 0; y < std::min(height, top.height); ++y) {
    for (int x = 0; x < std::min(width, top.width); ++x) {
      Over(x, y, top.At(x, y));
    }
  }
}

void Raster::Multiply(const float factor) {
  for (auto &p : pixels) {
    p = p * factor;
  }
}

namespace {
// Adding a half rounds to the nearest byte, because the cast truncates.
uint8_t ToByte(const float value) { return static_cast<uint8_t>(Clamp01(value) * 255.0f + 0.5f); }
} // namespace

sf::Picture Raster::ToPicture(const sf::Vec2 units) const {
  sf::Picture picture;
  picture.width = width;
  picture.height = height;
  picture.units = units;
  picture.pixels.resize(pixels.size() * 4);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const Rgba &p = pixels[i];
    // Premultiplied colour can never exceed its alpha except for pure light, which is kept.
    picture.pixels[i * 4 + 0] = ToByte(p.r);
    picture.pixels[i * 4 + 1] = ToByte(p.g);
    picture.pixels[i * 4 + 2] = ToByte(p.b);
    picture.pixels[i * 4 + 3] = ToByte(p.a);
  }
  return picture;
}
