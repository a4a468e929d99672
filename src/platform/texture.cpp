/*
 * Stores a picture as four bytes per pixel and converts to and from float colours. Writes change
 * only the byte buffer; the version rises in Apply, so callers must call it after drawing.
 */
#include "platform/texture.h"

#include <algorithm>
#include <cmath>

namespace sf {

namespace {
uint8_t ToByte(const float value) {
  // Clamping first keeps the result within a byte; 0.5 becomes 128, so it reads back as about
  // 0.502.
  return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
} // namespace

Texture::Texture(const int width_, const int height_, const Color fill)
    : width(std::max(width_, 1)), height(std::max(height_, 1)),
      pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
  Fill(fill);
}

void Texture::SetPixel(const int x, const int y, const Color color) {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    return;
  }
  // With width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  uint8_t *p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
}

Color Texture::GetPixel(const int x, const int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    return Color::Clear();
  }
  const uint8_t *p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::Fill(const Color color) {
  const uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
  for (size_t i = 0; i < pixels.size(); i += 4) {
    std::copy(rgba, rgba + 4, pixels.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

} // namespace sf
