/*
 * Each function maps a point to a distance, so callers combine shapes by arithmetic: the smaller
 * value joins two, the larger intersects them, and subtracting a constant grows and rounds one.
 * Mirrored builds outlines for SdPolygon, and Rotated turns sample points.
 */
#pragma once
// Signed distances of simple shapes in centred picture units (negative inside), for crisp
// anti-aliased silhouettes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/vec.h"

inline float SdCircle(const sf::Vec2 p, const sf::Vec2 c, const float r) { return sf::Vec2::Distance(p, c) - r; }

inline float SdSegment(const sf::Vec2 p, const sf::Vec2 a, const sf::Vec2 b) {
  const sf::Vec2 pa = p - a;
  const sf::Vec2 ba = b - a;
  // The lower limit on the divisor makes a segment of zero length act as a point.
  const float h = std::clamp(sf::Vec2::Dot(pa, ba) / std::max(1e-8f, ba.SqrLength()), 0.0f, 1.0f);
  return (pa - ba * h).Length();
}

inline float SdBox(const sf::Vec2 p, const sf::Vec2 c, const sf::Vec2 half) {
  const float dx = std::abs(p.x - c.x) - half.x;
  const float dy = std::abs(p.y - c.y) - half.y;
  const float outside = std::sqrt(std::max(dx, 0.0f) * std::max(dx, 0.0f) + std::max(dy, 0.0f) * std::max(dy, 0.0f));
  // Outside, the second term is 0; inside, the first is 0 and the nearest side counts.
  return outside + std::min(std::max(dx, dy), 0.0f);
}

// Needs at least one vertex. Each edge crossed by a horizontal ray flips the sign, so winding
// direction does not matter.
inline float SdPolygon(const std::vector<sf::Vec2> &v, const sf::Vec2 p) {
  float d = sf::Vec2::Dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const sf::Vec2 e = v[j] - v[i];
    const sf::Vec2 w = p - v[i];
    const float h = std::clamp(sf::Vec2::Dot(w, e) / std::max(1e-8f, e.SqrLength()), 0.0f, 1.0f);
    const sf::Vec2 b = w - e * h;
    d = std::min(d, b.SqrLength());
    const bool c1 = p.y >= v[i].y;
    const bool c2 = p.y < v[j].y;
    const bool c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
      s = -s;
    }
  }
  return s * std::sqrt(d);
}

// A shape symmetric about the x axis from its upper half outline (front to back).
inline std::vector<sf::Vec2> Mirrored(const std::vector<sf::Vec2> &upper) {
  std::vector<sf::Vec2> all = upper;
  // Walking backwards keeps the outline continuous; points on the axis are not repeated.
  for (auto it = upper.rbegin(); it != upper.rend(); ++it) {
    if (std::abs(it->y) > 1e-6f) {
      all.push_back({it->x, -it->y});
    }
  }
  return all;
}

// Positive angles turn counter-clockwise with y up.
inline sf::Vec2 Rotated(const sf::Vec2 p, const float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}
