// Glowing planets: a palette per sprite index, a look per planet type, lit from the upper left.
#include <algorithm>
#include <array>
#include <cmath>

#include "art/art_parts.h"
#include "art/noise.h"
#include "art/raster.h"
#include "world/picture_names.h"

namespace {
// Relief arrays and rasters share this size, so one pixel index addresses both.
constexpr int PlanetPixels = 256;
// The picture spans 2 x 2 local units; the body's radius in centred units.
constexpr float BodyRadius = 0.64f;

struct Palette {
  Rgb deep;      // oceans or lowlands
  Rgb low;       // shores, plains
  Rgb high;      // hills
  Rgb peak;      // peaks, ice
  Rgb barren;    // bare rock of a dead world
  Rgb barrenHigh;
  Rgb sand;      // desert of a world that can be terraformed
  Rgb sandHigh;
  Rgb atmosphere;
  float lava;    // glowing cracks on dead worlds, 0 for none
};

// Hand-tuned base colours; every index keeps its character across the three types.
Palette PaletteFor(const int index) {
  static const std::array<std::array<unsigned, 10>, PictureNames::PlanetSpriteCount> table{{
      {0x0b2a66, 0x2a7fb8, 0x3f8f4a, 0xe8eef2, 0x6b6560, 0xa39a90, 0xb88a52, 0xe0c28a, 0x5aa8ff, 0},
      {0x123a5c, 0x2f9a9a, 0x6f9a3a, 0xf4f0e0, 0x5a4a44, 0x9a7a66, 0xc0703a, 0xe8a060, 0x7fd0ff, 1},
      {0x1a1f5c, 0x4a5fc8, 0x4a7a8a, 0xdfe6ff, 0x4a4a5a, 0x8a8aa0, 0x9a8aa8, 0xd0c4e0, 0x9a8cff, 0},
      {0x08334a, 0x1f8fa8, 0x2f8f6a, 0xeafff8, 0x3a3f44, 0x7a848a, 0x8aa0a8, 0xc8dce0, 0x60f0e0, 0},
      {0x2a1450, 0x6a3ab0, 0x8a4a8a, 0xf0d8ff, 0x50303a, 0x9a5a60, 0xb05a6a, 0xe89aa8, 0xd080ff, 1},
      {0x0a2848, 0x2a6aa0, 0x7a8a3a, 0xfff4d8, 0x6a5a3a, 0xb09a6a, 0xd0a050, 0xf0d890, 0xffd890, 0},
      {0x102a3a, 0x3a8a7a, 0x5aa04a, 0xf0fff0, 0x3a3a30, 0x7a7a5a, 0x9a9a4a, 0xd0d08a, 0xa0ff90, 1},
      {0x1a2a60, 0x3a6ad0, 0x3a9a8a, 0xffffff, 0x4a4040, 0x8a7a78, 0xa87858, 0xe0b890, 0x80b0ff, 0},
      {0x301830, 0x804060, 0x9a6a3a, 0xffe8d0, 0x5a2a20, 0xa04a30, 0xc06030, 0xf0a060, 0xff9060, 1},
      {0x0a1a40, 0x2050a0, 0x506a9a, 0xe0f0ff, 0x2a3040, 0x5a6a80, 0x7a8aa0, 0xc0d0e8, 0x70a0ff, 0},
      {0x143020, 0x2a7a5a, 0x6a9a2a, 0xf8ffe0, 0x404a30, 0x808a5a, 0xa0a050, 0xe0e090, 0xb0ff70, 0},
      {0x202050, 0x5050b0, 0xa05a7a, 0xffe0f0, 0x482a48, 0x8a5a8a, 0xb07aa0, 0xf0c0e0, 0xff80c0, 1},
  }};
  // The index wraps, so 13 picks row 1. MakeRelief uses the unwrapped index, so 1 and 13 share
  // colours but not continents.
  const auto &t = table[static_cast<size_t>(index) % table.size()];
  return {Rgb::Hex(t[0]), Rgb::Hex(t[1]), Rgb::Hex(t[2]), Rgb::Hex(t[3]), Rgb::Hex(t[4]),
          Rgb::Hex(t[5]), Rgb::Hex(t[6]), Rgb::Hex(t[7]), Rgb::Hex(t[8]), static_cast<float>(t[9])};
}

// The shared relief of one index: height and cloud cover per body pixel, so the three types
// of a planet share their continents.
struct Relief {
  // All three arrays are row-major, indexed y * PlanetPixels + x, and stay zero away from the
  // body.
  std::vector<float> height;
  std::vector<float> clouds;
  std::vector<float> latitude;
};

// Treats each body pixel as a point on a sphere and samples 3D noise there, so features compress
// towards the limb as on a real ball. The result depends on the index alone.
Relief MakeRelief(const int index) {
  const Noise noise(0x51a7u + static_cast<uint32_t>(index) * 977u);
  const Noise cloudNoise(0xc10du + static_cast<uint32_t>(index) * 131u);
  Relief relief;
  const size_t count = static_cast<size_t>(PlanetPixels) * PlanetPixels;
  relief.height.assign(count, 0.0f);
  relief.clouds.assign(count, 0.0f);
  relief.latitude.assign(count, 0.0f);
  // The lean runs from 0.35 to 0.75 radians, repeating every five indices.
  const float tilt = 0.35f + 0.1f * static_cast<float>(index % 5);
  const float ct = std::cos(tilt);
  const float st = std::sin(tilt);
  const float offset = static_cast<float>(index) * 7.31f;
  for (int y = 0; y < PlanetPixels; ++y) {
    for (int x = 0; x < PlanetPixels; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / PlanetPixels * 2.0f - 1.0f;
      const float v = (static_cast<float>(y) + 0.5f) / PlanetPixels * 2.0f - 1.0f;
      const float r2 = (u * u + v * v) / (BodyRadius * BodyRadius);
      // The limit lies slightly outside the body, at about 1.025 radii or two pixels beyond the
      // limb, so partly covered edge pixels get relief too.
      if (r2 > 1.05f) {
        continue;
      }
      const float nx = u / BodyRadius;
      const float ny = v / BodyRadius;
      // In that margin the expression goes negative; the clamp keeps the root from yielding NaN.
      const float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
      // The spin axis leans, so bands and ice caps sit at an angle.
      const float ax = nx * ct - ny * st;
      const float ay = nx * st + ny * ct;
      const size_t i = static_cast<size_t>(y) * PlanetPixels + x;
      // Centred on zero, this low-frequency value bends the coordinates of the next two samples,
      // which breaks up the regular look of the lattice.
      const float warp = noise.Fbm3(ax * 1.5f + offset, ay * 1.5f, nz * 1.5f, 2) - 0.5f;
      relief.height[i] = noise.Fbm3(ax * 2.2f + warp + offset, ay * 2.2f + warp, nz * 2.2f, 5);
      // The doubled frequency across the axis stretches clouds into belts along the latitude.
      relief.clouds[i] = cloudNoise.Fbm3(ax * 3.0f, ay * 6.0f + warp * 2.0f, nz * 3.0f + offset, 4);
      relief.latitude[i] = ay;
    }
  }
  return relief;
}

// Blends through four colours in three nearly equal segments. For t = 0.5 the middle one applies,
// about 52% of the way from b to c.
Rgb Ramp(const Rgb &a, const Rgb &b, const Rgb &c, const Rgb &d, const float t) {
  if (t < 0.33f) {
    return Rgb::Mix(a, b, t / 0.33f);
  }
  if (t < 0.66f) {
    return Rgb::Mix(b, c, (t - 0.33f) / 0.33f);
  }
  return Rgb::Mix(c, d, Clamp01((t - 0.66f) / 0.34f));
}

struct SurfaceSample {
  Rgb color;
  Rgb emission;
  float specular = 0.0f;
  float cloud = 0.0f;
};

SurfaceSample Surface(const Palette &p, const PlanetType type, const float h, const float clouds,
                      const float latitude) {
  SurfaceSample s;
  const float polar = SmoothStep(0.72f, 0.86f, std::abs(latitude) + (h - 0.5f) * 0.3f);
  switch (type) {
  case PlanetType::Habitable: {
    const float sea = 0.5f;
    // Water shines, fading over the shore so coasts do not show as hard steps.
    s.specular = 0.6f * (1.0f - SmoothStep(sea - 0.03f, sea + 0.01f, h));
    if (h < sea) {
      s.color = Rgb::Mix(p.deep, p.low, SmoothStep(0.3f, sea, h));
    } else {
      const float t = (h - sea) / (1.0f - sea);
      s.color = Ramp(p.low * 0.9f + p.high * 0.1f, p.high, p.high * 0.7f + p.barrenHigh * 0.3f, p.peak,
                     SmoothStep(0.0f, 0.7f, t));
    }
    s.color = Rgb::Mix(s.color, p.peak, polar);
    s.cloud = SmoothStep(0.5f, 0.72f, clouds) * 0.85f;
    break;
  }
  case PlanetType::Terraformable: {
    const float band = 0.5f + 0.5f * std::sin(latitude * 9.0f + h * 6.0f);
    s.color = Ramp(p.sand * 0.55f, p.sand, p.sandHigh, p.sandHigh * 0.8f + p.peak * 0.2f, h * 0.8f + band * 0.2f);
    s.color = Rgb::Mix(s.color, p.peak, polar * 0.8f);
    s.cloud = SmoothStep(0.62f, 0.8f, clouds) * 0.35f;
    break;
  }
  case PlanetType::Uninhabitable: {
    const float ridge = 1.0f - std::abs(h * 2.0f - 1.0f);
    s.color = Ramp(p.barren * 0.45f, p.barren, p.barrenHigh, p.barrenHigh * 1.15f, ridge);
    // Pits read as craters at this size.
    const float pit = SmoothStep(0.62f, 0.7f, clouds) * (1.0f - SmoothStep(0.7f, 0.74f, clouds));
    s.color = s.color * (1.0f - pit * 0.35f);
    if (p.lava > 0.0f) {
      const float crack = SmoothStep(0.93f, 0.99f, ridge);
      s.emission = Rgb{1.0f, 0.45f, 0.12f} * (crack * 1.4f);
    }
    break;
  }
  }
  return s;
}

// Falloff of the halo with the distance from the limb, tabulated: it is the same for every planet.
float HaloProfile(const float outside) {
  // Built once on first use: 512 steps of 1/256 cover distances from 0 to 2. A steep and a shallow
  // exponential add up to 0.85 at the limb.
  static const std::array<float, 512> table = [] {
    std::array<float, 512> t{};
    for (size_t i = 0; i < t.size(); ++i) {
      const float d = static_cast<float>(i) / 256.0f;
      t[i] = std::exp(-d / 0.05f) * 0.55f + std::exp(-d / 0.16f) * 0.3f;
    }
    return t;
  }();
  // The distance must not be negative, since the cast to an unsigned index would be undefined; the
  // caller clamps it. Large distances use the last entry.
  const size_t i = std::min(table.size() - 1, static_cast<size_t>(outside * 256.0f));
  return table[i];
}

// Seven multiplications replace a pow call per pixel. The power is even, so negative inputs must
// be clamped beforehand.
float Power40(const float x) {
  const float x2 = x * x;
  const float x4 = x2 * x2;
  const float x8 = x4 * x4;
  const float x32 = x8 * x8 * x8 * x8;
  return x32 * x8;
}

sf::Picture MakePlanet(const Relief &relief, const Palette &palette, const PlanetType type) {
  Raster raster(PlanetPixels, PlanetPixels);
  const float pixel = raster.PixelU();
  const float lx = -0.55f;
  const float ly = 0.5f;
  const float lz = 0.67f;
  const float halfLength = std::sqrt(lx * lx + ly * ly + (lz + 1.0f) * (lz + 1.0f));
  const float hx = lx / halfLength;
  const float hy = ly / halfLength;
  const float hz = (lz + 1.0f) / halfLength;
  const float glowStrength = type == PlanetType::Habitable ? 0.9f : type == PlanetType::Terraformable ? 0.6f : 0.35f;
  const Rgb air = type == PlanetType::Uninhabitable ? Rgb::Mix(palette.atmosphere, palette.barrenHigh, 0.6f)
                                                    : palette.atmosphere;
  for (int y = 0; y < PlanetPixels; ++y) {
    for (int x = 0; x < PlanetPixels; ++x) {
      const float u = raster.U(x);
      const float v = raster.V(y);
      const float r = std::sqrt(u * u + v * v);
      const float edge = (r - BodyRadius) / pixel;
      // The halo: light added around the limb, brightest on the lit side.
      const float outside = std::max(0.0f, r - BodyRadius);
      const float litSide = 0.55f + 0.45f * Clamp01((u * lx + v * ly) / std::max(r, 1e-4f) * 0.5f + 0.5f);
      // The halo dies out inside the inscribed circle, so the square's edges and corners stay clear.
      const float halo = glowStrength * litSide * HaloProfile(outside) * (1.0f - SmoothStep(0.75f, 0.98f, r));
      Rgba px = Rgba::Light(air.r, air.g, air.b, halo * (1.0f - Coverage(edge)));
      const float cover = Coverage(edge);
      if (cover > 0.0f) {
        const size_t i = static_cast<size_t>(y) * PlanetPixels + x;
        const float nx = std::clamp(u / BodyRadius, -1.0f, 1.0f);
        const float ny = std::clamp(v / BodyRadius, -1.0f, 1.0f);
        const float nz = std::sqrt(std::max(0.0f, 1.0f - nx * nx - ny * ny));
        const SurfaceSample s = Surface(palette, type, relief.height[i], relief.clouds[i], relief.latitude[i]);
        const float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz);
        const float light = 0.06f + 1.05f * diffuse;
        Rgb color = Rgb::Mix(s.color, Rgb{0.95f, 0.97f, 1.0f}, s.cloud) * light;
        // Sun glint on water, halfway between the light and the viewer, and only where the sun shines.
        const float highlight = Power40(std::max(0.0f, nx * hx + ny * hy + nz * hz)) * SmoothStep(0.0f, 0.15f, diffuse);
        color = color + Rgb{1.0f, 0.95f, 0.85f} * (highlight * s.specular * (1.0f - s.cloud));
        color = color + s.emission * (1.0f - diffuse * 0.6f);
        // Atmosphere thickens at the limb.
        const float limb = 1.0f - nz;
        const float rim = limb * limb * std::sqrt(limb) * glowStrength;
        color = Rgb::Mix(color, air * (0.25f + diffuse), Clamp01(rim));
        px = Rgba::Paint(color.r, color.g, color.b, cover) + px;
      }
      raster.At(x, y) = px;
    }
  }
  return raster.ToPicture({2.0f, 2.0f});
}
} // namespace

// Relief and palette are computed once and reused for three pictures, which saves repeating the
// noise sampling and keeps coastlines aligned when a planet changes type.
void AddPlanetPictures(PictureList &out, const int spriteIndex) {
  const Relief relief = MakeRelief(spriteIndex);
  const Palette palette = PaletteFor(spriteIndex);
  for (const PlanetType type : {PlanetType::Uninhabitable, PlanetType::Terraformable, PlanetType::Habitable}) {
    out.emplace_back(PictureNames::Planet(spriteIndex, type), MakePlanet(relief, palette, type));
  }
}
