/*
 * Plain value types passed by copy: the arithmetic returns new values, and just += and -= of Vec2
 * change their object. Everything that needs no square root can be evaluated at compile time.
 * Default vectors and rectangles are all zero, whereas a default colour is opaque white. Equality
 * compares the members exactly, with no tolerance, so two results of different calculations may
 * differ by a rounding error.
 */
#pragma once
// Small value types shared by the rules and the backends: 32-bit float vectors, colours, rectangles.
#include <cmath>

namespace sf {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(const float x_, const float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(const Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(const Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(const float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(const float s) const { return {x / s, y / s}; }
  constexpr Vec2 &operator+=(const Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2 &operator-=(const Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2 &) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
  // Avoids the square root, so compare it with a squared distance: {3, 4} gives 25 where Length()
  // gives 5.
  constexpr float SqrLength() const { return x * x + y * y; }
  // Zero stays zero, as a direction of nothing.
  Vec2 Normalized() const {
    const float len = Length();
    // The threshold prevents a division by zero or by a length so tiny that the direction would be
    // noise. {3, 4} has length 5 and becomes {0.6, 0.8}.
    return len > 1e-5f ? Vec2{x / len, y / len} : Vec2{};
  }
  static constexpr float Dot(const Vec2 a, const Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vec2 a, const Vec2 b) { return (a - b).Length(); }
};

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vec3() = default;
  constexpr Vec3(const float x_, const float y_, const float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 converts silently to a Vec3 at z = 0 wherever one is expected.
  constexpr Vec3(const Vec2 v, const float z_ = 0.0f) : x(v.x), y(v.y), z(z_) {}

  constexpr Vec2 XY() const { return {x, y}; }
  constexpr Vec3 operator+(const Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(const Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(const float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3 &) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(const Vec3 a, const Vec3 b) { return (a - b).Length(); }
};

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(const float r_, const float g_, const float b_, const float a_ = 1.0f)
      : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color &) const = default;
  constexpr Color WithAlpha(const float alpha) const { return {r, g, b, alpha}; }

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Axis-aligned rectangle: x, y is the lower-left corner, y up.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr float XMin() const { return x; }
  constexpr float YMin() const { return y; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool Contains(const Vec2 p) const {
    // All four edges count as inside, so a point on the border shared by two adjacent rectangles
    // is in both, and a rectangle of zero size still contains its own corner.
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool operator==(const Rect &) const = default;
};

} // namespace sf
