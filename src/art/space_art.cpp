// The space around the planets: a far nebula, the star field, asteroid belts and the black hole.
#include <cmath>

#include "art/art_parts.h"
#include "art/noise.h"
#include "art/raster.h"
#include "art/shapes.h"
#include "world/picture_names.h"

namespace {
constexpr float Pi = 3.14159265f;

// Soft colour clouds; drawn stretched far behind everything, so a small picture suffices. The
// edges fade out so the picture can be laid out without seams showing.
sf::Picture MakeNebula() {
  constexpr int size = 256;
  Raster raster(size, size);
  const Noise noise(0x7eb1u);
  const Noise tint(0x7eb2u);
  const Rgb violet = Rgb::Hex(0x3a1f7a);
  const Rgb teal = Rgb::Hex(0x0f4a6a);
  const Rgb rose = Rgb::Hex(0x5a1a4a);
  raster.Shade([&](const float u, const float v) {
    const float warp = noise.Fbm2(u * 1.6f + 3.0f, v * 1.6f, 3);
    const float density = noise.Fbm2(u * 2.2f + warp * 1.8f, v * 2.2f - warp, 5);
    const float hue = tint.Fbm2(u * 1.2f, v * 1.2f, 3);
    const Rgb color = Rgb::Mix(Rgb::Mix(teal, violet, SmoothStep(0.3f, 0.6f, hue)), rose, SmoothStep(0.55f, 0.8f, hue));
    // Measured by the larger of the two coordinates, so the fade follows the square border: at 0.8
    // the clouds have half their strength, at 1.0 they are gone on all four sides.
    const float edge = 1.0f - SmoothStep(0.6f, 1.0f, std::max(std::abs(u), std::abs(v)));
    const float strength = SmoothStep(0.38f, 0.8f, density) * edge * 0.85f;
    return Rgba::Paint(color.r, color.g, color.b, strength);
  });
  return raster.ToPicture({1.0f, 1.0f});
}

// Points of light of a few sizes and temperatures; mostly transparent so it layers over the
// nebula. Wraps at its edges, so it can be tiled.
sf::Picture MakeStars() {
  constexpr int size = 1024;
  Raster raster(size, size);
  // Each star takes its draws in a set order, so adding, dropping or moving one changes the whole
  // sky after it.
  ArtRandom random(0x57a25u);
  const int count = 2600;
  for (int i = 0; i < count; ++i) {
    const float x = random.Value() * size;
    const float y = random.Value() * size;
    const float kind = random.Value();
    const float brightness = 0.25f + 0.75f * std::pow(random.Value(), 3.0f);
    const float radius = kind > 0.985f ? 2.2f : kind > 0.9f ? 1.3f : 0.8f;
    const float temperature = random.Value();
    const Rgb color = temperature < 0.2f   ? Rgb{1.0f, 0.8f, 0.65f}
                      : temperature < 0.6f ? Rgb{1.0f, 1.0f, 1.0f}
                                           : Rgb{0.7f, 0.8f, 1.0f};
    const int reach = static_cast<int>(std::ceil(radius * 3.0f));
    for (int dy = -reach; dy <= reach; ++dy) {
      for (int dx = -reach; dx <= reach; ++dx) {
        // The size is added before the remainder because % keeps the sign in C++: a star at x = 2
        // with dx = -5 lands on pixel 1021 instead of -3.
        const int px = (static_cast<int>(x) + dx + size) % size;
        const int py = (static_cast<int>(y) + dy + size) % size;
        // Uses the unwrapped position on purpose. Taken from px, the distance would be nearly the
        // whole picture width for wrapped pixels, and the glow would break off at the edge.
        const float fx = std::floor(x) + static_cast<float>(dx) + 0.5f - x;
        const float fy = std::floor(y) + static_cast<float>(dy) + 0.5f - y;
        const float d2 = fx * fx + fy * fy;
        float light = std::exp(-d2 / (radius * radius)) * brightness;
        if (radius > 2.0f) {
          // The brightest stars get a faint cross.
          light += brightness * 0.35f * (std::exp(-fy * fy * 2.0f) + std::exp(-fx * fx * 2.0f)) *
                   std::exp(-std::sqrt(d2) / 4.0f);
        }
        if (light > 0.004f) {
          raster.Over(px, py, Rgba::Paint(color.r, color.g, color.b, Clamp01(light)));
        }
      }
    }
  }
  return raster.ToPicture({1.0f, 1.0f});
}

// A belt: dozens of lit rocks along an arc with dust between them; the picture spans the belt's
// hazard range.
sf::Picture MakeAsteroidBelt(const int index) {
  constexpr int size = 256;
  Raster raster(size, size);
  ArtRandom random(0xa57e0u + static_cast<uint32_t>(index) * 31u);
  const Noise noise(0xa57e1u + static_cast<uint32_t>(index));
  const float stretch = 0.55f + 0.08f * static_cast<float>(index);
  const Rgb dust = index % 2 == 0 ? Rgb::Hex(0x8a7a6a) : Rgb::Hex(0x6a7a8a);
  raster.Shade([&](const float u, const float v) {
    const float along = v / stretch;
    const float band = std::exp(-(u * u) / 0.09f - along * along * 1.2f);
    const float grain = noise.Fbm2(u * 6.0f, v * 6.0f, 3);
    const float strength = band * SmoothStep(0.35f, 0.75f, grain) * 0.35f;
    return Rgba::Paint(dust.r, dust.g, dust.b, strength);
  });
  const Rgb rockDark = index % 2 == 0 ? Rgb::Hex(0x3a3028) : Rgb::Hex(0x2a3038);
  const Rgb rockLight = index % 2 == 0 ? Rgb::Hex(0xc8b49a) : Rgb::Hex(0xa8b4c4);
  const int rocks = 70 + index * 8;
  const float bend = 0.25f * static_cast<float>(index % 3) - 0.25f;
  for (int i = 0; i < rocks; ++i) {
    const float t = random.Range(-1.0f, 1.0f);
    const float spread = random.Range(-1.0f, 1.0f) + random.Range(-1.0f, 1.0f);
    const float cv = t * stretch;
    // The bend term is zero at t = -1 and 1, so the ends stay on the centre line while the middle
    // shifts by the full bend. The belt narrows too: rocks stray up to 0.32 sideways at the middle
    // but 0.128 at the ends.
    const float cu = spread * 0.16f * (1.0f - t * t * 0.6f) + bend * (1.0f - t * t);
    const float radius = 0.015f + 0.05f * std::pow(random.Value(), 2.5f);
    const float phase = random.Range(0.0f, 2.0f * Pi);
    const float lumps = random.Range(0.15f, 0.35f);
    const float pixel = raster.PixelU();
    // With lumps up to 0.35 the outline reaches at most 1.35 radii, so 1.6 radii leaves room for
    // the soft rim. Much larger lumps would be cut off here.
    raster.ShadeAround(cu, cv, radius * 1.6f, [&](const float u, const float v) {
      const float dx = u - cu;
      const float dy = v - cv;
      const float angle = std::atan2(dy, dx);
      // Whole multiples of the angle let the outline close where atan2 jumps from pi to -pi. The
      // weights 0.6 and 0.4 add up to 1, which keeps the factor between 1 - lumps and 1 + lumps.
      const float shape = radius * (1.0f + lumps * (0.6f * std::sin(angle * 3.0f + phase) + 0.4f * std::sin(angle * 5.0f - phase)));
      const float d = std::sqrt(dx * dx + dy * dy);
      const float cover = Coverage((d - shape) / pixel);
      if (cover <= 0.0f) {
        return Rgba{};
      }
      const float nx = dx / shape;
      const float ny = dy / shape;
      // Shades the rock as a ball lit from negative u and positive v. The root is the ball's
      // height towards the viewer, held at zero where a pixel lies past the rim; the middle gets
      // 0.5 + 0.3 = 0.8.
      const float lit = Clamp01(0.5f - 0.55f * nx + 0.55f * ny + 0.3f * std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny)));
      const Rgb color = Rgb::Mix(rockDark, rockLight, lit);
      return Rgba::Paint(color.r, color.g, color.b, cover);
    });
  }
  return raster.ToPicture({3.0f, 3.0f});
}

// The accretion disc of the black hole, before it is turned for the animation frames.
struct Disc {
  std::vector<float> light;
  int size = 0;
  // Blends the four pixels around a position in which whole numbers are pixel centres. The corner
  // index stops at size - 2 so that its neighbour at + 1 exists; at x = size - 1 the weight
  // becomes 1 and the last column is read. Needs a size of at least 2.
  float Sample(float x, float y) const {
    x = std::clamp(x, 0.0f, static_cast<float>(size - 1));
    y = std::clamp(y, 0.0f, static_cast<float>(size - 1));
    const int ix = std::min(size - 2, static_cast<int>(x));
    const int iy = std::min(size - 2, static_cast<int>(y));
    const float fx = x - static_cast<float>(ix);
    const float fy = y - static_cast<float>(iy);
    const auto at = [&](const int px, const int py) { return light[static_cast<size_t>(py) * size + px]; };
    return Mix(Mix(at(ix, iy), at(ix + 1, iy), fx), Mix(at(ix, iy + 1), at(ix + 1, iy + 1), fx), fy);
  }
};

// In half picture widths. The inner rim of the disc, the bright ring and the black core are all
// placed from it, so they stay lined up when it changes.
constexpr float HorizonRadius = 0.2f;

Disc MakeDisc(const int size) {
  Disc disc;
  disc.size = size;
  disc.light.assign(static_cast<size_t>(size) * size, 0.0f);
  const Noise noise(0xb1acu);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / size * 2.0f - 1.0f;
      const float v = (static_cast<float>(y) + 0.5f) / size * 2.0f - 1.0f;
      const float r = std::sqrt(u * u + v * v);
      const float angle = std::atan2(v, u);
      // Spiral streaks: the noise runs along the swirl.
      const float swirl = angle * 2.0f + std::log(std::max(r, 0.05f)) * 6.0f;
      // The swirl counts the angle twice, so half a turn adds 2 pi and cos and sin return to the
      // same noise. The animation loop rests on this repeat; an odd factor on the angle would make
      // it jump.
      const float streak = noise.Fbm2(std::cos(swirl) * 2.0f + r * 3.0f, std::sin(swirl) * 2.0f + r * 3.0f, 4);
      // Zero inside the horizon and again beyond 0.95, short of the picture's border, so positions
      // that Sample clamps after turning read darkness and not a smeared streak.
      const float fall = SmoothStep(HorizonRadius, HorizonRadius + 0.06f, r) * (1.0f - SmoothStep(0.45f, 0.95f, r));
      disc.light[static_cast<size_t>(y) * size + x] = fall * (0.35f + 0.9f * SmoothStep(0.35f, 0.75f, streak));
    }
  }
  return disc;
}

sf::Picture MakeBlackHoleFrame(const Disc &disc, const float phase) {
  const int size = disc.size;
  Raster raster(size, size);
  const float pixel = raster.PixelU();
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float u = raster.U(x);
      const float v = raster.V(y);
      const float r = std::sqrt(u * u + v * v);
      // The streaks repeat every half turn, so turning half a turn over the loop is seamless.
      const sf::Vec2 source = Rotated({u, v}, -phase * 0.5f);
      // Undoes the mapping from pixel to -1..1: a source of 0 in a 256 pixel disc gives 127.5,
      // halfway between the two middle pixels.
      const float light = disc.Sample((source.x + 1.0f) * 0.5f * size - 0.5f, (source.y + 1.0f) * 0.5f * size - 0.5f);
      const float hot = Clamp01(1.0f - (r - HorizonRadius) * 2.2f);
      const Rgb color = Rgb::Mix(Rgb{0.55f, 0.3f, 0.9f}, Rgb{1.0f, 0.85f, 0.6f}, hot);
      const float ring = std::exp(-std::pow((r - HorizonRadius - 0.015f) / 0.012f, 2.0f)) * 1.2f;
      Rgba px = Rgba::Light(color.r, color.g, color.b, light) + Rgba::Light(1.0f, 0.9f, 0.75f, ring);
      // The horizon swallows everything behind it.
      const float core = Coverage((r - HorizonRadius) / pixel);
      // Has to come after the disc and the ring, since it blacks out the light gathered so far.
      px = Rgba::Paint(0.0f, 0.0f, 0.0f, core) + px * (1.0f - core);
      // Raises only the alpha, so the background darkens around the hole while the glow keeps its
      // colour: 0.6 at the horizon, 0.3 at r = 0.325, nothing from 0.45 on.
      const float shadow = (1.0f - SmoothStep(HorizonRadius, HorizonRadius + 0.25f, r)) * 0.6f;
      px.a = std::max(px.a, shadow);
      raster.At(x, y) = px;
    }
  }
  return raster.ToPicture({2.0f, 2.0f});
}
} // namespace

void AddBackdropPictures(PictureList &out) {
  out.emplace_back(PictureNames::BackgroundNebula, MakeNebula());
  out.emplace_back(PictureNames::BackgroundStars, MakeStars());
}

void AddHazardPictures(PictureList &out) {
  for (int i = 0; i < PictureNames::AsteroidSpriteCount; ++i) {
    out.emplace_back(PictureNames::Asteroid(i), MakeAsteroidBelt(i));
  }
  const Disc disc = MakeDisc(256);
  constexpr int frames = 12;
  for (int i = 0; i < frames; ++i) {
    // Dividing by frames and not by frames - 1 leaves the last frame one step, 15 degrees of turn,
    // short of the repeat, so no picture shows twice in a row.
    const float phase = 2.0f * Pi * static_cast<float>(i) / frames;
    out.emplace_back(FrameNames::Frame("blackhole", i), MakeBlackHoleFrame(disc, phase));
  }
}
