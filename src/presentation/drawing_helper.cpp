/*
 * Passes lines and circles on to the platform's shape functions, and fills discs into texture
 * pixels itself.
 */
#include "presentation/drawing_helper.h"

#include <algorithm>
#include <cmath>

#include "platform/line_shapes.h"

void DrawingHelper::ConfigureLine(sf::Line &line, const bool loop, const sf::Color color, const float width,
                                  const int count) {
  sf::ConfigureLine(line, loop, color, width, count);
}

void DrawingHelper::DrawCircle(sf::SceneObject &object, const float radius, const sf::Color color, const float width) {
  sf::DrawCircle(object, radius, color, width);
}

void DrawingHelper::DrawLine(sf::SceneObject &object, const sf::Vec2 startPos, const sf::Vec2 endPos,
                             const sf::Color color, const float width) {
  sf::DrawLine(object, startPos, endPos, color, width);
}

// Flooring comes first: centre (10.7, 5.2) and radius 3.9 become (10, 5) and 3. Pixel x 12 on row
// 5 is coloured (4 < 9), x 13 is not (9 < 9 fails), and a radius below 1 colours nothing.
void DrawingHelper::DrawFilledCircleOnTexture(sf::Texture &texture, const sf::Vec2 center, const float radius,
                                              const sf::Color color) {
  const int cx = static_cast<int>(std::floor(center.x));
  const int cy = static_cast<int>(std::floor(center.y));
  const int r = static_cast<int>(std::floor(radius));
  const int xEnd = std::min(cx + r + 1, texture.Width());
  const int yEnd = std::min(cy + r + 1, texture.Height());
  // The loop bounds are clipped to the texture, so a disc may hang over an edge.
  for (int y = std::max(cy - r, 0); y < yEnd; ++y) {
    for (int x = std::max(cx - r, 0); x < xEnd; ++x) {
      const long long dx = cx - x;
      const long long dy = cy - y;
      if (dy * dy + dx * dx < static_cast<long long>(r) * r) {
        texture.SetPixel(x, y, color);
      }
    }
  }
  texture.Apply();
}
