#pragma once
// A float picture being painted: premultiplied RGBA, pixel (0, 0) at the lower left. Painting
// is done per pixel in centred coordinates u, v from -1 to 1 across the picture (y up).
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/picture.h"

struct Rgba {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  // An opaque-style colour with coverage alpha, premultiplied.
  static Rgba Paint(const float r, const float g, const float b, const float alpha) {
    return {r * alpha, g * alpha, b * alpha, alpha};
  }
  // Pure light: adds to what lies behind and hides nothing.
  static Rgba Light(const float r, const float g, const float b, const float strength) {
    return {r * strength, g * strength, b * strength, 0.0f};
  }
  Rgba operator*(const float s) const { return {r * s, g * s, b * s, a * s}; }
  Rgba operator+(const Rgba &o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
};

struct Rgb {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;

  Rgb operator*(const float s) const { return {r * s, g * s, b * s}; }
  Rgb operator+(const Rgb &o) const { return {r + o.r, g + o.g, b + o.b}; }
  static Rgb Mix(const Rgb &a, const Rgb &b, const float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
  }
  static Rgb FromHsv(float hue, float saturation, float value);
  static Rgb Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f};
  }
};

inline float Clamp01(const float x) { return std::clamp(x, 0.0f, 1.0f); }
inline float SmoothStep(const float edge0, const float edge1, const float x) {
  const float t = Clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}
inline float Mix(const float a, const float b, const float t) { return a + (b - a) * t; }
// Anti-aliased coverage of a shape from its signed distance in pixels (negative inside).
inline float Coverage(const float distancePixels) { return Clamp01(0.5f - distancePixels); }

class Raster {
public:
  Raster(int width, int height);

  int Width() const { return width; }
  int Height() const { return height; }
  Rgba &At(const int x, const int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgba &At(const int x, const int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Size of one pixel in centred units.
  float PixelU() const { return 2.0f / static_cast<float>(width); }

  // Paints the colour returned for each pixel centre over what is there (premultiplied over).
  template <typename F> void Shade(F &&shade) { ShadeRows(0, height, shade); }
  // The same, limited to a square region around a point (centred units), for small shapes.
  template <typename F> void ShadeAround(const float cu, const float cv, const float radius, F &&shade) {
    const int x0 = std::max(0, static_cast<int>((cu - radius + 1.0f) * 0.5f * width) - 1);
    const int x1 = std::min(width, static_cast<int>((cu + radius + 1.0f) * 0.5f * width) + 2);
    const int y0 = std::max(0, static_cast<int>((cv - radius + 1.0f) * 0.5f * height) - 1);
    const int y1 = std::min(height, static_cast<int>((cv + radius + 1.0f) * 0.5f * height) + 2);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        Over(x, y, shade(U(x), V(y)));
      }
    }
  }
  float U(const int x) const { return (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * 2.0f - 1.0f; }
  float V(const int y) const { return (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * 2.0f - 1.0f; }

  void Over(const int x, const int y, const Rgba &src) {
    Rgba &dst = At(x, y);
    const float keep = 1.0f - src.a;
    dst = {src.r + dst.r * keep, src.g + dst.g * keep, src.b + dst.b * keep, src.a + dst.a * keep};
  }
  // Copies another raster of the same size over this one.
  void Composite(const Raster &top);
  // Scales every pixel (fades the whole picture).
  void Multiply(float factor);

  sf::Picture ToPicture(sf::Vec2 units) const;

private:
  template <typename F> void ShadeRows(const int y0, const int y1, F &shade) {
    for (int y = y0; y < y1; ++y) {
      const float v = V(y);
      for (int x = 0; x < width; ++x) {
        Over(x, y, shade(U(x), v));
      }
    }
  }

  int width;
  int height;
  std::vector<Rgba> pixels;
};
