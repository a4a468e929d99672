// The planet screen's pictures: a silhouette per building, drawn as an icon in four states, as a
// lit structure standing on the planet (plain and upgraded), and the window frames tinted by the
// selected building.
#include <array>
#include <cmath>

#include "art/art_parts.h"
#include "art/raster.h"
#include "art/shapes.h"
#include "art/symbols.h"
#include "world/picture_names.h"

namespace {
// Draws buildings from signed distance functions: a shape gives the distance from a point to its
// outline, and Coverage and exponential falloffs turn that distance into soft edges, rims, glows
// and shadows. AddPlanetScreenPictures walks the building types, looks up silhouette and accent by
// the same index, and passes them to the painters. The icon and structure painters scale the
// sample point before calling the shape and scale the distance back, so one silhouette serves
// several sizes. Each painter fills a Raster of its own and returns it as a Picture; the shared
// data is constant.
constexpr float Pi = 3.14159265f;


// --- Silhouettes in centred units, negative inside.

float CommandCenterShape(const sf::Vec2 p) {
  // In these shapes min joins parts and max with a negated distance cuts one away. Here the cut
  // removes the disc below y = -0.3; the base reaches up to -0.42 + 0.13 = -0.29, so the two
  // overlap and leave no seam.
  const float dome = std::max(SdCircle(p, {0.0f, -0.3f}, 0.55f), -(p.y + 0.3f));
  const float base = SdBox(p, {0.0f, -0.42f}, {0.72f, 0.13f});
  const float mast = SdSegment(p, {0.0f, 0.2f}, {0.0f, 0.7f}) - 0.05f;
  const float beacon = SdCircle(p, {0.0f, 0.74f}, 0.1f);
  return std::min({dome, base, mast, beacon});
}
float MineShape(const sf::Vec2 p) {
  const std::vector<sf::Vec2> tower{{-0.5f, -0.72f}, {0.5f, -0.72f}, {0.14f, 0.55f}, {-0.14f, 0.55f}};
  // The absolute distance minus 0.06 hollows the tower into an outline 0.12 thick, centred on the
  // polygon's edge. The wheel below uses the same trick.
  const float frame = std::abs(SdPolygon(tower, p)) - 0.06f;
  const float braceA = SdSegment(p, {-0.42f, -0.45f}, {0.24f, 0.2f}) - 0.045f;
  const float braceB = SdSegment(p, {0.42f, -0.45f}, {-0.24f, 0.2f}) - 0.045f;
  const float wheel = std::abs(SdCircle(p, {0.0f, 0.62f}, 0.17f)) - 0.05f;
  const float ground = SdBox(p, {0.0f, -0.78f}, {0.75f, 0.07f});
  return std::min({frame, braceA, braceB, wheel, ground});
}
float FarmShape(const sf::Vec2 p) {
  const float dome = std::max(std::abs(SdCircle(p, {0.0f, -0.45f}, 0.72f)) - 0.07f, -(p.y + 0.45f));
  float ribs = 10.0f;
  for (const float x : {-0.36f, 0.0f, 0.36f}) {
    // Each rib leans outward and ends on the dome's circle of radius 0.72. For x = 0.36 the end is
    // at 0.432 across and sqrt(0.5184 - 0.1866) = 0.576 above the dome's centre. The factor 1.44
    // is 1.2 squared, so change both together.
    ribs = std::min(ribs, SdSegment(p, {x, -0.45f}, {x * 1.2f, -0.45f + std::sqrt(0.72f * 0.72f - x * x * 1.44f)}) - 0.04f);
  }
  const sf::Vec2 q = Rotated(p - sf::Vec2{0.0f, -0.12f}, -Pi * 0.25f);
  // The overlap of two discs of radius 0.3, shifted 0.2 either way, is a pointed lens 0.2 thick.
  // Sampling it at the rotated point q tilts it by 45 degrees.
  const float leaf = std::max(SdCircle(q, {0.0f, 0.2f}, 0.3f), SdCircle(q, {0.0f, -0.2f}, 0.3f));
  const float ground = SdBox(p, {0.0f, -0.52f}, {0.82f, 0.07f});
  return std::min({std::max(dome, -leaf + 0.0f), ribs, leaf, ground});
}
float ResidenceShape(const sf::Vec2 p) {
  const float left = SdBox(p, {-0.42f, -0.25f}, {0.2f, 0.45f});
  const float middle = SdBox(p, {0.0f, 0.0f}, {0.22f, 0.7f});
  const float right = SdBox(p, {0.42f, -0.35f}, {0.2f, 0.35f});
  const float spire = SdSegment(p, {0.0f, 0.7f}, {0.0f, 0.88f}) - 0.04f;
  float windows = 10.0f;
  for (int row = 0; row < 4; ++row) {
    // Window centres run 0.45, 0.15, -0.15 and -0.45, all inside the middle tower. The starting
    // value of 10 only has to exceed the distances met within the picture.
    windows = std::min(windows, SdBox(p, {0.0f, 0.45f - 0.3f * static_cast<float>(row)}, {0.1f, 0.06f}));
  }
  return std::max(std::min({left, middle, right, spire}), -windows);
}
float MilitaryBaseShape(const sf::Vec2 p) {
  const float hangar = std::max(SdCircle(p, {0.0f, -0.55f}, 0.75f), -(p.y + 0.55f));
  const float door = SdBox(p, {0.0f, -0.4f}, {0.28f, 0.16f});
  const float chevronA = SdSegment(p, {-0.42f, 0.35f}, {0.0f, 0.62f}) - 0.08f;
  const float chevronB = SdSegment(p, {0.42f, 0.35f}, {0.0f, 0.62f}) - 0.08f;
  // The door is cut from the hangar before the chevrons are joined. Its lower edge at -0.56 passes
  // the hangar's flat bottom at -0.55, so the opening reaches the ground without a sliver left
  // below it.
  return std::min(std::max(hangar, -door), std::min(chevronA, chevronB));
}
float WarpStationShape(const sf::Vec2 p) {
  const float ring = std::abs(SdCircle(p, {0.0f, 0.0f}, 0.62f)) - 0.1f;
  const float core = SdCircle(p, {0.0f, 0.0f}, 0.18f);
  float spokes = 10.0f;
  for (int i = 0; i < 4; ++i) {
    const float angle = Pi * 0.25f + static_cast<float>(i) * Pi * 0.5f;
    // Spokes run on the diagonals and stop at radius 0.62, the middle of the ring's band, so their
    // round ends stay hidden in it.
    spokes = std::min(spokes, SdSegment(p, {0.0f, 0.0f}, {std::cos(angle) * 0.62f, std::sin(angle) * 0.62f}) - 0.035f);
  }
  return std::min({ring, core, spokes});
}

// Indexed by the numeric value of BuildingType, as is Accents below, so both lists must keep the
// enum's order. A list that is too short still compiles and leaves an empty entry at its end.
constexpr std::array<Shape, BuildingTypeCount> Shapes{CommandCenterShape, MineShape,         FarmShape,
                                                      ResidenceShape,     MilitaryBaseShape, WarpStationShape};
// An accent per building, shared by its lights, its icon glow and its window frame.
const std::array<Rgb, BuildingTypeCount> Accents{Rgb::Hex(0x5fd8ff), Rgb::Hex(0xffa04a), Rgb::Hex(0x6cf08a),
                                                 Rgb::Hex(0xb48cff), Rgb::Hex(0xff6070), Rgb::Hex(0x4af0e0)};
// Stands for the upgraded state: the icon's ring and star, and the metal tint and lights of an
// upgraded structure.
const Rgb Gold = Rgb::Hex(0xffd45a);

float PadlockShape(const sf::Vec2 p) {
  const float body = SdBox(p, {0.0f, -0.2f}, {0.5f, 0.38f}) - 0.06f;
  const float shackle = std::max(std::abs(SdCircle(p, {0.0f, 0.2f}, 0.32f)) - 0.09f, -(p.y - 0.18f));
  const float keyhole = SdCircle(p, {0.0f, -0.15f}, 0.1f);
  // The keyhole is cut last, after body and shackle are joined, so neither can fill it again. The
  // shackle's cut at y = 0.18 lies below the body's top at 0.24, which hides its ends.
  return std::max(std::min(body, shackle), -keyhole);
}
float BackArrowShape(const sf::Vec2 p) {
  const float head = SdPolygon({{-0.78f, 0.0f}, {-0.12f, 0.6f}, {-0.12f, -0.6f}}, p);
  const float shaft = SdBox(p, {0.28f, 0.0f}, {0.46f, 0.17f});
  // Subtracting 0.02 grows the joined outline by that much and rounds its outer corners.
  return std::min(head, shaft) - 0.02f;
}

// --- Icons: a glass disc with the building's silhouette, coloured by its state.

struct IconStyle {
  Rgb discTop;
  Rgb discBottom;
  // Colours both the ring and the halo outside the disc.
  Rgb edge;
  Rgb figure;
  // Scales the figure's coverage, so below 1 the disc shows through the silhouette.
  float figureAlpha;
  // Drives the shine around the figure and part of the outer halo. At 0 the shine is gone but a
  // weak halo remains, because MakeIcon adds 0.3.
  float glow;
};

IconStyle StyleFor(const PlanetScreenIconState state, const Rgb accent) {
  switch (state) {
  case PlanetScreenIconState::Available:
    return {Rgb::Mix(Rgb::Hex(0x2a2c70), accent, 0.25f), Rgb::Hex(0x111436), accent, Rgb::Hex(0xf4fbff), 1.0f, 0.6f};
  case PlanetScreenIconState::Unavailable:
    return {Rgb::Hex(0x24263e), Rgb::Hex(0x12131f), Rgb::Hex(0x5a5e80), Rgb::Hex(0x8c90b0), 0.55f, 0.0f};
  case PlanetScreenIconState::Locked:
    return {Rgb::Hex(0x1c1c24), Rgb::Hex(0x0e0e14), Rgb::Hex(0x3c3c4a), Rgb::Hex(0x60606e), 0.35f, 0.0f};
  // Upgraded lands here, and so would a state added to the enum without a case of its own.
  default:
    return {Rgb::Mix(Rgb::Hex(0x3a2c20), Gold, 0.3f), Rgb::Hex(0x1c140c), Gold, Rgb::Hex(0xfff2c8), 1.0f, 0.7f};
  }
}

sf::Picture MakeIcon(const Shape shape, const PlanetScreenIconState state, const Rgb accent) {
  Raster raster(128, 128);
  const float pixel = raster.PixelU();
  const IconStyle style = StyleFor(state, accent);
  raster.Shade([&](const float u, const float v) {
    const sf::Vec2 p{u, v};
    const float disc = SdCircle(p, {0.0f, 0.0f}, 0.9f);
    const float cover = Coverage(disc / pixel);
    // The ring covers disc distances from -0.06 to 0, which is radius 0.84 to 0.9, so it lies
    // wholly inside the disc.
    const float edge = Coverage((std::abs(disc + 0.03f) - 0.03f) / pixel);
    const Rgb fill = Rgb::Mix(style.discBottom, style.discTop, Clamp01((v + 1.0f) * 0.5f));
    Rgba px = Rgba::Paint(fill.r, fill.g, fill.b, cover * 0.95f);
    px = Rgba::Paint(style.edge.r, style.edge.g, style.edge.b, edge) + px * (1.0f - edge);
    const float halo = std::exp(-std::max(0.0f, disc) * 14.0f) * (1.0f - cover) * 0.5f * (style.glow + 0.3f);
    px = px + Rgba::Light(style.edge.r, style.edge.g, style.edge.b, halo);
    const sf::Vec2 q{u / 0.62f, v / 0.62f};
    // Dividing the coordinates by 0.62 shrinks the silhouette but also stretches its distances, so
    // they are multiplied back. Without that, edges and glow would have the wrong width in pixels.
    const float d = shape(q) * 0.62f;
    const float figure = Coverage(d / pixel) * style.figureAlpha;
    const float shine = std::exp(-std::max(0.0f, d) * 22.0f) * style.glow * 0.45f * (1.0f - figure);
    px = Rgba::Paint(style.figure.r, style.figure.g, style.figure.b, figure) + px * (1.0f - figure);
    // The shine is multiplied by the disc's coverage so that it does not spill past the icon's
    // edge.
    return px + Rgba::Light(accent.r, accent.g, accent.b, shine * cover);
  });
  if (state == PlanetScreenIconState::Locked || state == PlanetScreenIconState::Upgraded) {
    // A badge in the lower right: the padlock, or the upgrade's star.
    const Shape badge = state == PlanetScreenIconState::Locked ? PadlockShape : StarShape;
    const Rgb colour = state == PlanetScreenIconState::Locked ? Rgb::Hex(0xc8c8d8) : Gold;
    const sf::Vec2 at{0.52f, -0.52f};
    // Runs after the main pass because ShadeAround paints over what is there. The region must hold
    // the badge, drawn at 0.3 scale, plus its shadow of 0.05 around it.
    raster.ShadeAround(at.x, at.y, 0.4f, [&](const float u, const float v) {
      const sf::Vec2 q{(u - at.x) / 0.3f, (v - at.y) / 0.3f};
      const float d = badge(q) * 0.3f;
      const float shadow = Coverage((d - 0.05f) / pixel) * 0.7f;
      const float cover = Coverage(d / pixel);
      return Rgba::Paint(colour.r, colour.g, colour.b, cover) + Rgba::Paint(0.0f, 0.0f, 0.03f, shadow) * (1.0f - cover);
    });
  }
  return raster.ToPicture({1.0f, 1.0f});
}

// --- Structures on the planet: metal lit from the upper left, accent lights, a soft shadow.

sf::Picture MakeStructure(const Shape shape, const Rgb accent, const bool upgraded) {
  Raster raster(160, 160);
  const float pixel = raster.PixelU();
  const Rgb light = upgraded ? Rgb::Mix(Rgb::Hex(0xe8ecff), Gold, 0.45f) : Rgb::Hex(0xdfe6ff);
  const Rgb dark = upgraded ? Rgb::Hex(0x6a5430) : Rgb::Hex(0x4a5278);
  const Rgb glow = upgraded ? Gold : accent;
  raster.Shade([&](const float u, const float v) {
    const sf::Vec2 p{u / 0.8f, v / 0.8f};
    const float d = shape(p) * 0.8f;
    const float cover = Coverage(d / pixel);
    // Sampling the shape up and to the left moves its shadow down and to the right, away from the
    // light. The extra 0.04 widens it a little beyond the silhouette.
    const float shadow = Coverage((shape({p.x - 0.08f, p.y + 0.08f}) * 0.8f - 0.04f) / pixel) * 0.55f;
    // Runs from dark at the lower right to light at the upper left, is 0.5 on the diagonal through
    // the centre, and saturates where v - u reaches 1 or -1.
    const float t = Clamp01((v - u) * 0.5f + 0.5f);
    const Rgb metal = Rgb::Mix(dark, light, t);
    // A thin line just inside the outline, at distances from -0.032 to -0.008; multiplying by
    // cover below keeps it on the metal.
    const float rim = Coverage((std::abs(d + 0.02f) - 0.012f) / pixel);
    Rgba px = Rgba::Paint(0.0f, 0.0f, 0.02f, shadow);
    px = Rgba::Paint(metal.r, metal.g, metal.b, cover) + px * (1.0f - cover);
    px = px + Rgba::Light(glow.r, glow.g, glow.b, rim * 0.8f * cover);
    const float halo = std::exp(-std::max(0.0f, d) * 18.0f) * (1.0f - cover) * (upgraded ? 0.7f : 0.45f);
    return px + Rgba::Light(glow.r, glow.g, glow.b, halo);
  });
  if (upgraded) {
    const sf::Vec2 at{0.6f, 0.6f};
    raster.ShadeAround(at.x, at.y, 0.35f, [&](const float u, const float v) {
      const float d = StarShape({(u - at.x) / 0.28f, (v - at.y) / 0.28f}) * 0.28f;
      const float cover = Coverage(d / pixel);
      const float halo = std::exp(-std::max(0.0f, d) * 20.0f) * (1.0f - cover) * 0.6f;
      return Rgba::Paint(Gold.r, Gold.g, Gold.b, cover) + Rgba::Light(Gold.r, Gold.g, Gold.b, halo);
    });
  }
  return raster.ToPicture({1.0f, 1.0f});
}

// --- The window frame, its edge and inner glow in the building's accent; sliced when stretched.

sf::Picture MakeWindowFrame(const Rgb accent) {
  constexpr int Size = 96;
  constexpr float Radius = 18.0f;
  Raster raster(Size, Size);
  const float half = static_cast<float>(Size) * 0.5f;
  const Rgb top = Rgb::Mix(Rgb::Hex(0x1c1f48), accent, 0.12f);
  const Rgb bottom = Rgb::Hex(0x0a0c20);
  for (int y = 0; y < Size; ++y) {
    for (int x = 0; x < Size; ++x) {
      // Works in pixels from the centre rather than in -1..1, so the distances go to Coverage
      // without dividing by a pixel size.
      const sf::Vec2 p{static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half};
      // The box half size is 48 - 3 - 18 = 27, and growing it by the radius gives 45. That leaves
      // a margin of 3 pixels on each side for the outer glow.
      const float d = SdBox(p, {0.0f, 0.0f}, {half - 3.0f - Radius, half - 3.0f - Radius}) - Radius;
      const float cover = Coverage(d);
      const float edge = Coverage(std::abs(d + 1.2f) - 1.2f);
      const Rgb fill = Rgb::Mix(bottom, top, static_cast<float>(y) / static_cast<float>(Size - 1));
      Rgba px = Rgba::Paint(fill.r, fill.g, fill.b, cover * 0.94f);
      const float inner = std::exp(-std::max(0.0f, -d) / 5.0f) * 0.35f * cover;
      px = px + Rgba::Light(accent.r, accent.g, accent.b, inner);
      px = Rgba::Paint(accent.r, accent.g, accent.b, edge) + px * (1.0f - edge);
      const float glow = std::exp(-std::max(0.0f, d) / 2.5f) * 0.4f * (1.0f - cover);
      // Assigned directly, since px already holds the whole result for this pixel and the raster
      // is visited once.
      raster.At(x, y) = px + Rgba::Light(accent.r, accent.g, accent.b, glow);
    }
  }
  sf::Picture picture = raster.ToPicture({1.0f, 1.0f});
  // The slices must clear the margin and the corner, 3 + 18 = 21 pixels. At 30 the inner glow has
  // nearly faded too, so stretching the middle 36 pixels does not distort the corners.
  picture.borderLeft = picture.borderRight = picture.borderTop = picture.borderBottom = 30;
  return picture;
}

} // namespace

// Appends seven pictures per building, four icons, one window and two structures, then the back
// arrow once.
void AddPlanetScreenPictures(PictureList &out) {
  constexpr std::array<PlanetScreenIconState, 4> states{PlanetScreenIconState::Available,
                                                        PlanetScreenIconState::Unavailable,
                                                        PlanetScreenIconState::Locked, PlanetScreenIconState::Upgraded};
  for (int i = 0; i < BuildingTypeCount; ++i) {
    const auto type = static_cast<BuildingType>(i);
    const Shape shape = Shapes[static_cast<size_t>(i)];
    const Rgb accent = Accents[static_cast<size_t>(i)];
    for (const PlanetScreenIconState state : states) {
      out.emplace_back(PictureNames::PlanetScreenIcon(type, state), MakeIcon(shape, state, accent));
    }
    out.emplace_back(PictureNames::BuildingWindow(type), MakeWindowFrame(accent));
    out.emplace_back(PictureNames::PlanetBuilding(type, false), MakeStructure(shape, accent, false));
    out.emplace_back(PictureNames::PlanetBuilding(type, true), MakeStructure(shape, accent, true));
  }
  out.emplace_back(PictureNames::IconBack, MakeWhiteIcon(BackArrowShape));
}
