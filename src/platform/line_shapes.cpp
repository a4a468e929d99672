/*
 * Reuses the object's line or adds one, sets its style and point count, then writes the points;
 * the count must be set first because they are written by index.
 */
#include "platform/line_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sf {

namespace {
Line &LineOf(SceneObject &object) {
  Line *line = object.Get<Line>();
  return line != nullptr ? *line : object.Add<Line>();
}

// 360 / 90 gives 4 degrees a step.
constexpr float CircleStepDegrees = 360.0f / static_cast<float>(CirclePointCount);
} // namespace

void ConfigureLine(Line &line, const bool loop, const Color color, const float width, const int count) {
  line.loop = loop;
  line.startWidth = width;
  line.endWidth = width;
  line.startColor = color;
  line.endColor = color;
  // A negative count becomes 0 instead of wrapping to a huge size.
  line.points.resize(static_cast<size_t>(std::max(count, 0)));
}

void DrawCircle(SceneObject &object, const float radius, const Color color, const float width) {
  Line &line = LineOf(object);
  ConfigureLine(line, true, color, width, CirclePointCount);
  line.worldSpace = false;
  constexpr float degreesToRadians = std::numbers::pi_v<float> / 180.0f;
  for (int i = 0; i < CirclePointCount; ++i) {
    const float theta = static_cast<float>(i) * CircleStepDegrees * degreesToRadians;
    // Sine on x and cosine on y start at (0, radius); point 45 is at (0, -radius). The last point
    // is at 356 degrees, and the loop flag closes the gap.
    line.points[static_cast<size_t>(i)] = Vec3{std::sin(theta) * radius, std::cos(theta) * radius, 0.0f};
  }
}

void DrawLine(SceneObject &object, const Vec2 startPos, const Vec2 endPos, const Color color, const float width) {
  Line &line = LineOf(object);
  ConfigureLine(line, false, color, width, 2);
  line.points[0] = Vec3{startPos, 0.0f};
  line.points[1] = Vec3{endPos, 0.0f};
}

} // namespace sf
