/*
 * Describes symbols as signed distance functions and turns them into 96 pixel icons. The icon
 * makers call a shape once per pixel and divide its distance by the pixel size, which gives edges
 * one smooth step wide. Shapes are plain function pointers, so they carry no state and can be
 * combined with min for a union and max for an overlap.
 */
#include "art/symbols.h"

#include <cmath>
#include <vector>

#include "art/raster.h"
#include "art/shapes.h"

namespace {
constexpr float Pi = 3.14159265f;

float AluminumShape(const sf::Vec2 p) {
  return SdPolygon({{-0.75f, -0.35f}, {0.75f, -0.35f}, {0.5f, 0.3f}, {-0.5f, 0.3f}}, p) - 0.04f;
}
float TitaniumShape(const sf::Vec2 p) {
  std::vector<sf::Vec2> points;
  for (int i = 0; i < 6; ++i) {
    const float angle = static_cast<float>(i) * Pi / 3.0f;
    points.push_back({std::cos(angle) * 0.75f, std::sin(angle) * 0.75f});
  }
  // The negated circle keeps only what lies outside it, which punches the hole.
  return std::max(SdPolygon(points, p), -SdCircle(p, {0.0f, 0.0f}, 0.25f));
}
float TritaniumShape(const sf::Vec2 p) {
  return SdPolygon({{0.0f, 0.85f}, {0.45f, 0.2f}, {0.3f, -0.75f}, {-0.3f, -0.75f}, {-0.45f, 0.2f}}, p);
}
float DeuteriumShape(const sf::Vec2 p) {
  return std::min(SdCircle(p, {0.0f, -0.22f}, 0.52f), SdPolygon({{0.0f, 0.85f}, {0.45f, -0.05f}, {-0.45f, -0.05f}}, p));
}
float FoodShape(const sf::Vec2 p) {
  const sf::Vec2 q = Rotated(p, -Pi * 0.25f);
  // The overlap of two circles is a lens with tips at x = -0.6 and 0.6, tilted onto the diagonal
  // the stem follows.
  const float leaf = std::max(SdCircle(q, {0.0f, 0.45f}, 0.75f), SdCircle(q, {0.0f, -0.45f}, 0.75f));
  const float stem = SdSegment(p, {-0.55f, -0.55f}, {-0.2f, -0.2f}) - 0.05f;
  return std::min(leaf, stem);
}
} // namespace

sf::Picture MakeWhiteIcon(const Shape shape) {
  Raster raster(96, 96);
  const float pixel = raster.PixelU();
  raster.Shade([&](const float u, const float v) {
    const float d = shape({u, v});
    const float cover = Coverage(d / pixel);
    // The same shape grown by 0.06, at half strength and showing only where the white does not
    // cover it.
    const float shadow = Coverage((d - 0.06f) / pixel) * 0.5f;
    return Rgba::Paint(1.0f, 1.0f, 1.0f, cover) + Rgba::Paint(0.0f, 0.0f, 0.05f, shadow) * (1.0f - cover);
  });
  return raster.ToPicture({1.0f, 1.0f});
}

sf::Picture MakeOutlineIcon(const Shape shape) {
  Raster raster(96, 96);
  const float pixel = raster.PixelU();
  raster.Shade([&](const float u, const float v) {
    const float d = shape({u, v});
    const float ring = Coverage((std::fabs(d) - 0.025f) / pixel);
    return Rgba::Paint(0.75f, 0.78f, 0.85f, 0.7f * ring);
  });
  return raster.ToPicture({1.0f, 1.0f});
}

Shape ResourceSymbol(const ResourceType type) {
  // Indexed by the resource type, so the order here has to match the enum.
  static constexpr Shape symbols[] = {AluminumShape, TitaniumShape, TritaniumShape, DeuteriumShape, FoodShape};
  return symbols[ToIndex(type)];
}

float StarShape(const sf::Vec2 p) {
  std::vector<sf::Vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = Pi * 0.5f + static_cast<float>(i) * Pi / 5.0f;
    const float r = i % 2 == 0 ? 0.9f : 0.38f;
    points.push_back({std::cos(angle) * r, std::sin(angle) * r - 0.05f});
  }
  return SdPolygon(points, p);
}
