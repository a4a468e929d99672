/*
 * Writes shapes into an object's line component or straight into a texture's pixels. Circles and
 * lines share one component per object, so drawing either replaces the other. ConfigureLine sizes
 * the point list first, and the callers then fill every point by index.
 */
#include "presentation/drawing_helper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
sf::Line &LineOf(sf::SceneObject &object) {
  sf::Line *line = object.Get<sf::Line>();
  return line != nullptr ? *line : object.Add<sf::Line>();
}

// 360 / 90 gives 4 degrees between neighbouring points.
constexpr float CircleStepDegrees = 360.0f / static_cast<float>(DrawingHelper::CirclePointCount);
} // namespace

void DrawingHelper::ConfigureLine(sf::Line &line, const bool loop, const sf::Color color, const float width,
                                  const int count) {
  line.loop = loop;
  line.startWidth = width;
  line.endWidth = width;
  line.startColor = color;
  line.endColor = color;
  // A negative count is treated as zero, as the cast to size_t would otherwise turn it into a huge
  // size.
  line.points.resize(static_cast<size_t>(std::max(count, 0)));
}

void DrawingHelper::DrawCircle(sf::SceneObject &object, const float radius, const sf::Color color, const float width) {
  sf::Line &line = LineOf(object);
  ConfigureLine(line, true, color, width, CirclePointCount);
  line.worldSpace = false;
  constexpr float degreesToRadians = std::numbers::pi_v<float> / 180.0f;
  for (int i = 0; i < CirclePointCount; ++i) {
    const float theta = static_cast<float>(i) * CircleStepDegrees * degreesToRadians;
    // Sine for x and cosine for y start the circle at the top, {0, radius}, and go clockwise. The
    // last point is at 356 degrees; the loop flag closes the gap to the first.
    line.points[static_cast<size_t>(i)] = sf::Vec3{std::sin(theta) * radius, std::cos(theta) * radius, 0.0f};
  }
}

void DrawingHelper::DrawLine(sf::SceneObject &object, const sf::Vec2 startPos, const sf::Vec2 endPos,
                             const sf::Color color, const float width) {
  // worldSpace is left as the line already has it, unlike in DrawCircle.
  sf::Line &line = LineOf(object);
  ConfigureLine(line, false, color, width, 2);
  line.points[0] = sf::Vec3{startPos, 0.0f};
  line.points[1] = sf::Vec3{endPos, 0.0f};
}

void DrawingHelper::DrawFilledCircleOnTexture(sf::Texture &texture, const sf::Vec2 center, const float radius,
                                              const sf::Color color) {
  const int cx = static_cast<int>(std::floor(center.x));
  const int cy = static_cast<int>(std::floor(center.y));
  const int r = static_cast<int>(std::floor(radius));
  // Clipping the square around the disc to the texture lets a centre near or beyond the edge work
  // without writing outside.
  const int xEnd = std::min(cx + r + 1, texture.Width());
  const int yEnd = std::min(cy + r + 1, texture.Height());
  for (int y = std::max(cy - r, 0); y < yEnd; ++y) {
    for (int x = std::max(cx - r, 0); x < xEnd; ++x) {
      const long long dx = cx - x;
      const long long dy = cy - y;
      // Squares are compared in 64 bits, which avoids int overflow. With r = 5 the offset (3, 4)
      // gives 25 and is left out, (3, 3) gives 18 and is coloured; r = 0 colours nothing.
      if (dy * dy + dx * dx < static_cast<long long>(r) * r) {
        texture.SetPixel(x, y, color);
      }
    }
  }
  texture.Apply();
}
