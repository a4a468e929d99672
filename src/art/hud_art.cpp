// Pictures of the galaxy screen's windows: the shipping rows, lit or dimmed, and the alert mark of
// the message line.
#include <cmath>

#include "art/art_parts.h"
#include "art/raster.h"
#include "art/shapes.h"
#include "art/symbols.h"
#include "world/picture_names.h"

namespace {
float AlertShape(const sf::Vec2 p) {
  const float triangle = std::abs(SdPolygon({{0.0f, 0.85f}, {0.85f, -0.7f}, {-0.85f, -0.7f}}, p)) - 0.08f;
  const float bar = SdBox(p, {0.0f, 0.1f}, {0.07f, 0.3f});
  const float dot = SdCircle(p, {0.0f, -0.42f}, 0.09f);
  return std::min({triangle, bar, dot});
}

// A row plate for the shipping window with the resource's symbol at its left end. It is as tall
// as the row it backs, so only its plain middle stretches and the symbol keeps its shape.
sf::Picture MakeRow(const Shape symbol, const Rgb ink, const float alpha) {
  constexpr int width = 164;
  constexpr int height = 120;
  constexpr float aspect = static_cast<float>(width) / height;
  constexpr float pixel = 2.0f / height;
  constexpr float symbolScale = 2.3f;
  Raster raster(width, height);
  raster.Shade([&](const float u, const float v) {
    const sf::Vec2 p{u * aspect, v};
    const float plate = SdBox(p, {0.0f, 0.0f}, {aspect - 0.1f, 0.82f}) - 0.06f;
    const float icon = symbol((p - sf::Vec2{38.0f * pixel - aspect, 0.0f}) * symbolScale) / symbolScale;
    Rgba px = Rgba::Paint(0.1f, 0.11f, 0.24f, Coverage(plate / pixel) * 0.9f * alpha);
    const float edge = Coverage((std::abs(plate + pixel) - pixel) / pixel);
    px = Rgba::Paint(0.4f, 0.46f, 0.95f, edge * alpha) + px * (1.0f - edge * alpha);
    const float inkCover = Coverage(icon / pixel) * alpha;
    return Rgba::Paint(ink.r, ink.g, ink.b, inkCover) + px * (1.0f - inkCover);
  });
  sf::Picture picture = raster.ToPicture({aspect, 1.0f});
  picture.borderLeft = 72;
  picture.borderRight = picture.borderTop = picture.borderBottom = 12;
  return picture;
}
} // namespace

void AddHudPictures(PictureList &out) {
  const Rgb inks[] = {Rgb::Hex(0xc8d2e0), Rgb::Hex(0x9fb4ff), Rgb::Hex(0xd890ff), Rgb::Hex(0x7fd8ff),
                      Rgb::Hex(0x8fe08a)};
  for (int i = 0; i < ResourceTypeCount; ++i) {
    const auto type = static_cast<ResourceType>(i);
    out.emplace_back(PictureNames::ResourceRow(type, true), MakeRow(ResourceSymbol(type), inks[i], 1.0f));
    out.emplace_back(PictureNames::ResourceRow(type, false), MakeRow(ResourceSymbol(type), Rgb::Hex(0x5a5f7a), 0.55f));
  }
  out.emplace_back(PictureNames::IconAlert, MakeWhiteIcon(AlertShape));
}
