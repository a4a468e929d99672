// The menu's galaxy cards, feature icons and buttons, and the illustrated tutorial pages.
#include <cmath>
#include <vector>

#include "art/art_parts.h"
#include "art/noise.h"
#include "art/raster.h"
#include "art/shapes.h"
#include "art/symbols.h"
#include "world/picture_names.h"

namespace {
// Draws the menu's and the tutorial's pictures in three separate groups, each appended to the
// caller's list by its own function at the end. Icons are functions from a point to a signed
// distance, negative inside, which MakeIndicator or MakeWhiteIcon turns into a picture. A tutorial
// page is data: Chapters lists its strokes, MakePage paints them in order over a sky, and StrokeAt
// picks the formula for each kind of mark. Random detail is seeded from the card's index or from
// chapter and page, so it does not depend on the order in which pictures are made.
constexpr float Pi = 3.14159265f;

// A spiral galaxy seen from above: a bright core and arms of stars wound by the hue's seed.
sf::Picture MakeGalaxyCard(const int index) {
  constexpr int size = 256;
  Raster raster(size, size);
  const Noise noise(0x6a1au + static_cast<uint32_t>(index) * 977u);
  // The hue passes 1 for higher indices, 0.55 + 4 * 0.13 = 1.07 at index 4, so this relies on
  // FromHsv taking values beyond 1.
  const float hue = 0.55f + 0.13f * static_cast<float>(index);
  const Rgb arm = Rgb::FromHsv(hue, 0.55f, 1.0f);
  const Rgb core = Rgb::FromHsv(hue + 0.08f, 0.25f, 1.0f);
  // Arm counts repeat every 3 cards and windings every 4, so the pair repeats only after 12. Index
  // 5 gets 4 arms and a winding of 2.55.
  const int arms = 2 + index % 3;
  const float winding = 2.2f + 0.35f * static_cast<float>(index % 4);
  raster.Shade([&](const float u, const float v) {
    const float r = std::sqrt(u * u + v * v);
    const float angle = std::atan2(v, u);
    // A logarithmic spiral: an arm's crest lies where angle equals winding * log(r + 0.05), give
    // or take whole steps of 2 * pi / arms. The 0.05 keeps the logarithm finite at the centre, and
    // a whole number of arms avoids a seam where atan2 jumps.
    const float spiral = std::cos(static_cast<float>(arms) * (angle - winding * std::log(r + 0.05f)));
    const float dust = noise.Fbm2(u * 5.0f, v * 5.0f, 4);
    const float fade = 1.0f - SmoothStep(0.55f, 0.95f, r);
    const float armLight = SmoothStep(0.2f, 1.0f, spiral) * fade * (0.4f + 0.8f * dust);
    const float coreLight = std::exp(-r * r / 0.02f);
    const float halo = std::exp(-r * r / 0.15f) * 0.35f;
    const Rgb color = Rgb::Mix(arm, core, Clamp01(coreLight + halo));
    const float alpha = Clamp01(armLight * 0.85f + coreLight + halo);
    return Rgba::Paint(color.r, color.g, color.b, alpha);
  });
  // The draws are used up in sequence, three for each star, so adding or moving one changes the
  // stars that follow.
  ArtRandom random(0x51a7u + static_cast<uint32_t>(index));
  for (int i = 0; i < 160; ++i) {
    // The square root spreads the stars evenly over the disc; without it they would crowd at the
    // centre. A draw of 0.25 gives half the full radius, which encloses a quarter of the area.
    const float radius = 0.85f * std::sqrt(random.Value());
    const float angle = random.Range(0.0f, 2.0f * Pi);
    const float cu = std::cos(angle) * radius;
    const float cv = std::sin(angle) * radius;
    const float bright = random.Range(0.3f, 1.0f);
    // Only the star's surroundings are shaded. At 0.03 from its centre the light is down to
    // exp(-0.0009 / 0.00004) = exp(-22.5), so the cut does not show.
    raster.ShadeAround(cu, cv, 0.03f, [&](const float u, const float v) {
      const float d2 = (u - cu) * (u - cu) + (v - cv) * (v - cv);
      return Rgba::Light(1.0f, 1.0f, 1.0f, std::exp(-d2 / 0.00004f) * bright);
    });
  }
  return raster.ToPicture({1.0f, 1.0f});
}


// The feature icons: military base, supply route, bomber, support ship, warp station and
// defence station.
float MilitaryBaseShape(const sf::Vec2 p) {
  // The shape functions share one contract: p has its origin at the icon's centre, the result is
  // negative inside, and the min over the parts is their union.
  const float tower = SdBox(p, {0.0f, -0.2f}, {0.22f, 0.55f});
  const float top = SdBox(p, {0.0f, 0.38f}, {0.42f, 0.12f});
  const float base = SdBox(p, {0.0f, -0.72f}, {0.65f, 0.1f});
  const float barrel = SdSegment(p, {0.0f, 0.42f}, {0.55f, 0.8f}) - 0.07f;
  return std::min({tower, top, base, barrel});
}
float SupplyRouteShape(const sf::Vec2 p) {
  const float from = SdCircle(p, {-0.55f, -0.45f}, 0.28f);
  const float to = SdCircle(p, {0.55f, 0.45f}, 0.28f);
  const float route = SdSegment(p, {-0.3f, -0.25f}, {0.25f, 0.2f}) - 0.07f;
  // The right-angled corner at (0.3, 0.25) is the arrow's tip, so the head points along the route
  // to the upper right circle.
  const float head = SdPolygon({{0.3f, 0.25f}, {0.0f, 0.25f}, {0.3f, -0.05f}}, p);
  return std::min({from, to, route, head});
}
float BomberShape(const sf::Vec2 p) {
  // Only one half of the outline is listed, from the nose to the tail on the axis; Mirrored
  // supplies the other.
  const float body = SdPolygon(Mirrored({{0.8f, 0.0f}, {0.1f, 0.2f}, {-0.2f, 0.75f}, {-0.45f, 0.75f}, {-0.4f, 0.2f},
                                         {-0.75f, 0.25f}, {-0.75f, 0.0f}}),
                               p);
  const float bomb = SdCircle(p, {0.1f, -0.0f}, 0.12f);
  // The negated distance is positive inside the bomb's circle, so max cuts it out of the body as a
  // hole.
  return std::max(body, -bomb);
}
float SupportShipShape(const sf::Vec2 p) {
  const float ring = std::abs(SdCircle(p, {0.0f, 0.0f}, 0.68f)) - 0.08f;
  const float cross = std::min(SdBox(p, {0.0f, 0.0f}, {0.4f, 0.12f}), SdBox(p, {0.0f, 0.0f}, {0.12f, 0.4f}));
  return std::min(ring, cross);
}
float WarpStationShape(const sf::Vec2 p) {
  // Taking abs of a circle's distance and subtracting a half width turns the disc into a ring,
  // here from 0.65 to 0.79. The inner ring spans 0.36 to 0.48 and the core ends at 0.14, which
  // leaves clear gaps between them.
  const float outer = std::abs(SdCircle(p, {0.0f, 0.0f}, 0.72f)) - 0.07f;
  const float inner = std::abs(SdCircle(p, {0.0f, 0.0f}, 0.42f)) - 0.06f;
  const float core = SdCircle(p, {0.0f, 0.0f}, 0.14f);
  return std::min({outer, inner, core});
}
float DefenseStationShape(const sf::Vec2 p) {
  std::vector<sf::Vec2> hexagon;
  for (int i = 0; i < 6; ++i) {
    // Starting at 30 degrees puts a corner at 90, straight up, where the gun leaves the body.
    const float angle = Pi / 6.0f + static_cast<float>(i) * Pi / 3.0f;
    hexagon.push_back({std::cos(angle) * 0.55f, std::sin(angle) * 0.55f});
  }
  const float body = std::abs(SdPolygon(hexagon, p)) - 0.08f;
  const float gun = SdSegment(p, {0.0f, 0.0f}, {0.0f, 0.85f}) - 0.09f;
  return std::min({body, gun, SdCircle(p, {0.0f, 0.0f}, 0.18f)});
}

// Lit icons glow in the menu's accent; unlit ones are a flat grey silhouette.
sf::Picture MakeIndicator(const Shape shape, const bool lit) {
  Raster raster(96, 96);
  const float pixel = raster.PixelU();
  const Rgb color = lit ? Rgb::Hex(0x9fd8ff) : Rgb::Hex(0x40445a);
  raster.Shade([&](const float u, const float v) {
    // Scaling the point up shrinks the icon to 1 / 1.15 = 0.87 of its size, which leaves a margin
    // for the glow.
    const float d = shape({u * 1.15f, v * 1.15f});
    const float cover = Coverage(d / pixel);
    Rgba px = Rgba::Paint(color.r, color.g, color.b, cover);
    if (lit) {
      px = px + Rgba::Light(0.35f, 0.6f, 1.0f, std::exp(-std::max(0.0f, d) / 0.08f) * 0.5f * (1.0f - cover));
    }
    return px;
  });
  return raster.ToPicture({1.0f, 1.0f});
}

float InfoShape(const sf::Vec2 p) {
  // The dot ends at 0.5 - 0.13 = 0.37 and the stem's top is at -0.2 + 0.42 = 0.22, so a gap of
  // 0.15 keeps them apart at small sizes.
  const float dot = SdCircle(p, {0.0f, 0.5f}, 0.13f);
  const float stem = SdBox(p, {0.0f, -0.2f}, {0.1f, 0.42f});
  const float foot = SdBox(p, {0.0f, -0.6f}, {0.26f, 0.06f});
  return std::min({dot, stem, foot});
}
float ArrowRightShape(const sf::Vec2 p) {
  // Subtracting 0.05 moves the edge outwards by that much, which fattens the triangle.
  return SdPolygon({{-0.3f, 0.6f}, {0.45f, 0.0f}, {-0.3f, -0.6f}}, p) - 0.05f;
}
// Flipping the point mirrors the shape, so a change to the right arrow carries over to this one.
float ArrowLeftShape(const sf::Vec2 p) { return ArrowRightShape({-p.x, p.y}); }

// A gold seal with a check mark, shown on cleared galaxies.
sf::Picture MakeClearedSeal() {
  Raster raster(128, 128);
  const float pixel = raster.PixelU();
  const Rgb gold = Rgb::Hex(0xffd75a);
  const Rgb deep = Rgb::Hex(0xb07a10);
  raster.Shade([&](const float u, const float v) {
    const sf::Vec2 p{u, v};
    const float angle = std::atan2(v, u);
    // The rim swings between radius 0.72 and 0.84 in 12 scallops. The count has to be whole for
    // the rim to close where atan2 jumps.
    const float seal = p.Length() - (0.78f + 0.06f * std::cos(angle * 12.0f));
    const float check = std::min(SdSegment(p, {-0.38f, 0.02f}, {-0.1f, -0.28f}), SdSegment(p, {-0.1f, -0.28f}, {0.4f, 0.3f})) - 0.1f;
    const float cover = Coverage(seal / pixel);
    const Rgb fill = Rgb::Mix(deep, gold, Clamp01(0.6f + v * 0.4f));
    const Rgba base = Rgba::Paint(fill.r, fill.g, fill.b, cover);
    // Multiplying by cover keeps the check mark within the seal.
    const float mark = Coverage(check / pixel) * cover;
    return Rgba::Paint(1.0f, 1.0f, 0.95f, mark) + base * (1.0f - mark) +
           Rgba::Light(1.0f, 0.8f, 0.3f, std::exp(-std::max(0.0f, seal) / 0.05f) * 0.4f * (1.0f - cover));
  });
  return raster.ToPicture({1.0f, 1.0f});
}

// --- Tutorial illustrations: a few map things drawn over a dark star field, in the colours
// of the game (player blue-violet, alien gold, unowned grey).
enum class Mark { Planet, Ring, Ship, AlienShip, Dashes, Arrow, Probe, Belt, Hole, Turret };

// The mark decides how b is read: Dashes and Arrow take it as an end point, Belt as the band's
// scale across and along, and the others as a size in b.x. Only ships read b.y as an angle. The
// ship, turret, hole and belt formulas divide by b.x, so it must not be zero there.
struct Stroke {
  Mark mark;
  sf::Vec2 a;      // centre, or start of a line
  sf::Vec2 b;      // end of a line; (size, angle in degrees) of a thing
  Rgb color;
};

// These shades belong to the tutorial pages alone; the minimap icons set their own player and
// alien colours in marker_art.cpp.
const Rgb Player = Rgb::Hex(0x7f86ff);
const Rgb Alien = Rgb::Hex(0xe8c860);
const Rgb Neutral = Rgb::Hex(0x8a8a96);
const Rgb Green = Rgb::Hex(0x7fe0a0);
const Rgb Guide = Rgb::Hex(0xffff80);

float ShipDistance(const sf::Vec2 p, const Stroke &s) {
  static const std::vector<sf::Vec2> outline = Mirrored({{0.9f, 0.0f}, {-0.1f, 0.35f}, {-0.6f, 0.8f}, {-0.5f, 0.0f}});
  // Moves the point into the ship's own frame, with the nose along +x and size 1, so one fixed
  // outline serves every ship. The angle is negated because the point turns back instead of the
  // ship turning. The result is multiplied by the size again, as the edge and glow widths are in
  // page units.
  const sf::Vec2 q = Rotated(p - s.a, -s.b.y * Pi / 180.0f) * (1.0f / s.b.x);
  return SdPolygon(outline, q) * s.b.x;
}

float TurretDistance(const sf::Vec2 p, const Stroke &s) {
  // Built on the first call and then reused, since this function runs for many pixels.
  static const std::vector<sf::Vec2> hexagon = [] {
    std::vector<sf::Vec2> points;
    for (int i = 0; i < 6; ++i) {
      const float angle = Pi / 6.0f + static_cast<float>(i) * Pi / 3.0f;
      points.push_back({std::cos(angle), std::sin(angle)});
    }
    return points;
  }();
  const sf::Vec2 q = (p - s.a) * (1.0f / s.b.x);
  // The gun ends at 1.6 + 0.18 = 1.78 times the turret's size. Reach allows 2, so a longer gun
  // needs a larger factor there.
  return std::min(SdPolygon(hexagon, q), SdSegment(q, {0.0f, 0.0f}, {0.0f, 1.6f}) - 0.18f) * s.b.x;
}

// How far from its anchor a stroke (with its glow) can reach, so pixels beyond are skipped.
float Reach(const Stroke &s) {
  // StrokeAt's glow fades as exp(-d / 0.05), so at 0.3 only exp(-6), about 0.0025, is left and the
  // cut-off does not show.
  constexpr float glow = 0.3f;
  switch (s.mark) {
  case Mark::Dashes:
  // The anchor is the line's start, not its middle, so the full length counts.
  case Mark::Arrow: return sf::Vec2::Distance(s.a, s.b) + glow;
  case Mark::Belt: return s.b.Length() + glow;
  case Mark::Hole: return s.b.x * 3.0f + glow;
  case Mark::Turret: return s.b.x * 2.0f + glow;
  // The probe's bar ends at 1.12 times its size and a ship's wing tips lie at 1.0, so 1.2 takes in
  // both.
  default: return s.b.x * 1.2f + glow;
  }
}

// A belt of lumpy lit rocks in a band that thins towards its ends, with dust between them. Each
// rock sits at a random spot of its own cell, so the rocks scatter instead of lining up.
Rgba BeltAt(const Stroke &s, const sf::Vec2 p, const float pixel, const Noise &noise) {
  constexpr float cell = 0.06f;
  const auto density = [&](const sf::Vec2 q) {
    const sf::Vec2 local{(q.x - s.a.x) / s.b.x, (q.y - s.a.y) / s.b.y};
    // The band bends a little, like an arc of an orbit.
    const float across = local.x - 0.25f * local.y * local.y;
    // Density is 1 in the middle of the band. The fourth power keeps it nearly even along the band
    // and then drops quickly: at local (0, 1) it is exp(-0.16 - 1.5), about 0.19.
    return std::exp(-across * across * 2.5f - local.y * local.y * local.y * local.y * 1.5f);
  };
  const float cx = std::floor(p.x / cell);
  const float cy = std::floor(p.y / cell);
  float nearest = 1.0f;
  sf::Vec2 offset;
  // A rock may stick out of its cell, so the neighbours are searched too. With its lumps it
  // reaches at most 0.42 * 1.2 = 0.504 of a cell from its centre, so one ring of neighbours is
  // enough.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const auto ix = static_cast<int32_t>(cx) + dx;
      const auto iy = static_cast<int32_t>(cy) + dy;
      // The last argument of Hash selects a separate random value for the cell: 11 and 12 place
      // the rock, 13 decides whether it exists, 14 sets its size and 15 turns its lumps. Sharing a
      // number would tie two of these traits together.
      const sf::Vec2 centre{(static_cast<float>(ix) + 0.15f + 0.7f * noise.Hash(ix, iy, 11)) * cell,
                            (static_cast<float>(iy) + 0.15f + 0.7f * noise.Hash(ix, iy, 12)) * cell};
      // Where density is 1, about 90 percent of the cells hold a rock; where it is 0.19, about 17
      // percent do.
      if (noise.Hash(ix, iy, 13) > density(centre) * 0.9f) {
        continue;
      }
      // Squaring the value favours small rocks: 0.5 gives 0.12 + 0.3 * 0.25 = 0.195 of a cell,
      // while the largest have 0.42.
      const float radius = cell * (0.12f + 0.3f * std::pow(noise.Hash(ix, iy, 14), 2.0f));
      const sf::Vec2 q = p - centre;
      const float angle = std::atan2(q.y, q.x);
      const float lumps = 1.0f + 0.2f * std::sin(angle * 3.0f + noise.Hash(ix, iy, 15) * 6.3f);
      const float d = q.Length() - radius * lumps;
      if (d < nearest) {
        nearest = d;
        // Measured in rock radii, so that the shading below does not depend on the rock's size.
        offset = q * (1.0f / radius);
      }
    }
  }
  const float haze = density(p) * SmoothStep(0.4f, 0.8f, noise.Fbm2(p.x * 9.0f, p.y * 9.0f, 3)) * 0.3f;
  const Rgba dust = Rgba::Paint(s.color.r * 0.7f, s.color.g * 0.7f, s.color.b * 0.7f, haze);
  const float cover = Coverage(nearest / pixel);
  // Without a rock at this pixel, offset is unset or belongs to one farther off, so the lighting
  // below must not use it.
  if (cover <= 0.0f) {
    return dust;
  }
  // Lit from the upper left like every other map thing.
  const float lit = Clamp01(0.45f - 0.5f * offset.x + 0.5f * offset.y);
  const Rgb rock = Rgb::Mix(s.color * 0.3f, s.color * 1.25f, lit);
  return Rgba::Paint(rock.r, rock.g, rock.b, cover) + dust * (1.0f - cover);
}

// Coverage and glow of one stroke at a point of the page (page units: x -1.6..1.6, y -1..1).
Rgba StrokeAt(const Stroke &s, const sf::Vec2 p, const float pixel, const Noise &noise) {
  // A case either returns a finished colour or leaves d and glow for the shared ending after the
  // switch, which adds edge and glow.
  float d = 1.0f;
  float glow = 0.0f;
  switch (s.mark) {
  case Mark::Planet: {
    d = SdCircle(p, s.a, s.b.x);
    glow = 0.6f;
    // Only points inside get shading and surface; those outside go on to the shared ending for the
    // soft edge and glow.
    if (d < 0.0f) {
      const sf::Vec2 local = (p - s.a) * (1.0f / s.b.x);
      const float shade = Clamp01(0.55f + 0.45f * (local.x * -0.5f + local.y * 0.6f));
      // The shift by s.a.x gives planets at different places on a page different surfaces, though
      // they share one noise.
      const float surface = 0.75f + 0.25f * noise.Fbm2(local.x * 3.0f + s.a.x * 7.0f, local.y * 3.0f, 3);
      const Rgb c = s.color * (shade * surface);
      return Rgba::Paint(c.r, c.g, c.b, Coverage(d / pixel));
    }
    break;
  }
  case Mark::Ring: d = std::abs(SdCircle(p, s.a, s.b.x)) - 0.012f; break;
  case Mark::Ship:
  case Mark::AlienShip: d = ShipDistance(p, s); glow = 0.3f; break;
  case Mark::Probe: d = std::min(SdCircle(p, s.a, s.b.x * 0.4f), SdSegment(p, s.a - sf::Vec2{s.b.x, 0.0f}, s.a + sf::Vec2{s.b.x, 0.0f}) - s.b.x * 0.12f); glow = 0.5f; break;
  case Mark::Dashes: {
    const sf::Vec2 dir = s.b - s.a;
    const float length = dir.Length();
    // The share of the way from a to b. The max avoids a division by zero when both ends are the
    // same point.
    const float t = sf::Vec2::Dot(p - s.a, dir) / std::max(1e-6f, length * length);
    // Each 0.12 of length is 0.07 of line and 0.05 of gap: 0.2 along the line leaves 0.08, which
    // is in a gap. The distance of 1 set below then gives no coverage.
    const bool gap = std::fmod(t * length, 0.12f) > 0.07f;
    d = gap ? 1.0f : SdSegment(p, s.a, s.b) - 0.014f;
    break;
  }
  case Mark::Arrow: {
    const sf::Vec2 dir = (s.b - s.a).Normalized();
    const sf::Vec2 side{-dir.y, dir.x};
    const float head = SdPolygon({s.b, s.b - dir * 0.16f + side * 0.09f, s.b - dir * 0.16f - side * 0.09f}, p);
    // The shaft stops 0.12 short of the tip while the head is 0.16 long, so they overlap and the
    // shaft's end stays hidden in the head.
    d = std::min(SdSegment(p, s.a, s.b - dir * 0.12f) - 0.022f, head);
    glow = 0.3f;
    break;
  }
  case Mark::Belt: return BeltAt(s, p, pixel, noise);
  case Mark::Hole: {
    const float r = sf::Vec2::Distance(p, s.a);
    const float swirl = std::exp(-std::abs(r - s.b.x * 1.4f) / (s.b.x * 0.3f));
    // The hole is opaque and hides strokes painted before it. Outside it there is only added
    // light, brightest at 1.4 times the radius.
    if (r < s.b.x) {
      return Rgba::Paint(0.0f, 0.0f, 0.0f, 1.0f);
    }
    return Rgba::Light(s.color.r, s.color.g, s.color.b, swirl * 0.8f);
  }
  case Mark::Turret: d = TurretDistance(p, s); glow = 0.4f; break;
  }
  const float cover = Coverage(d / pixel);
  const float light = glow * std::exp(-std::max(0.0f, d) / 0.05f) * (1.0f - cover);
  return Rgba::Paint(s.color.r, s.color.g, s.color.b, cover) + Rgba::Light(s.color.r, s.color.g, s.color.b, light);
}

sf::Picture MakePage(const std::vector<Stroke> &strokes, const uint32_t seed) {
  constexpr int width = 400;
  constexpr int height = 250;
  constexpr float aspect = static_cast<float>(width) / static_cast<float>(height);
  Raster raster(width, height);
  const Noise noise(0x7a7au + seed);
  // The height spans 2 page units, so a pixel is 2 / 250 = 0.008. Widths match because p.x is
  // stretched by the aspect of 1.6: 3.2 / 400 is 0.008 too.
  const float pixel = 2.0f / static_cast<float>(height);
  raster.Shade([&](const float u, const float v) {
    const float haze = noise.Fbm2(u * 2.0f, v * 2.0f, 4);
    const Rgb deep = Rgb::Mix(Rgb::Hex(0x05060f), Rgb::Hex(0x1a1440), SmoothStep(0.35f, 0.8f, haze));
    // The factors 200 and 125 turn u and v into the page's 400 by 250 pixel grid, so a star is a
    // single pixel. About 0.8 percent of pixels pass the limit below, with an added brightness of
    // up to 0.8.
    const float star = noise.Hash(static_cast<int32_t>((u + 1.0f) * 200.0f), static_cast<int32_t>((v + 1.0f) * 125.0f), 3);
    const float twinkle = star > 0.992f ? (star - 0.992f) * 100.0f : 0.0f;
    const Rgba sky = Rgba::Paint(deep.r + twinkle, deep.g + twinkle, deep.b + twinkle, 1.0f);
    const sf::Vec2 p{u * aspect, v};
    Rgba px = sky;
    for (const Stroke &s : strokes) {
      // Must stay in step with what StrokeAt draws: a mark that extends beyond its Reach is cut
      // off in a circle.
      if (sf::Vec2::Distance(p, s.a) > Reach(s)) {
        continue;
      }
      const Rgba top = StrokeAt(s, p, pixel, noise);
      // Strokes are laid over what is already there, so a later one in the list covers an earlier
      // one.
      px = top + px * (1.0f - top.a);
    }
    return px;
  });
  return raster.ToPicture({1.0f, 1.0f});
}

// These helpers put their arguments into the a and b slots that StrokeAt reads for the mark.
// Probes, belts, holes and turrets have no helper and are written out in full in the tables below.
Stroke Planet(const sf::Vec2 at, const float radius, const Rgb color) { return {Mark::Planet, at, {radius, 0.0f}, color}; }
Stroke Ring(const sf::Vec2 at, const float radius, const Rgb color) { return {Mark::Ring, at, {radius, 0.0f}, color}; }
Stroke Ship(const sf::Vec2 at, const float size, const float degrees, const Rgb color = Player) {
  return {Mark::Ship, at, {size, degrees}, color};
}
Stroke Dashes(const sf::Vec2 from, const sf::Vec2 to, const Rgb color = Guide) { return {Mark::Dashes, from, to, color}; }
Stroke Arrow(const sf::Vec2 from, const sf::Vec2 to, const Rgb color = Guide) { return {Mark::Arrow, from, to, color}; }

// The pages of the five chapters, in the order the tutorial shows them.
std::vector<std::vector<std::vector<Stroke>>> Chapters() {
  const Rgb home = Player;
  const Rgb hazard = Rgb::Hex(0xff7060);
  // Shared by a page on hazards and one on supply routes, so moving or resizing it changes both.
  const Stroke belt{Mark::Belt, {0.0f, 0.0f}, {0.3f, 0.75f}, Rgb::Hex(0xa08a70)};
  // The outer list is indexed by chapter, the next by page, and the innermost holds the strokes in
  // painting order. Position is the only key, so inserting a page shifts the names and seeds of
  // those after it in its chapter.
  return {
      // 0: the basics, shipping and hazards.
      {{Planet({0.0f, 0.0f}, 0.45f, home), Ring({0.0f, 0.0f}, 0.7f, Player)},
       {Planet({-0.9f, -0.3f}, 0.3f, home), {Mark::Probe, {0.3f, 0.25f}, {0.1f, 0.0f}, Guide},
        Dashes({-0.65f, -0.15f}, {1.5f, 0.75f}), Planet({0.9f, -0.45f}, 0.18f, Neutral)},
       {Planet({-0.85f, 0.0f}, 0.3f, home), Planet({0.85f, 0.1f}, 0.25f, Neutral), Arrow({-0.45f, 0.05f}, {0.5f, 0.1f})},
       {Planet({-0.75f, 0.0f}, 0.3f, Rgb::Hex(0xb08a60)), Arrow({-0.3f, 0.0f}, {0.3f, 0.0f}, Green),
        Planet({0.75f, 0.0f}, 0.3f, Green)},
       {Planet({-0.95f, -0.2f}, 0.28f, home), Planet({0.95f, 0.2f}, 0.28f, home),
        Dashes({-0.65f, -0.12f}, {0.65f, 0.12f}, Rgb::Hex(0xffffff)), {Mark::Probe, {0.0f, 0.0f}, {0.08f, 0.0f}, Rgb::Hex(0xffffff)}},
       {Planet({-1.0f, 0.0f}, 0.25f, home), belt, Dashes({-0.7f, 0.0f}, {-0.35f, 0.0f}, hazard),
        Arrow({-0.7f, 0.2f}, {1.1f, 0.85f}, Green), {Mark::Probe, {1.1f, 0.0f}, {0.08f, 0.0f}, hazard}},
       {{Mark::Hole, {0.2f, 0.0f}, {0.2f, 0.0f}, Rgb::Hex(0xb080ff)}, Ring({0.2f, 0.0f}, 0.6f, hazard),
        Ship({-1.0f, -0.5f}, 0.12f, 20.0f), Arrow({-0.85f, -0.55f}, {1.2f, -0.75f}, Green)},
       {Planet({-0.6f, 0.0f}, 0.28f, home), Arrow({0.1f, 0.0f}, {0.9f, 0.0f}, Player), Ring({0.5f, 0.0f}, 0.55f, Guide)}},
      // 1: military base, warships and conquest.
      {{Planet({0.0f, -0.1f}, 0.35f, home), {Mark::Turret, {0.0f, 0.38f}, {0.09f, 0.0f}, Player}, Ring({0.0f, -0.1f}, 0.75f, Player)},
       {Planet({-0.9f, 0.0f}, 0.3f, home), Ship({-0.25f, 0.35f}, 0.14f, 0.0f), Ship({-0.15f, -0.05f}, 0.14f, 0.0f),
        Ship({-0.3f, -0.4f}, 0.14f, 0.0f)},
       {Ship({-0.8f, 0.0f}, 0.16f, 0.0f), Dashes({-0.6f, 0.0f}, {0.55f, 0.0f}, Green), Ship({0.8f, 0.0f}, 0.16f, 180.0f, Alien),
        Arrow({-0.4f, 0.35f}, {0.6f, 0.2f}, hazard)},
       {Ship({-0.9f, 0.3f}, 0.14f, -10.0f), Ship({-0.95f, -0.25f}, 0.14f, 10.0f), Planet({0.7f, 0.0f}, 0.38f, Alien),
        Ring({0.7f, 0.0f}, 0.55f, hazard), Arrow({-0.7f, 0.0f}, {0.2f, 0.0f}, hazard)}},
      // 2: supply routes.
      {{Planet({-0.95f, 0.3f}, 0.22f, home), Planet({-0.95f, -0.45f}, 0.22f, home), Planet({0.9f, 0.0f}, 0.32f, home),
        Arrow({-0.7f, 0.25f}, {0.55f, 0.05f}, Green), Arrow({-0.7f, -0.4f}, {0.55f, -0.05f}, Green)},
       {Planet({-1.0f, 0.0f}, 0.28f, home), Planet({1.0f, 0.0f}, 0.28f, home), belt,
        Dashes({-0.7f, 0.0f}, {-0.35f, 0.0f}, Green), Dashes({0.35f, 0.0f}, {0.7f, 0.0f}, hazard)}},
      // 3: bombers, support ships, the warp station and the military base upgrade.
      {{Ship({-0.7f, 0.1f}, 0.2f, 0.0f), Planet({0.8f, 0.0f}, 0.35f, Alien), Arrow({-0.45f, 0.1f}, {0.4f, 0.05f}, hazard)},
       {Ship({0.0f, 0.0f}, 0.2f, 90.0f, Green), Ring({0.0f, 0.0f}, 0.6f, Rgb::Hex(0xffffff)), Ship({-0.35f, 0.3f}, 0.12f, 30.0f),
        Ship({0.4f, -0.25f}, 0.12f, 200.0f)},
       {Planet({-0.9f, 0.0f}, 0.28f, home), Ring({-0.9f, 0.0f}, 0.4f, Rgb::Hex(0x7fe0ff)), Ring({0.9f, 0.1f}, 0.18f, Rgb::Hex(0x7fe0ff)),
        Ring({0.9f, 0.1f}, 0.08f, Rgb::Hex(0x7fe0ff)), Dashes({-0.5f, 0.03f}, {0.7f, 0.1f}, Rgb::Hex(0x7fe0ff))},
       {Planet({-0.4f, -0.1f}, 0.35f, home), {Mark::Turret, {-0.4f, 0.38f}, {0.12f, 0.0f}, Green}, Ring({-0.4f, -0.1f}, 0.8f, Green),
        Arrow({0.5f, -0.1f}, {1.2f, 0.3f}, hazard), Ship({1.3f, 0.35f}, 0.12f, 200.0f, Alien)}},
      // 4: defence stations.
      {{Planet({-0.8f, 0.0f}, 0.3f, home), {Mark::Turret, {0.35f, 0.1f}, {0.14f, 0.0f}, Player}, Ring({0.35f, 0.1f}, 0.5f, Player),
        Ship({1.1f, 0.3f}, 0.12f, 200.0f, Alien)},
       {{Mark::Turret, {0.0f, 0.0f}, {0.14f, 0.0f}, Player}, Ring({0.0f, 0.0f}, 0.45f, Green), Planet({-1.1f, 0.3f}, 0.25f, home),
        {Mark::Belt, {1.15f, -0.2f}, {0.2f, 0.5f}, Rgb::Hex(0xa08a70)}}},
  };
}
} // namespace

// The index sets the name as well as the seeds, colours and arm count. It should not be negative:
// -2 would give 2 + -2 % 3 = 0 arms.
void AddMenuCardPicture(PictureList &out, const int imageIndex) {
  out.emplace_back(PictureNames::MenuGalaxy(imageIndex), MakeGalaxyCard(imageIndex));
}

void AddMenuPictures(PictureList &out) {
  // The position here is the number passed to MenuIndicator, so the order matters. If
  // MenuIndicatorCount grows without a new entry, the remaining places hold no function for
  // MakeIndicator to call.
  const Shape indicators[PictureNames::MenuIndicatorCount] = {MilitaryBaseShape, SupplyRouteShape, BomberShape,
                                                              SupportShipShape,  WarpStationShape, DefenseStationShape};
  for (int i = 0; i < PictureNames::MenuIndicatorCount; ++i) {
    out.emplace_back(PictureNames::MenuIndicator(i, true), MakeIndicator(indicators[i], true));
    out.emplace_back(PictureNames::MenuIndicator(i, false), MakeIndicator(indicators[i], false));
  }
  out.emplace_back(PictureNames::MenuCleared, MakeClearedSeal());
  out.emplace_back(PictureNames::IconInfo, MakeWhiteIcon(InfoShape));
  out.emplace_back(PictureNames::IconArrowLeft, MakeWhiteIcon(ArrowLeftShape));
  out.emplace_back(PictureNames::IconArrowRight, MakeWhiteIcon(ArrowRightShape));
}

// Builds the whole table of strokes on each call but paints only the chapter asked for. A chapter
// outside the table adds nothing to the list.
void AddTutorialPictures(PictureList &out, const int chapter) {
  const auto chapters = Chapters();
  if (chapter < 0 || chapter >= static_cast<int>(chapters.size())) {
    return;
  }
  // The layout lists the pages by the counts in PictureNames; a page drawn here but not counted
  // there would never be shown.
  const auto &pages = chapters[static_cast<size_t>(chapter)];
  for (size_t page = 0; page < pages.size(); ++page) {
    // Sixteen seeds are set aside for each chapter, so chapter 1, page 2 gets 16 + 2 = 18. With
    // more than 16 pages, a chapter would repeat star fields of the next.
    out.emplace_back(PictureNames::TutorialPage(chapter, static_cast<int>(page)),
                     MakePage(pages[page], static_cast<uint32_t>(chapter * 16) + static_cast<uint32_t>(page)));
  }
}
