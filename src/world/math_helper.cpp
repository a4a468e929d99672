/*
 * Answers geometry questions by parameterising a line, as a projection onto a segment or as steps
 * along a ray, and takes random directions and index samples from sf::Random.
 */
#include "world/math_helper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

#include "platform/random.h"

namespace {
// Steps along one axis until the ray reaches the edge it heads for; never along a still axis.
float StepsToEdge(const float position, const float direction, const float minEdge, const float maxEdge) {
  if (direction > 0.0f) {
    return (maxEdge - position) / direction;
  }
  if (direction < 0.0f) {
    return (minEdge - position) / direction;
  }
  // Infinity loses std::min to any moving axis, and when both axes stand still it survives as the
  // caller's sign that the ray goes nowhere.
  return std::numeric_limits<float>::infinity();
}
} // namespace

float MathHelper::PointToLineSegmentDistance(const sf::Vec2 point, const sf::Vec2 point1, const sf::Vec2 point2) {
  const sf::Vec2 d = point2 - point1;
  const float lengthSquared = d.SqrLength();
  sf::Vec2 nearest = point1;
  // A segment without length would divide by zero below, so point1 stays the nearest point.
  if (lengthSquared != 0.0f) {
    // t is the projection as a fraction of the segment: for (0,0)..(10,0) and point (5,3) it is
    // 50/100 = 0.5, so nearest is (5,0) and the distance 3. A negative t keeps point1.
    const float t = sf::Vec2::Dot(point - point1, d) / lengthSquared;
    if (t >= 1.0f) {
      nearest = point2;
    } else if (t >= 0.0f) {
      nearest = point1 + d * t;
    }
  }
  return sf::Vec2::Distance(nearest, point);
}

sf::Vec2 MathHelper::RayAndRectIntersection(const sf::Rect &rect, const sf::Vec2 point, const sf::Vec2 unit) {
  const float tx = StepsToEdge(point.x, unit.x, rect.XMin(), rect.XMax());
  const float ty = StepsToEdge(point.y, unit.y, rect.YMin(), rect.YMax());
  // The edge reached first is the one hit: in a 0..10 square from (5,5) along (0.6,0.8), tx is
  // about 8.33 and ty 6.25, giving (8.75,10).
  const float t = std::min(tx, ty);
  if (std::isinf(t)) {
    return point;
  }
  return point + unit * t;
}

sf::Vec2 MathHelper::GetRandomDirectionVector() {
  const float angle = sf::Random::Range(0.0f, TwoPi);
  return {std::cos(angle), std::sin(angle)};
}

sf::Vec2 MathHelper::RotateDirectionVector(const sf::Vec2 direction, const float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return {direction.x * c - direction.y * s, direction.x * s + direction.y * c};
}

std::vector<int> MathHelper::GetRandomIndices(const int size, const int n) {
  std::vector<int> indices(static_cast<size_t>(std::max(size, 0)));
  std::iota(indices.begin(), indices.end(), 0);
  const int count = std::clamp(n, 0, static_cast<int>(indices.size()));
  for (int index = 0; index < count; ++index) {
    // A partial shuffle: j comes from the part not yet fixed, so earlier picks stay put and no
    // value repeats. j must stay below size, or the swap would reach past the end.
    const int j = sf::Random::Range(index, size);
    std::swap(indices[static_cast<size_t>(index)], indices[static_cast<size_t>(j)]);
  }
  indices.resize(static_cast<size_t>(count));
  return indices;
}
