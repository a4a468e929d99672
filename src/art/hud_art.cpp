// Pictures of the galaxy screen's windows: building symbols in their three states for the planet
// window, the shipping rows lit or dimmed, and the alert mark of the message line.
#include <cmath>

#include "art/art_parts.h"
#include "art/picture_names.h"
#include "art/raster.h"
#include "art/shapes.h"

namespace {
constexpr float Pi = 3.14159265f;
using Shape = float (*)(sf::Vec2);

float CommandCenterShape(const sf::Vec2 p) {
  const float dome = std::max(SdCircle(p, {0.0f, -0.2f}, 0.62f), -(p.y + 0.2f));
  const float base = SdBox(p, {0.0f, -0.35f}, {0.78f, 0.15f});
  const float mast = SdBox(p, {0.0f, 0.55f}, {0.05f, 0.25f});
  return std::min({dome, base, mast});
}
float MineShape(const sf::Vec2 p) {
  // A drill head over a shaft.
  const float bit = SdPolygon({{-0.45f, 0.1f}, {0.45f, 0.1f}, {0.0f, -0.8f}}, p);
  const float body = SdBox(p, {0.0f, 0.35f}, {0.35f, 0.25f});
  const float top = SdBox(p, {0.0f, 0.72f}, {0.6f, 0.08f});
  return std::min({bit, body, top});
}
float FarmShape(const sf::Vec2 p) {
  float d = SdSegment(p, {0.0f, -0.8f}, {0.0f, 0.7f}) - 0.06f;
  for (int i = 0; i < 3; ++i) {
    const float y = -0.35f + 0.35f * static_cast<float>(i);
    const sf::Vec2 left = Rotated(p - sf::Vec2{-0.2f, y}, -Pi * 0.25f);
    const sf::Vec2 right = Rotated(p - sf::Vec2{0.2f, y}, Pi * 0.25f);
    d = std::min({d, SdBox(left, {0.0f, 0.0f}, {0.22f, 0.09f}), SdBox(right, {0.0f, 0.0f}, {0.22f, 0.09f})});
  }
  return d;
}
float ResidenceShape(const sf::Vec2 p) {
  const float roof = SdPolygon({{-0.8f, 0.1f}, {0.0f, 0.8f}, {0.8f, 0.1f}}, p);
  const float walls = SdBox(p, {0.0f, -0.35f}, {0.55f, 0.45f});
  const float door = SdBox(p, {0.0f, -0.55f}, {0.14f, 0.25f});
  return std::max(std::min(roof, walls), -door);
}
float MilitaryBaseShape(const sf::Vec2 p) {
  std::vector<sf::Vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = Pi * 0.5f + static_cast<float>(i) * Pi / 5.0f;
    const float r = i % 2 == 0 ? 0.85f : 0.36f;
    points.push_back({std::cos(angle) * r, std::sin(angle) * r});
  }
  return std::abs(SdPolygon(points, p)) - 0.07f;
}
float WarpStationShape(const sf::Vec2 p) {
  const float ring = std::abs(SdCircle(p, {0.0f, 0.0f}, 0.58f)) - 0.12f;
  const float core = SdCircle(p, {0.0f, 0.0f}, 0.18f);
  return std::min(ring, core);
}
float AlertShape(const sf::Vec2 p) {
  const float triangle = std::abs(SdPolygon({{0.0f, 0.85f}, {0.85f, -0.7f}, {-0.85f, -0.7f}}, p)) - 0.08f;
  const float bar = SdBox(p, {0.0f, 0.1f}, {0.07f, 0.3f});
  const float dot = SdCircle(p, {0.0f, -0.42f}, 0.09f);
  return std::min({triangle, bar, dot});
}

// A coloured symbol on a round plate; the plate's edge tells the state.
sf::Picture MakeSymbol(const Shape shape, const Rgb ink, const Rgb plate, const Rgb edge, const float plateAlpha) {
  Raster raster(96, 96);
  const float pixel = raster.PixelU();
  raster.Shade([&](const float u, const float v) {
    const sf::Vec2 p{u, v};
    const float disc = SdCircle(p, {0.0f, 0.0f}, 0.94f);
    const float rim = std::abs(disc + 0.05f) - 0.05f;
    const float symbol = shape(p * 1.45f) / 1.45f;
    Rgba px = Rgba::Paint(plate.r, plate.g, plate.b, Coverage(disc / pixel) * plateAlpha);
    const float rimCover = Coverage(rim / pixel);
    px = Rgba::Paint(edge.r, edge.g, edge.b, rimCover) + px * (1.0f - rimCover);
    const float inkCover = Coverage(symbol / pixel);
    return Rgba::Paint(ink.r, ink.g, ink.b, inkCover) + px * (1.0f - inkCover);
  });
  return raster.ToPicture({1.0f, 1.0f});
}

// A wide row plate for the shipping window with the resource's symbol at its left end.
sf::Picture MakeRow(const Shape symbol, const Rgb ink, const float alpha) {
  Raster raster(240, 48);
  const float pixel = 2.0f / 48.0f;
  raster.Shade([&](const float u, const float v) {
    const sf::Vec2 p{u * 5.0f, v};
    const float plate = SdBox(p, {0.0f, 0.0f}, {4.85f, 0.8f}) - 0.12f;
    const float icon = symbol((p - sf::Vec2{-4.2f, 0.0f}) * 1.5f) / 1.5f;
    Rgba px = Rgba::Paint(0.1f, 0.11f, 0.24f, Coverage(plate / pixel) * 0.9f * alpha);
    const float edge = Coverage((std::abs(plate + 0.04f) - 0.04f) / pixel);
    px = Rgba::Paint(0.4f, 0.46f, 0.95f, edge * alpha) + px * (1.0f - edge * alpha);
    const float inkCover = Coverage(icon / pixel) * alpha;
    return Rgba::Paint(ink.r, ink.g, ink.b, inkCover) + px * (1.0f - inkCover);
  });
  sf::Picture picture = raster.ToPicture({5.0f, 1.0f});
  picture.borderLeft = 60;
  picture.borderRight = picture.borderTop = picture.borderBottom = 12;
  return picture;
}

float IngotShape(const sf::Vec2 p) {
  return SdPolygon({{-0.75f, -0.35f}, {0.75f, -0.35f}, {0.5f, 0.3f}, {-0.5f, 0.3f}}, p) - 0.04f;
}
float HexShape(const sf::Vec2 p) {
  std::vector<sf::Vec2> points;
  for (int i = 0; i < 6; ++i) {
    const float angle = static_cast<float>(i) * Pi / 3.0f;
    points.push_back({std::cos(angle) * 0.75f, std::sin(angle) * 0.75f});
  }
  return SdPolygon(points, p);
}
float CrystalShape(const sf::Vec2 p) {
  return SdPolygon({{0.0f, 0.85f}, {0.45f, 0.2f}, {0.3f, -0.75f}, {-0.3f, -0.75f}, {-0.45f, 0.2f}}, p);
}
float DropShape(const sf::Vec2 p) {
  return std::min(SdCircle(p, {0.0f, -0.22f}, 0.52f), SdPolygon({{0.0f, 0.85f}, {0.45f, -0.05f}, {-0.45f, -0.05f}}, p));
}
float LeafShape(const sf::Vec2 p) {
  const sf::Vec2 q = Rotated(p, -Pi * 0.25f);
  return std::max(SdCircle(q, {0.0f, 0.45f}, 0.75f), SdCircle(q, {0.0f, -0.45f}, 0.75f));
}
} // namespace

void AddHudPictures(PictureList &out) {
  const Shape buildings[] = {CommandCenterShape, MineShape, FarmShape, ResidenceShape, MilitaryBaseShape,
                             WarpStationShape};
  const Rgb inks[] = {Rgb::Hex(0x9fd0ff), Rgb::Hex(0xd8b27a), Rgb::Hex(0x8fe08a),
                      Rgb::Hex(0xffd27f), Rgb::Hex(0xff8f7a), Rgb::Hex(0xb89cff)};
  const Rgb plate = Rgb::Hex(0x1b1f44);
  for (int i = 0; i < BuildingTypeCount; ++i) {
    const auto type = static_cast<BuildingType>(i);
    out.emplace_back(PictureNames::BuildingIcon(type, BuildingIconState::Missing),
                     MakeSymbol(buildings[i], Rgb::Hex(0x5a5f7a), plate, Rgb::Hex(0x33385a), 0.6f));
    out.emplace_back(PictureNames::BuildingIcon(type, BuildingIconState::Built),
                     MakeSymbol(buildings[i], inks[i], plate, Rgb::Hex(0x5a6cff), 0.95f));
    out.emplace_back(PictureNames::BuildingIcon(type, BuildingIconState::Upgraded),
                     MakeSymbol(buildings[i], inks[i], Rgb::Hex(0x2a2450), Rgb::Hex(0xffd45a), 0.95f));
  }
  const Shape resources[] = {IngotShape, HexShape, CrystalShape, DropShape, LeafShape};
  const Rgb resourceInks[] = {Rgb::Hex(0xc8d2e0), Rgb::Hex(0x9fb4ff), Rgb::Hex(0xd890ff), Rgb::Hex(0x7fd8ff),
                              Rgb::Hex(0x8fe08a)};
  for (int i = 0; i < ResourceTypeCount; ++i) {
    const auto type = static_cast<ResourceType>(i);
    out.emplace_back(PictureNames::ResourceRow(type, true), MakeRow(resources[i], resourceInks[i], 1.0f));
    out.emplace_back(PictureNames::ResourceRow(type, false), MakeRow(resources[i], Rgb::Hex(0x5a5f7a), 0.55f));
  }
  out.emplace_back(PictureNames::IconAlert, MakeSymbol(AlertShape, Rgb::Hex(0xffc24a), plate, Rgb::Hex(0xffc24a), 0.0f));
}
