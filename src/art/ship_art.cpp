// Crisp warship silhouettes per type, in the player's blue-violet and the alien's gold, with
// their engine animations; the space probe, the cargo carrier, the defence station and the
// level badges.
#include <cmath>
#include <functional>
#include <utility>

#include "art/art_parts.h"
#include "art/level_badge.h"
#include "art/noise.h"
#include "art/raster.h"
#include "art/shapes.h"
#include "world/picture_names.h"

namespace {
// Paints ships and stations from signed distances, with u pointing to the nose and v across the
// hull. For a warship, DesignOf supplies the hull field, nozzles and cockpit, PaintHull renders
// the hull once, and ShipFrame layers flames, hull and lights for each animation frame. The probe,
// cargo carrier, defence station and level badge each combine their distances in a single shading
// pass, the probe adding a beacon on one frame. AddShipPictures runs them all and appends the
// results under the names the animations use.
constexpr float Pi = 3.14159265f;
// Shared by the hull raster and the frame raster, because Composite needs both to have the same
// size.
constexpr int ShipPixels = 128;

// hullDark and hullLight are the two ends of the shading ramp. The accent colours the spine stripe
// and the halo, and the engine colour is mixed towards white where the flame is hottest.
struct SideColors {
  Rgb hullDark;
  Rgb hullLight;
  Rgb accent;
  Rgb engine;
  Rgb glass;
};

// Any owner other than the player gets the gold set.
SideColors ColorsOf(const Owner owner) {
  if (owner == Owner::Player) {
    return {Rgb::Hex(0x2a2860), Rgb::Hex(0xc4c2f0), Rgb::Hex(0x6f5cff), Rgb{0.45f, 0.6f, 1.0f}, Rgb::Hex(0x9ff0ff)};
  }
  return {Rgb::Hex(0x4a3410), Rgb::Hex(0xf2dc9a), Rgb::Hex(0xffb21e), Rgb{1.0f, 0.55f, 0.15f}, Rgb::Hex(0xff7a4a)};
}

using Field = std::function<float(sf::Vec2)>;

struct Design {
  // Distance to the outline in centred units, negative inside. It must be symmetric in v, because
  // the navigation lights search only the upper half and mirror what they find.
  Field hull;
  std::vector<sf::Vec2> engines; // nozzle centres
  // Sets the flame's width and the size of the round glow at the nozzle, and how far ahead of the
  // nozzle the flame begins.
  float engineSize = 0.08f;
  sf::Vec2 cockpit{0.35f, 0.0f};
  // Half the canopy's length; its half width is 0.6 of this, so 0.08 gives a canopy reaching 0.08
  // along and 0.048 across.
  float cockpitSize = 0.08f;
};

Field Polygon(std::vector<sf::Vec2> upperHalf) {
  // The points are captured by value since the returned field outlives this call. Callers list
  // only the upper outline, from nose to tail, starting and ending on the axis.
  auto points = Mirrored(upperHalf);
  return [points](const sf::Vec2 p) { return SdPolygon(points, p); };
}

Field Union(Field a, Field b) {
  // Each union owns copies of its two fields, so writing hull = Union(hull, ...) wraps the earlier
  // hull instead of referring to itself.
  return [a = std::move(a), b = std::move(b)](const sf::Vec2 p) { return std::min(a(p), b(p)); };
}

Design DesignOf(const WarshipType type) {
  switch (type) {
  case WarshipType::AssaultShip:
    return {Polygon({{0.88f, 0.0f}, {0.45f, 0.09f}, {0.12f, 0.13f}, {0.3f, 0.5f}, {0.12f, 0.56f},
                     {-0.28f, 0.2f}, {-0.62f, 0.24f}, {-0.7f, 0.0f}}),
            {{-0.68f, 0.12f}, {-0.68f, -0.12f}}, 0.07f, {0.42f, 0.0f}, 0.07f};
  case WarshipType::Destroyer: {
    Field hull = Polygon({{0.95f, 0.0f}, {0.62f, 0.1f}, {0.3f, 0.16f}, {0.02f, 0.3f}, {-0.42f, 0.32f},
                          {-0.52f, 0.46f}, {-0.8f, 0.46f}, {-0.74f, 0.16f}, {-0.84f, 0.0f}});
    // Taking the absolute value of y folds the plane, so a single circle yields a bulge on both
    // sides.
    hull = Union(hull, [](const sf::Vec2 p) { return SdCircle({p.x, std::abs(p.y)}, {-0.15f, 0.3f}, 0.12f); });
    return {hull, {{-0.8f, 0.3f}, {-0.8f, -0.3f}, {-0.84f, 0.0f}}, 0.08f, {0.45f, 0.0f}, 0.07f};
  }
  case WarshipType::Bomber:
    return {Polygon({{0.62f, 0.0f}, {0.38f, 0.16f}, {-0.18f, 0.8f}, {-0.46f, 0.82f}, {-0.4f, 0.34f},
                     {-0.66f, 0.28f}, {-0.6f, 0.0f}}),
            {{-0.64f, 0.16f}, {-0.64f, -0.16f}, {-0.44f, 0.62f}, {-0.44f, -0.62f}}, 0.07f, {0.3f, 0.0f}, 0.09f};
  case WarshipType::SupportShip: {
    Field hull = [](const sf::Vec2 p) { return SdCircle(p, {0.0f, 0.0f}, 0.36f); };
    // The same fold gives two side pods; subtracting 0.04 grows the box and rounds its corners.
    hull = Union(hull, [](const sf::Vec2 p) { return SdBox({p.x, std::abs(p.y)}, {-0.12f, 0.52f}, {0.36f, 0.1f}) - 0.04f; });
    hull = Union(hull, Polygon({{0.72f, 0.0f}, {0.3f, 0.18f}, {0.2f, 0.0f}}));
    return {hull, {{-0.5f, 0.52f}, {-0.5f, -0.52f}, {-0.38f, 0.0f}}, 0.08f, {0.18f, 0.0f}, 0.12f};
  }
  case WarshipType::Fighter:
  // A type without a case of its own is drawn as a fighter.
  default:
    return {Polygon({{0.78f, 0.0f}, {0.22f, 0.12f}, {-0.12f, 0.52f}, {-0.36f, 0.58f}, {-0.3f, 0.2f},
                     {-0.56f, 0.16f}, {-0.6f, 0.0f}}),
            {{-0.58f, 0.0f}}, 0.09f, {0.28f, 0.0f}, 0.08f};
  }
}

// Flame behind each nozzle: 0 none, up to 1 full thrust; flicker varies it per frame.
void PaintEngines(Raster &raster, const Design &design, const SideColors &colors, const float thrust,
                  const float flicker, const bool lightsOn) {
  for (const sf::Vec2 nozzle : design.engines) {
    // At full thrust a flicker of 0.2 gives 0.5 * 0.91 = 0.455 and a flicker of 1 gives 0.575.
    // With both at zero a short flame of 0.153 remains.
    const float length = (0.18f + 0.32f * thrust) * (0.85f + 0.3f * flicker);
    const float width = design.engineSize;
    // The region is centred half a flame length behind the nozzle, as the flame trails towards
    // negative u. The margin of two widths leaves room for the sideways falloff.
    raster.ShadeAround(nozzle.x - length * 0.5f, nozzle.y, length + width * 2.0f, [&](const float u, const float v) {
      const float along = nozzle.x - u;
      const float across = (v - nozzle.y) / width;
      const float core = std::exp(-across * across * 3.0f);
      float light = 0.0f;
      // Starts the flame one width ahead of the nozzle, where the hull composited later covers it,
      // so no gap shows between hull and flame.
      if (along > -width) {
        light = core * std::exp(-std::max(0.0f, along) / std::max(0.02f, length * 0.45f)) * (0.35f + thrust);
      }
      const float glow = std::exp(-((u - nozzle.x) * (u - nozzle.x) + (v - nozzle.y) * (v - nozzle.y)) / (width * width * 0.6f));
      // Whitens the core with thrust: at the nozzle an idle light of 0.35 gives 0.02, almost pure
      // engine colour, while full thrust gives 1.35 and clamps to white.
      const float hot = Clamp01(light * 1.2f - 0.4f);
      const Rgb color = Rgb::Mix(colors.engine, Rgb{1.0f, 1.0f, 1.0f}, hot);
      return Rgba::Light(color.r, color.g, color.b, light + glow * (lightsOn ? 0.9f : 0.6f));
    });
  }
}

Raster PaintHull(const Design &design, const SideColors &colors) {
  Raster raster(ShipPixels, ShipPixels);
  const float pixel = raster.PixelU();
  const float e = pixel * 0.75f;
  raster.Shade([&](const float u, const float v) {
    const sf::Vec2 p{u, v};
    const float d = design.hull(p);
    // By this distance the halo has dropped below 0.002, so leaving early loses nothing visible
    // and skips the costlier work below.
    if (d > 0.2f) {
      return Rgba{};
    }
    // A faint halo of the side's colour keeps the silhouette readable on dark space.
    const Rgba halo = Rgba::Light(colors.accent.r, colors.accent.g, colors.accent.b, 0.5f * std::exp(-std::max(0.0f, d) / 0.035f));
    const float cover = Coverage(d / pixel);
    if (cover <= 0.0f) {
      return halo;
    }
    // Central differences of the field give the outward direction of the nearest edge, as the
    // distance grows outward. That takes four more hull evaluations, which is why they come after
    // the coverage test.
    const float gx = design.hull({u + e, v}) - design.hull({u - e, v});
    const float gy = design.hull({u, v + e}) - design.hull({u, v - e});
    // The floor prevents a division by zero where the differences cancel, as they can at the
    // centre of a symmetric shape.
    const float glen = std::max(1e-6f, std::sqrt(gx * gx + gy * gy));
    // Bevel: near the edge the surface leans outward and catches the light from the upper left.
    const float bevel = Clamp01(1.0f + d / 0.07f);
    const float facing = (-gx * -0.6f + -gy * -0.8f) / glen;
    // Rises from 0 at the edge to 1 at 0.25 inside, so the middle of the hull is brighter and
    // carries the panel lines.
    const float depth = Clamp01(-d / 0.25f);
    float light = 0.5f + 0.35f * depth - bevel * 0.45f * facing;
    light += 0.15f * (v > 0.0f ? 1.0f : -0.3f) * (1.0f - depth);
    Rgb color = Rgb::Mix(colors.hullDark, colors.hullLight, Clamp01(light));
    // Accent stripes along the spine and across the wings.
    const float spine = SmoothStep(0.035f, 0.02f, std::abs(v)) * SmoothStep(0.0f, 0.06f, -d);
    // Dark seams repeat every 0.22 along the hull, mirrored about u = 0: the inner term is zero at
    // 0.06, 0.28, 0.5 and so on. They darken by at most 40 percent and fade out towards the edge
    // through depth.
    const float panel = SmoothStep(0.012f, 0.0f, std::abs(std::fmod(std::abs(u) + 0.05f, 0.22f) - 0.11f)) * depth * 0.4f;
    color = Rgb::Mix(color, colors.accent, Clamp01(spine * 0.9f));
    color = color * (1.0f - panel);
    // The rim catches a bright line on its lit side.
    const float rim = SmoothStep(-0.03f, 0.0f, d) * Clamp01(-facing);
    color = Rgb::Mix(color, colors.hullLight * 1.2f, rim * 0.7f);
    // Canopy.
    const float glassD = SdCircle({(u - design.cockpit.x) * 0.6f, v - design.cockpit.y}, {0.0f, 0.0f}, design.cockpitSize * 0.6f);
    const float glass = Coverage(glassD / pixel);
    const float glint = std::exp(-((u - design.cockpit.x - 0.02f) * (u - design.cockpit.x - 0.02f) + (v - 0.02f) * (v - 0.02f)) / 0.0008f);
    color = Rgb::Mix(color, colors.glass * (0.6f + glint), glass);
    // The halo is weighted by the uncovered part, so it fills the soft edge without brightening
    // the hull itself.
    return Rgba::Paint(color.r, color.g, color.b, cover) + halo * (1.0f - cover);
  });
  return raster;
}

void PaintNavigationLights(Raster &raster, const Design &design, const bool on) {
  if (!on) {
    return;
  }
  // The widest points of the hull carry a red and a green light.
  sf::Vec2 tip{0.0f, 0.0f};
  // Scans each column from the top down and stops at the first point at least 0.02 inside, since
  // lower points in that column cannot be farther out. The strict comparison keeps the rearmost
  // column on a tie. If nothing is found, tip stays at the centre.
  for (float x = -0.9f; x < 0.9f; x += 0.02f) {
    for (float y = 0.95f; y > 0.0f; y -= 0.02f) {
      if (design.hull({x, y}) < -0.02f) {
        if (y > tip.y) {
          tip = {x, y};
        }
        break;
      }
    }
  }
  for (const float side : {1.0f, -1.0f}) {
    const Rgb color = side > 0.0f ? Rgb{1.0f, 0.3f, 0.3f} : Rgb{0.3f, 1.0f, 0.5f};
    const sf::Vec2 c{tip.x, tip.y * side};
    // At 0.1 from the light its falloff is about exp(-16), so the small region shows no visible
    // cut.
    raster.ShadeAround(c.x, c.y, 0.1f, [&](const float u, const float v) {
      const float d2 = (u - c.x) * (u - c.x) + (v - c.y) * (v - c.y);
      return Rgba::Light(color.r, color.g, color.b, std::exp(-d2 / 0.0006f) * 1.2f);
    });
  }
}

// The order matters: flames go down first so that the hull hides their roots, and the lights go on
// last so that the hull does not cover them. The hull is only read, so one raster serves all
// frames of a ship.
sf::Picture ShipFrame(const Design &design, const Raster &hull, const SideColors &colors, const float thrust,
                      const float flicker, const bool lightsOn) {
  Raster raster(ShipPixels, ShipPixels);
  PaintEngines(raster, design, colors, thrust, flicker, lightsOn);
  raster.Composite(hull);
  PaintNavigationLights(raster, design, lightsOn);
  return raster.ToPicture({1.0f, 1.0f});
}

void AddWarships(PictureList &out) {
  for (const Owner owner : {Owner::Player, Owner::Alien}) {
    const SideColors colors = ColorsOf(owner);
    // Starts at 1, so the enum value 0 gets no pictures.
    for (int t = 1; t < WarshipTypeCount; ++t) {
      const auto type = static_cast<WarshipType>(t);
      const Design design = DesignOf(type);
      // Painted once per type and owner, then reused for the nine frames below.
      const Raster hull = PaintHull(design, colors);
      const std::string base = PictureNames::Warship(type, owner);
      out.emplace_back(base, ShipFrame(design, hull, colors, 0.0f, 0.0f, true));
      // Differs from the base picture only in its lights, which gives the idle blink.
      out.emplace_back(base + "/idle/1", ShipFrame(design, hull, colors, 0.0f, 0.0f, false));
      for (int i = 0; i < 3; ++i) {
        // Thrust climbs through 0.3, 0.6 and 0.9 towards the full 1.0 of the move frames, with the
        // lights off in the middle frame.
        out.emplace_back(base + "/launch/" + std::to_string(i),
                         ShipFrame(design, hull, colors, 0.3f * static_cast<float>(i + 1), 0.5f, i % 2 == 0));
      }
      static const float flickers[] = {0.2f, 0.9f, 0.5f, 1.0f};
      for (int i = 0; i < 4; ++i) {
        out.emplace_back(base + "/move/" + std::to_string(i), ShipFrame(design, hull, colors, 1.0f, flickers[i], i < 2));
      }
    }
  }
}

// Neutral colours, so the alien tint turns it gold.
sf::Picture MakeProbe(const int frame) {
  Raster raster(96, 96);
  const float pixel = raster.PixelU();
  // Over frames 0 to 3 the sine is 0, 1, 0 and -1, so the panels' half width goes 0.1, 0.18, 0.1
  // and 0.02 and they seem to turn.
  const float panelTilt = 0.08f * std::sin(static_cast<float>(frame) * Pi * 0.5f);
  raster.Shade([&](const float u, const float v) {
    const float body = SdCircle({u, v}, {0.0f, 0.0f}, 0.16f);
    const float panels = SdBox({u, std::abs(v)}, {-0.02f, 0.42f}, {0.1f + panelTilt, 0.2f}) - 0.01f;
    const float strut = SdBox({u, v}, {-0.02f, 0.0f}, {0.02f, 0.26f});
    const float dish = SdCircle({u, v}, {0.24f, 0.0f}, 0.08f);
    const float shape = std::min(std::min(body, panels), std::min(strut, dish));
    const Rgba halo = Rgba::Light(0.6f, 0.7f, 1.0f, 0.35f * std::exp(-std::max(0.0f, shape) / 0.05f));
    const float cover = Coverage(shape / pixel);
    if (cover <= 0.0f) {
      return halo;
    }
    Rgb color{0.85f, 0.87f, 0.92f};
    if (panels <= 0.0f && body > 0.0f) {
      // Cell lines repeat every 0.05 units in both directions, and the first 15 percent of each
      // step is darkened.
      const float grid = (std::fmod(std::abs(v) * 20.0f, 1.0f) < 0.15f || std::fmod(std::abs(u + 1.0f) * 20.0f, 1.0f) < 0.15f) ? 0.7f : 1.0f;
      color = Rgb{0.35f, 0.45f, 0.75f} * grid;
    } else if (dish <= 0.0f && body > 0.0f) {
      color = Rgb{0.95f, 0.95f, 1.0f};
    }
    const float lit = 0.7f + 0.3f * Clamp01(v * 2.0f - u);
    color = color * lit;
    return Rgba::Paint(color.r, color.g, color.b, cover) + halo * (1.0f - cover);
  });
  // The beacon blinks once per loop.
  if (frame == 0) {
    raster.ShadeAround(0.0f, 0.0f, 0.3f, [](const float u, const float v) {
      return Rgba::Light(0.8f, 0.95f, 1.0f, std::exp(-(u * u + v * v) / 0.004f) * 1.5f);
    });
  }
  return raster.ToPicture({1.0f, 1.0f});
}

sf::Picture MakeCargo() {
  Raster raster(96, 96);
  const float pixel = raster.PixelU();
  raster.Shade([&](const float u, const float v) {
    const float hull = SdBox({u, v}, {0.0f, 0.0f}, {0.6f, 0.16f}) - 0.05f;
    const float bridge = SdCircle({u, v}, {0.62f, 0.0f}, 0.18f);
    const float pods = SdBox({u, std::abs(v)}, {-0.05f, 0.3f}, {0.46f, 0.12f}) - 0.03f;
    const float shape = std::min(std::min(hull, bridge), pods);
    // The larger factor on v squeezes the glow sideways, leaving it stretched along the flight
    // direction.
    const float engine = std::exp(-((u + 0.72f) * (u + 0.72f) * 8.0f + v * v * 30.0f)) * 0.9f;
    const Rgba glow = Rgba::Light(1.0f, 0.75f, 0.4f, engine) + Rgba::Light(1.0f, 0.85f, 0.6f, 0.25f * std::exp(-std::max(0.0f, shape) / 0.05f));
    const float cover = Coverage(shape / pixel);
    if (cover <= 0.0f) {
      return glow;
    }
    Rgb color{0.78f, 0.8f, 0.84f};
    if (pods <= 0.0f && hull > 0.0f) {
      // Containers in alternating warm colours.
      const int slot = static_cast<int>(std::floor((u + 0.5f) / 0.2f));
      // The pods begin at u = -0.54, where slot is -1. Its remainder is -1, not 1, so the test
      // compares with 0 and still alternates there.
      color = slot % 2 == 0 ? Rgb{0.95f, 0.6f, 0.25f} : Rgb{0.9f, 0.8f, 0.35f};
      // Adding 10, a whole number of 0.2 steps, keeps the argument positive. Otherwise fmod would
      // be negative left of u = -0.5 and the whole pod end would be darkened as a seam.
      if (std::fmod(u + 0.5f + 10.0f, 0.2f) < 0.025f) {
        color = color * 0.5f;
      }
    }
    if (bridge <= 0.0f && hull > 0.0f) {
      color = Rgb{0.7f, 0.9f, 1.0f};
    }
    const float lit = 0.65f + 0.35f * Clamp01(v * 2.5f + 0.5f);
    color = color * lit;
    return Rgba::Paint(color.r, color.g, color.b, cover) + glow * (1.0f - cover);
  });
  return raster.ToPicture({1.0f, 1.0f});
}

// A ring of armour with four turrets around the ship it protects; four-fold symmetric, so
// turning it a quarter over the loop is seamless.
sf::Picture MakeDefenseStation(const float turn) {
  Raster raster(160, 160);
  const float pixel = raster.PixelU();
  raster.Shade([&](const float u, const float v) {
    // Turning the sample point backwards turns the station forwards. The ring needs only r, which
    // rotation does not change.
    const sf::Vec2 p = Rotated({u, v}, -turn);
    const float r = std::sqrt(u * u + v * v);
    const float ring = std::abs(r - 0.72f) - 0.05f;
    float turrets = 10.0f;
    for (int i = 0; i < 4; ++i) {
      const sf::Vec2 c = Rotated({0.72f, 0.0f}, static_cast<float>(i) * Pi * 0.5f);
      turrets = std::min(turrets, SdBox(p, c, {0.1f, 0.1f}) - 0.03f);
    }
    const float spokes = std::min(SdBox(p, {0.0f, 0.0f}, {0.9f, 0.015f}), SdBox(p, {0.0f, 0.0f}, {0.015f, 0.9f}));
    // Cuts the crossed bars away inside radius 0.5, leaving the middle open for the ship.
    const float outerOnly = std::max(spokes, 0.5f - r);
    const float shape = std::min(std::min(ring, turrets), outerOnly);
    const Rgba halo = Rgba::Light(0.55f, 0.5f, 1.0f, 0.45f * std::exp(-std::max(0.0f, shape) / 0.04f));
    const float cover = Coverage(shape / pixel);
    if (cover <= 0.0f) {
      return halo;
    }
    // Uses the unrotated u and v, so the light stays fixed while the station turns.
    const float lit = 0.6f + 0.4f * Clamp01((v - u) * 0.8f + 0.5f);
    Rgb color = Rgb{0.55f, 0.58f, 0.7f} * lit;
    if (turrets <= 0.0f) {
      color = Rgb::Mix(Rgb{0.35f, 0.32f, 0.7f}, Rgb{0.8f, 0.8f, 1.0f}, lit - 0.5f);
    }
    // Comes after the turret colour, so the thin bright line runs unbroken across the turrets.
    if (ring <= 0.0f && std::abs(r - 0.72f) < 0.012f) {
      color = Rgb{0.6f, 0.9f, 1.0f};
    }
    return Rgba::Paint(color.r, color.g, color.b, cover) + halo * (1.0f - cover);
  });
  // The larger size puts the ring at 0.72 * 0.8 = 0.576 units from the centre, outside the 0.5
  // half width of a warship picture.
  return raster.ToPicture({1.6f, 1.6f});
}

// Distance to a seven-segment digit (0 to 9) drawn in a box of the given centre and half size.
float SdDigit(const int digit, const sf::Vec2 p, const sf::Vec2 c, const sf::Vec2 half) {
  // Segments a to g: top, upper right, lower right, bottom, lower left, upper left, middle.
  static constexpr unsigned char Lit[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66, 0x6d, 0x7d, 0x07, 0x7f, 0x6f};
  const sf::Vec2 tl{c.x - half.x, c.y + half.y};
  const sf::Vec2 tr{c.x + half.x, c.y + half.y};
  const sf::Vec2 ml{c.x - half.x, c.y};
  const sf::Vec2 mr{c.x + half.x, c.y};
  const sf::Vec2 bl{c.x - half.x, c.y - half.y};
  const sf::Vec2 br{c.x + half.x, c.y - half.y};
  // The order must match the bits in Lit, as bit i switches on segments[i].
  const std::pair<sf::Vec2, sf::Vec2> segments[7] = {{tl, tr}, {tr, mr}, {mr, br}, {bl, br}, {ml, bl}, {tl, ml}, {ml, mr}};
  float d = 1e9f;
  for (int i = 0; i < 7; ++i) {
    // Only the last decimal digit is drawn, so 12 would show as 2. The digit must not be negative,
    // or the index would be too.
    if ((Lit[digit % 10] >> i) & 1) {
      d = std::min(d, SdSegment(p, segments[i].first, segments[i].second));
    }
  }
  // This is the distance to the segments' centre lines; the caller subtracts the stroke to give
  // them thickness.
  return d;
}

// The level as a digit filling a tall dark shield, at least 2.5 mm high on a phone at the map's
// usual zoom.
sf::Picture MakeLevelBadge(const int level) {
  Raster raster(96, 96);
  const float pixel = raster.PixelU();
  using D = LevelBadgeDigit;
  raster.Shade([&](const float u, const float v) {
    const float plate = SdBox({u, v}, {0.0f, 0.06f}, {0.46f, 0.74f}) - 0.18f;
    // The triangle is as wide as the grown plate, 0.46 + 0.18 = 0.64, and starts inside it, so the
    // sides run on into the tip at -0.99.
    const float point = SdPolygon({{-0.64f, -0.5f}, {0.64f, -0.5f}, {0.0f, -0.99f}}, {u, v});
    const float outline = std::min(plate, point);
    const float cover = Coverage(outline / pixel);
    const Rgba halo = Rgba::Light(1.0f, 0.8f, 0.3f, 0.3f * std::exp(-std::max(0.0f, outline) / 0.06f));
    if (cover <= 0.0f) {
      return halo;
    }
    Rgb color = Rgb::Hex(0x1a1838);
    // Makes the outermost 0.07 of the shield a gold border; the digit is mixed in afterwards and
    // lies on top.
    if (outline > -0.07f) {
      color = Rgb::Hex(0xf0c050);
    }
    const float digit = SdDigit(level, {u, v}, {0.0f, D::CentreV}, {D::HalfWidth, D::HalfHeight}) - D::Stroke;
    color = Rgb::Mix(color, Rgb::Hex(0xfff0b8), Coverage(digit / pixel));
    return Rgba::Paint(color.r, color.g, color.b, cover) + halo * (1.0f - cover);
  });
  return raster.ToPicture({D::PictureUnits, D::PictureUnits});
}
} // namespace

void AddShipPictures(PictureList &out) {
  AddWarships(out);
  // Four frames match the probe's quarter-turn steps, which complete one panel cycle with one
  // blink at frame 0.
  for (int i = 0; i < 4; ++i) {
    out.emplace_back(FrameNames::Frame("probe", i), MakeProbe(i));
  }
  out.emplace_back(PictureNames::Cargo, MakeCargo());
  constexpr int stationFrames = 8;
  for (int i = 0; i < stationFrames; ++i) {
    // Steps of 90 / 8 = 11.25 degrees end at 78.75. The next step would equal frame 0 by symmetry,
    // so the loop closes without a repeated frame.
    out.emplace_back(FrameNames::Frame("station/defense", i),
                     MakeDefenseStation(Pi * 0.5f * static_cast<float>(i) / stationFrames));
  }
  for (int level = 1; level <= PictureNames::MaxLevel; ++level) {
    out.emplace_back(PictureNames::LevelBadge(level), MakeLevelBadge(level));
  }
}
