// Map markers: health bars for every value, attack-ready and providing badges, the selection
// ring, the move target, warp pictures, minimap icons and the sight-mask circle.
#include <cmath>

#include "art/art_parts.h"
#include "art/raster.h"
#include "art/shapes.h"
#include "world/picture_names.h"

namespace {
// Computes each marker from formulas and appends it to the caller's list under a name from
// PictureNames. AddMarkerPictures is the way in; each maker above it fills a Raster of its own,
// and they share no changing state. Apart from the health bar and the warp portal, a maker builds
// a signed distance for the point (u, v), negative inside the shape, and divides it by the pixel
// size so that Coverage can turn it into a smooth edge. Where those makers add a glow, it is
// scaled by 1 - cover, so it does not brighten the solid shape.
constexpr float Pi = 3.14159265f;

// Two blends that meet in yellow at 50, so the colour does not jump there. Health 75 gives (0.75 -
// 0.5) * 2 = 0.5, halfway from yellow to green; health 25 gives 0.25 * 2 = 0.5, halfway from red
// to yellow.
Rgb HealthColor(const int health) {
  const float t = static_cast<float>(health) / 100.0f;
  if (t > 0.5f) {
    return Rgb::Mix(Rgb{1.0f, 0.85f, 0.2f}, Rgb{0.3f, 0.95f, 0.45f}, (t - 0.5f) * 2.0f);
  }
  return Rgb::Mix(Rgb{1.0f, 0.2f, 0.15f}, Rgb{1.0f, 0.85f, 0.2f}, t * 2.0f);
}

// A framed bar filled to the health value; 64 x 12 pixels, one unit wide.
sf::Picture MakeHealthBar(const int health) {
  constexpr int w = 64;
  constexpr int h = 12;
  Raster raster(w, h);
  const Rgb fill = HealthColor(health);
  // The fill has w - 4 = 60 columns, as the border and a dark gap take two at each end. Health 50
  // fills 30 of them, x from 2 to 31; health 1 gives 0.6, which rounds up to one visible column.
  const int filled = static_cast<int>(std::lround(static_cast<float>(health) / 100.0f * (w - 4)));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool border = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
      // Corner pixels also count as border, so this test has to come first. Skipping them leaves
      // the raster's starting value there, which rounds the frame.
      if (corner) {
        continue;
      }
      if (border) {
        raster.At(x, y) = Rgba::Paint(0.05f, 0.05f, 0.1f, 0.9f);
      } else if (x - 2 < filled && x >= 2 && y >= 2 && y < h - 2) {
        // The fill covers rows 2 to 9, and rows 7 to 9 form the brighter strip. The min below is
        // needed because 1.25 times a channel can pass 1, as the red part of the yellow does.
        const float shine = y >= h - 5 ? 1.25f : 1.0f;
        raster.At(x, y) = Rgba::Paint(std::min(1.0f, fill.r * shine), std::min(1.0f, fill.g * shine), std::min(1.0f, fill.b * shine), 1.0f);
      } else {
        raster.At(x, y) = Rgba::Paint(0.12f, 0.12f, 0.2f, 0.85f);
      }
    }
  }
  return raster.ToPicture({1.0f, static_cast<float>(h) / w});
}

// A red crosshair: this one can attack now.
sf::Picture MakeAttackReady() {
  Raster raster(64, 64);
  const float pixel = raster.PixelU();
  raster.Shade([&](const float u, const float v) {
    const float r = std::sqrt(u * u + v * v);
    const float ring = std::abs(r - 0.55f) - 0.09f;
    const float cross = std::min(SdBox({u, v}, {0.0f, 0.0f}, {0.85f, 0.07f}), SdBox({u, v}, {0.0f, 0.0f}, {0.07f, 0.85f}));
    // Positive within 0.22 of the centre, so the max below cuts that circle out of the cross. The
    // ring, from radius 0.46 to 0.64, is then joined on by min.
    const float gap = 0.22f - r;
    const float shape = std::min(ring, std::max(cross, gap));
    // The same shape grown by 0.08 gives a dark outline, which is laid behind the red by the 1 -
    // cover weight.
    const float dark = Coverage((shape - 0.08f) / pixel);
    const float cover = Coverage(shape / pixel);
    const Rgba back = Rgba::Paint(0.1f, 0.0f, 0.0f, dark * 0.8f);
    return Rgba::Paint(1.0f, 0.3f, 0.2f, cover) + back * (1.0f - cover);
  });
  return raster.ToPicture({0.7f, 0.7f});
}

// Crates with an arrow: this planet ships to another on its own.
sf::Picture MakeProvidingPlanet() {
  Raster raster(64, 64);
  const float pixel = raster.PixelU();
  raster.Shade([&](const float u, const float v) {
    const float disc = SdCircle({u, v}, {0.0f, 0.0f}, 0.85f);
    // The shaft runs from u = -0.5 to 0.2 and the head starts at 0.15, so they overlap without a
    // seam.
    const float arrow = std::min(SdBox({u, v}, {-0.15f, 0.0f}, {0.35f, 0.12f}),
                                 SdPolygon({{0.15f, 0.4f}, {0.62f, 0.0f}, {0.15f, -0.4f}}, {u, v}));
    const float cover = Coverage(disc / pixel);
    const float inner = Coverage(arrow / pixel);
    // The disc's distance is 0 at its rim, so this band takes in -0.12 to 0, which is radius 0.73
    // to 0.85. Arrow and ring only change the colour; alpha comes from the disc alone.
    const float ring = Coverage((std::abs(disc + 0.06f) - 0.06f) / pixel);
    Rgb color = Rgb::Mix(Rgb{0.1f, 0.25f, 0.2f}, Rgb{0.6f, 1.0f, 0.75f}, inner);
    color = Rgb::Mix(color, Rgb{0.6f, 1.0f, 0.75f}, ring);
    return Rgba::Paint(color.r, color.g, color.b, cover);
  });
  return raster.ToPicture({0.7f, 0.7f});
}

// A thin bright ring with four ticks around whatever is selected.
sf::Picture MakeSelection() {
  Raster raster(192, 192);
  const float pixel = raster.PixelU();
  raster.Shade([&](const float u, const float v) {
    const float r = std::sqrt(u * u + v * v);
    const float angle = std::atan2(v, u);
    const float ring = std::abs(r - 0.86f) - 0.012f;
    float ticks = 10.0f;
    for (int i = 0; i < 4; ++i) {
      // Turning the point back by 45, 135, 225 and 315 degrees lets one box on the u axis serve as
      // all four ticks, which sit on the diagonals from radius 0.79 to 0.93.
      const sf::Vec2 p = Rotated({u, v}, -static_cast<float>(i) * Pi * 0.5f - Pi * 0.25f);
      ticks = std::min(ticks, SdBox(p, {0.86f, 0.0f}, {0.07f, 0.022f}));
    }
    // A whole number of waves keeps the pattern unbroken where atan2 jumps from pi to -pi. Where
    // dashes falls below 0.3, the next line adds 0.02 to a ring only 0.012 deep, so the distance
    // stays above zero and the ring breaks up.
    const float dashes = 0.5f + 0.5f * std::cos(angle * 24.0f);
    const float shape = std::min(ring + (dashes < 0.3f ? 0.02f : 0.0f), ticks);
    const float cover = Coverage(shape / pixel);
    const float glow = std::exp(-std::max(0.0f, shape) / 0.03f) * 0.5f;
    return Rgba::Paint(0.7f, 0.95f, 1.0f, cover) + Rgba::Light(0.4f, 0.8f, 1.0f, glow * (1.0f - cover));
  });
  return raster.ToPicture({1.0f, 1.0f});
}

// The purple halo round each of the player's planets, which the game's texts call purple: a
// bright ring a little outside the planet's disc (the disc's edge lies at 0.59 of the picture's
// radius) in a glow that fades outwards.
sf::Picture MakePlayerPlanetHalo() {
  Raster raster(192, 192);
  const float pixel = raster.PixelU();
  raster.Shade([&](const float u, const float v) {
    const float r = std::sqrt(u * u + v * v);
    const float off = std::abs(r - 0.72f);
    const float cover = Coverage((off - 0.022f) / pixel) * 0.95f;
    // The glow fades slowly outwards and fast inwards. At the planet's edge off is 0.13 and the
    // glow exp(-0.13 / 0.03) * 0.6, under 0.01, so the planet is hardly tinted.
    const float glow = std::exp(-off / (r > 0.72f ? 0.08f : 0.03f)) * 0.6f;
    return Rgba::Paint(0.8f, 0.42f, 1.0f, cover) + Rgba::Light(0.72f, 0.3f, 1.0f, glow * (1.0f - cover));
  });
  // At 1.7 units for the whole picture, the planet's disc comes out 0.59 * 1.7 = 1.0 unit across.
  return raster.ToPicture({1.7f, 1.7f});
}

// Four chevrons pointing at the destination.
sf::Picture MakeMoveTarget() {
  Raster raster(96, 96);
  const float pixel = raster.PixelU();
  raster.Shade([&](const float u, const float v) {
    float shape = 10.0f;
    for (int i = 0; i < 4; ++i) {
      const sf::Vec2 p = Rotated({u, v}, -static_cast<float>(i) * Pi * 0.5f);
      // The band follows x = 0.55 - 0.8 * |y|: its tip is at 0.55, and its arms reach 0.31 where
      // the next line cuts them off at |y| = 0.3.
      const float arm = std::abs(p.x - 0.55f + std::abs(p.y) * 0.8f) - 0.05f;
      shape = std::min(shape, std::max(arm, std::abs(p.y) - 0.3f));
    }
    shape = std::min(shape, SdCircle({u, v}, {0.0f, 0.0f}, 0.08f));
    const float cover = Coverage(shape / pixel);
    const float glow = std::exp(-std::max(0.0f, shape) / 0.05f) * 0.6f;
    return Rgba::Paint(0.75f, 1.0f, 0.75f, cover) + Rgba::Light(0.4f, 1.0f, 0.5f, glow * (1.0f - cover));
  });
  return raster.ToPicture({1.0f, 1.0f});
}

// The warp gate around a planet: segmented ring with violet light.
sf::Picture MakeWarpStation() {
  Raster raster(256, 256);
  const float pixel = raster.PixelU();
  raster.Shade([&](const float u, const float v) {
    const float r = std::sqrt(u * u + v * v);
    const float angle = std::atan2(v, u);
    // Adding 12 keeps the value positive, between 6 and 18. Without it fmod would be negative for
    // half of the circle, and all of that half would pass the gap test below.
    const float segment = std::fmod(angle / (2.0f * Pi) * 12.0f + 12.0f, 1.0f);
    const float ring = std::abs(r - 0.88f) - (segment < 0.12f ? 0.0f : 0.035f);
    const float cover = Coverage(ring / pixel);
    const float glow = std::exp(-std::abs(r - 0.88f) / 0.04f) * 0.8f;
    const float lit = 0.6f + 0.4f * Clamp01(v - u);
    return Rgba::Paint(0.5f * lit, 0.45f * lit, 0.95f * lit, cover) + Rgba::Light(0.5f, 0.4f, 1.0f, glow * (1.0f - cover));
  });
  return raster.ToPicture({1.0f, 1.0f});
}

// The portal where warped ships come out.
sf::Picture MakeWarpDestination() {
  Raster raster(192, 192);
  raster.Shade([&](const float u, const float v) {
    const float r = std::sqrt(u * u + v * v);
    const float angle = std::atan2(v, u);
    // Three arms, wound further round as r grows. The factor on the angle must stay whole, or a
    // seam shows where atan2 jumps.
    const float swirl = 0.5f + 0.5f * std::sin(angle * 3.0f + r * 14.0f);
    const float body = (1.0f - SmoothStep(0.5f, 0.9f, r)) * (0.3f + 0.7f * swirl);
    const float rim = std::exp(-(r - 0.85f) * (r - 0.85f) / 0.002f);
    const float core = std::exp(-r * r / 0.02f);
    return Rgba::Light(0.5f, 0.35f, 1.0f, body * 0.8f + rim) + Rgba::Light(1.0f, 1.0f, 1.0f, core) +
           Rgba::Paint(0.02f, 0.0f, 0.08f, (1.0f - SmoothStep(0.3f, 0.9f, r)) * 0.5f);
  });
  return raster.ToPicture({1.0f, 1.0f});
}

// Minimap icons: small, bold shapes that read at a few pixels.
sf::Picture MakeMinimapIcon(const Rgb color, const int shape, const float units) {
  Raster raster(32, 32);
  const float pixel = raster.PixelU();
  raster.Shade([&](const float u, const float v) {
    float d = 0.0f;
    switch (shape) {
    case 0: d = SdCircle({u, v}, {0.0f, 0.0f}, 0.8f); break;                                   // disc
    case 1: d = SdPolygon({{0.9f, 0.0f}, {-0.7f, 0.7f}, {-0.35f, 0.0f}, {-0.7f, -0.7f}}, {u, v}); break; // arrow
    case 2: d = std::abs(u) + std::abs(v) - 0.85f; break;                                      // diamond
    case 3: d = std::abs(SdCircle({u, v}, {0.0f, 0.0f}, 0.62f)) - 0.2f; break;                 // ring
    default: d = SdBox({u, v}, {0.0f, 0.0f}, {0.62f, 0.62f}) - 0.15f; break;                   // square
    }
    const float cover = Coverage(d / pixel);
    const float edge = Coverage((d + 0.22f) / pixel);
    // The weight comes to (1 - edge) * 0.6, so the inside keeps the plain colour and a rim about
    // 0.22 wide drops to 1 - 0.6 * 0.45 = 0.73 of it. The ring's band is thinner than that rim, so
    // it has no plain inside.
    const Rgb c = Rgb::Mix(color, color * 0.55f, edge * 0.0f + (1.0f - edge) * 0.6f);
    return Rgba::Paint(c.r, c.g, c.b, cover);
  });
  return raster.ToPicture({units, units});
}

sf::Picture MakeSightMask() {
  Raster raster(128, 128);
  const float pixel = raster.PixelU();
  raster.Shade([&](const float u, const float v) {
    // The circle ends one pixel short of the picture's edge, so its soft border is not cut off.
    const float cover = Coverage((std::sqrt(u * u + v * v) - 1.0f + pixel) / pixel);
    return Rgba::Paint(1.0f, 1.0f, 1.0f, cover);
  });
  return raster.ToPicture({1.0f, 1.0f});
}
} // namespace

void AddMarkerPictures(PictureList &out) {
  // Both ends count, so there is a bar for 0 as well. HealthColor and MakeHealthBar take 100 as
  // full; a different MaxHealth means changing their divisors too.
  for (int health = 0; health <= PictureNames::MaxHealth; ++health) {
    out.emplace_back(PictureNames::HealthBar(health), MakeHealthBar(health));
  }
  out.emplace_back(PictureNames::AttackReady, MakeAttackReady());
  out.emplace_back(PictureNames::ProvidingPlanet, MakeProvidingPlanet());
  out.emplace_back(PictureNames::Selection, MakeSelection());
  out.emplace_back(PictureNames::PlayerPlanetHalo, MakePlayerPlanetHalo());
  out.emplace_back(PictureNames::MoveTarget, MakeMoveTarget());
  out.emplace_back(PictureNames::WarpStation, MakeWarpStation());
  out.emplace_back(PictureNames::WarpDestination, MakeWarpDestination());
  out.emplace_back(PictureNames::SightMask, MakeSightMask());

  const Rgb neutral{0.6f, 0.6f, 0.65f};
  const Rgb player = Rgb::Hex(0x8a7cff);
  const Rgb alien = Rgb::Hex(0xffc940);
  // The loop casts its index to Owner, so this order has to follow the enum's values.
  const Rgb sides[] = {neutral, player, alien};
  for (int owner = 0; owner < 3; ++owner) {
    out.emplace_back(PictureNames::MinimapPlanet(static_cast<Owner>(owner)), MakeMinimapIcon(sides[owner], 0, 0.35f));
    out.emplace_back(PictureNames::MinimapSpaceProbe(static_cast<Owner>(owner)), MakeMinimapIcon(sides[owner], 2, 0.25f));
  }
  out.emplace_back(PictureNames::MinimapWarship(0), MakeMinimapIcon(Rgb{0.6f, 0.9f, 1.0f}, 4, 0.3f));
  out.emplace_back(PictureNames::MinimapWarship(1), MakeMinimapIcon(player, 1, 0.3f));
  out.emplace_back(PictureNames::MinimapWarship(2), MakeMinimapIcon(alien, 1, 0.3f));
  out.emplace_back(PictureNames::MinimapAsteroid, MakeMinimapIcon(Rgb{0.65f, 0.55f, 0.45f}, 2, 0.5f));
  out.emplace_back(PictureNames::MinimapBlackHole, MakeMinimapIcon(Rgb{0.7f, 0.45f, 1.0f}, 3, 0.3f));
  out.emplace_back(PictureNames::MinimapTarget, MakeMinimapIcon(Rgb{0.7f, 1.0f, 0.7f}, 3, 0.3f));
  out.emplace_back(PictureNames::MinimapWarpStation, MakeMinimapIcon(Rgb{0.6f, 0.5f, 1.0f}, 3, 0.3f));
  out.emplace_back(PictureNames::MinimapWarpDestination, MakeMinimapIcon(Rgb{0.6f, 0.5f, 1.0f}, 2, 0.3f));
}
