/*
 * Builds the icon from pictures the game makes anyway: the planet and ship makers fill local
 * lists, the wanted pictures are looked up by name, and each is stamped over a painted star field.
 * Stamp works backwards from each raster point to a place in the picture, which Sample then reads
 * with smoothing. The layers go down back to front, and the noise and stars use fixed seeds, so a
 * given size repeats the same sky.
 */
#include "art/app_icon.h"

#include <cmath>

#include "art/art_parts.h"
#include "art/noise.h"
#include "art/raster.h"
#include "world/picture_names.h"

namespace {
// Used both to make the planet and to look up its name; if the two differed, Find would return
// null and the planet would be left out.
constexpr int HomeWorldSprite = 0;

// The result points into the list, so the list must outlive it and must not grow while it is in
// use.
const sf::Picture *Find(const PictureList &list, const std::string &name) {
  for (const auto &[entry, picture] : list) {
    if (entry == name) {
      return &picture;
    }
  }
  return nullptr;
}

// Bilinear sample of a premultiplied picture at u, v in 0..1 (v up); clear outside.
Rgba Sample(const sf::Picture &picture, const float u, const float v) {
  if (u < 0.0f || u > 1.0f || v < 0.0f || v > 1.0f) {
    return {};
  }
  // Texel centres lie half a texel in: with width 4, u = 0.5 gives x = 1.5, an equal mix of texels
  // 1 and 2.
  const float x = u * static_cast<float>(picture.width) - 0.5f;
  const float y = v * static_cast<float>(picture.height) - 0.5f;
  // floor rather than a plain cast, as x reaches -0.5 at the left edge: texel -1 is clear and
  // weighs half, which softens the rim.
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0);
  const float fy = y - static_cast<float>(y0);
  auto texel = [&](const int px, const int py) {
    if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) {
      return Rgba{};
    }
    const uint8_t *p = &picture.pixels[(static_cast<size_t>(py) * picture.width + px) * 4];
    return Rgba{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  };
  const Rgba bottom = texel(x0, y0) * (1.0f - fx) + texel(x0 + 1, y0) * fx;
  const Rgba top = texel(x0, y0 + 1) * (1.0f - fx) + texel(x0 + 1, y0 + 1) * fx;
  return bottom * (1.0f - fy) + top * fy;
}

// Lays a picture over the raster, centred at cu, cv (centred units) and `size` centred units
// wide, turned by `turn` radians.
void Stamp(Raster &raster, const sf::Picture &picture, const float cu, const float cv, const float size, const float turn) {
  const float c = std::cos(turn);
  const float s = std::sin(turn);
  const float aspect = static_cast<float>(picture.height) / static_cast<float>(picture.width);
  // Half the diagonal of a square is 0.71 of its side, so a radius of 0.75 holds a square picture
  // at any turn.
  raster.ShadeAround(cu, cv, size * 0.75f, [&](const float u, const float v) {
    const float du = u - cu;
    const float dv = v - cv;
    // Turns the point back by the angle into the picture's own axes, then shifts the centre to
    // 0.5; a positive turn is anticlockwise.
    const float lu = (du * c + dv * s) / size + 0.5f;
    const float lv = (-du * s + dv * c) / (size * aspect) + 0.5f;
    return Sample(picture, lu, lv);
  });
}

void PaintSpace(Raster &raster) {
  const Noise nebula(41);
  raster.Shade([&](const float u, const float v) {
    const float r = std::sqrt(u * u + v * v);
    const float cloud = nebula.Fbm2(u * 1.6f + 3.0f, v * 1.6f, 4);
    const Rgb deep = Rgb::Mix(Rgb::Hex(0x0a0c24), Rgb::Hex(0x03040c), Clamp01(r * 0.8f));
    const Rgb violet = Rgb::Hex(0x3a2a78) * (SmoothStep(0.45f, 0.85f, cloud) * 0.55f);
    const Rgb colour = deep + violet;
    return Rgba::Paint(colour.r, colour.g, colour.b, 1.0f);
  });
  ArtRandom random(7);
  const float pixel = raster.PixelU();
  for (int i = 0; i < 70; ++i) {
    const float su = random.Range(-0.98f, 0.98f);
    const float sv = random.Range(-0.98f, 0.98f);
    const float brightness = random.Range(0.35f, 1.0f);
    // Above 192 pixels the stars grow with the icon: at 384 the factor is 2, at 96 it stays 1.
    const float radius = pixel * random.Range(0.6f, 1.6f) * std::max(1.0f, raster.Width() / 192.0f);
    raster.ShadeAround(su, sv, radius * 3.0f, [&](const float u, const float v) {
      const float d = std::hypot(u - su, v - sv);
      const float glow = brightness * std::exp(-(d * d) / (radius * radius));
      return Rgba::Light(0.85f * glow, 0.9f * glow, glow, 1.0f);
    });
  }
}
} // namespace

sf::Picture MakeAppIcon(const int pixels) {
  PictureList planets;
  AddPlanetPictures(planets, HomeWorldSprite);
  PictureList ships;
  AddShipPictures(ships);
  Raster raster(pixels, pixels);
  PaintSpace(raster);
  if (const sf::Picture *planet = Find(planets, PictureNames::Planet(HomeWorldSprite, PlanetType::Habitable))) {
    // The left edge lands at -0.08 - 1.35 / 2 = -0.755, within the middle 80 %.
    Stamp(raster, *planet, -0.08f, -0.08f, 1.35f, 0.0f);
  }
  if (const sf::Picture *ship = Find(ships, PictureNames::Warship(WarshipType::Destroyer, Owner::Player))) {
    Stamp(raster, *ship, 0.38f, 0.42f, 0.48f, 0.6f);
  }
  return raster.ToPicture({1.0f, 1.0f});
}
