// Shots, lasers and bombs leaving the attacker, sparks of hits and explosions per weapon, and
// the flash of a warp jump.
#include <cmath>

#include "art/art_parts.h"
#include "art/noise.h"
#include "art/raster.h"
#include "world/picture_names.h"

namespace {
constexpr float Pi = 3.14159265f;

// Three stops of a colour ramp, read by HeatColor: edge at 0, mid at 0.6, core at 1.
struct Heat {
  Rgb core;
  Rgb mid;
  Rgb edge;
};

// White-hot core to coloured rim; t = 1 at the core.
Rgb HeatColor(const Heat &heat, const float t) {
  // Both branches give mid at 0.6, so the ramp has no step. A t of 0.8 lies halfway between mid
  // and core, 0.3 halfway between edge and mid. Callers keep t within 0..1.
  if (t > 0.6f) {
    return Rgb::Mix(heat.mid, heat.core, (t - 0.6f) / 0.4f);
  }
  return Rgb::Mix(heat.edge, heat.mid, t / 0.6f);
}

const Heat FireHeat{{1.0f, 0.97f, 0.85f}, {1.0f, 0.62f, 0.15f}, {0.75f, 0.18f, 0.05f}};
const Heat PlasmaHeat{{0.95f, 1.0f, 1.0f}, {0.35f, 0.75f, 1.0f}, {0.35f, 0.2f, 0.9f}};
const Heat BombHeat{{1.0f, 1.0f, 0.9f}, {1.0f, 0.8f, 0.3f}, {0.9f, 0.3f, 0.5f}};

// A bolt that crosses the picture from the gun outward; the picture is stretched 2:1 when
// drawn, so the round head becomes a streak.
sf::Picture MakeShotFrame(const float t) {
  Raster raster(96, 96);
  // Over six frames the head moves 0.32 at a time, from -0.8 to 0.8.
  const float head = -0.8f + 1.6f * t;
  // Reaches zero at t = 1, when the muzzle flash is long gone too, so the last frame is empty.
  const float fade = 1.0f - SmoothStep(0.75f, 1.0f, t);
  raster.Shade([&](const float u, const float v) {
    const float dx = u - head;
    // Behind the head the light falls off slowly, over 0.35; ahead of it a narrow bell curve ends
    // it almost at once, which gives the bolt its direction.
    const float trail = dx < 0.0f ? std::exp(dx / 0.35f) : std::exp(-dx * dx / 0.002f);
    const float across = std::exp(-v * v / 0.006f);
    const float core = std::exp(-(dx * dx + v * v) / 0.004f);
    const float light = (trail * across * 0.9f + core * 1.4f) * fade;
    // Away from the head core is near 0, so the trail takes the colour at 0.3; close to the head
    // the sum is clamped to 1, the hottest colour.
    const Rgb color = HeatColor(FireHeat, Clamp01(core + 0.3f));
    // Muzzle flash in the first frames.
    const float flash = std::exp(-((u + 0.85f) * (u + 0.85f) + v * v) / 0.02f) * (1.0f - SmoothStep(0.0f, 0.3f, t));
    return Rgba::Light(color.r, color.g, color.b, light) + Rgba::Light(1.0f, 0.85f, 0.5f, flash * 1.5f);
  });
  return raster.ToPicture({1.0f, 1.0f});
}

// A beam that reaches out from the gun, holds, and thins away.
sf::Picture MakeLaserFrame(const float t) {
  Raster raster(96, 96);
  // Ends at 1.1, just past the right edge, so from t = 0.35 on the beam spans the picture.
  const float reach = -0.9f + 2.0f * SmoothStep(0.0f, 0.35f, t);
  // The added 0.006 keeps the width above zero once the beam has thinned away, as the falloffs
  // below divide by its square.
  const float width = 0.05f * (1.0f - SmoothStep(0.55f, 1.0f, t)) + 0.006f;
  const float strength = 1.0f - SmoothStep(0.7f, 1.0f, t);
  raster.Shade([&](const float u, const float v) {
    const float along = u < reach ? 1.0f : std::exp(-(u - reach) * (u - reach) / 0.003f);
    const float core = std::exp(-v * v / (width * width * 0.3f));
    const float glow = std::exp(-v * v / (width * width * 4.0f));
    // The last factor fades the beam in over the leftmost part, so it does not start with a hard
    // cut at the picture's edge.
    const float light = along * (core * 1.5f + glow * 0.6f) * strength * SmoothStep(-1.0f, -0.85f, u);
    const Rgb color = HeatColor(PlasmaHeat, core);
    return Rgba::Light(color.r, color.g, color.b, light);
  });
  return raster.ToPicture({1.0f, 1.0f});
}

// Sparks flying out of a hit.
sf::Picture MakeSparkFrame(const Heat &heat, const float t, const uint32_t seed, const int count, const float reach) {
  Raster raster(96, 96);
  // Each frame restarts from the same seed, so spark number i has the same angle, speed and life
  // in all frames of a set and appears to fly.
  ArtRandom random(seed);
  const float flash = std::exp(-t * 7.0f);
  raster.Shade([&](const float u, const float v) {
    const float d2 = u * u + v * v;
    const Rgb color = HeatColor(heat, 0.8f);
    return Rgba::Light(color.r, color.g, color.b, std::exp(-d2 / (0.02f + t * 0.05f)) * flash * 1.4f);
  });
  for (int i = 0; i < count; ++i) {
    const float angle = random.Range(0.0f, 2.0f * Pi);
    const float speed = random.Range(0.4f, 1.0f) * reach;
    const float life = random.Range(0.6f, 1.0f);
    // Tested only after the three draws: skipping earlier would shift the random sequence and make
    // the remaining sparks jump. It also keeps fade from going below zero.
    if (t > life) {
      continue;
    }
    // Quick at first, then slowing: the exponential part is 0.45 at t = 0.2 and 0.95 at t = 1.
    const float dist = speed * (1.0f - std::exp(-t * 3.0f)) * 1.1f;
    const float cu = std::cos(angle) * dist;
    const float cv = std::sin(angle) * dist;
    const float tail = 0.08f * (1.0f - t);
    const float fade = 1.0f - t / life;
    // The margin of 0.05 is enough for the falloff: at that distance exp(-0.0025 / 0.0004) is
    // about 0.002.
    raster.ShadeAround(cu, cv, tail + 0.05f, [&](const float u, const float v) {
      // A short streak pointing away from the centre.
      const float along = (u - cu) * std::cos(angle) + (v - cv) * std::sin(angle);
      const float across = -(u - cu) * std::sin(angle) + (v - cv) * std::cos(angle);
      // The nearest point on the line from the tail's end to the head. It needs a tail of at least
      // 0, so t must not pass 1, where the streak shrinks to a dot.
      const float a = std::clamp(along, -tail, 0.0f);
      const float d2 = (along - a) * (along - a) + across * across;
      const Rgb color = HeatColor(heat, fade);
      return Rgba::Light(color.r, color.g, color.b, std::exp(-d2 / 0.0004f) * fade * 1.6f);
    });
  }
  return raster.ToPicture({1.0f, 1.0f});
}

// A fireball that swells, boils and turns to drifting smoke; bombs add a shock ring.
sf::Picture MakeExplosionFrame(const Heat &heat, const float t, const Noise &noise, const bool shockwave,
                               const int pixels) {
  Raster raster(pixels, pixels);
  // Swells fast and then settles: 0.2 at the start, about 0.74 at the end.
  const float radius = 0.2f + 0.55f * (1.0f - std::exp(-t * 4.0f));
  // The fire is out by t = 0.85, while the smoke lasts until t = 1, so the last stretch shows
  // smoke alone.
  const float heatLeft = 1.0f - SmoothStep(0.0f, 0.85f, t);
  const float smokeAlpha = (1.0f - SmoothStep(0.55f, 1.0f, t)) * 0.75f;
  raster.Shade([&](const float u, const float v) {
    const float r = std::sqrt(u * u + v * v);
    const float angle = std::atan2(v, u);
    // The angle enters through its cosine and sine because atan2 jumps from pi to -pi, which would
    // leave a seam on the left side. Time is the third axis, so the shape changes smoothly from
    // frame to frame.
    const float boil = noise.Fbm3(std::cos(angle) * 1.5f + u * 2.0f, std::sin(angle) * 1.5f + v * 2.0f, t * 3.0f, 4);
    // A boil of 0.5 leaves the radius as it is; more pushes the rim out, less pulls it in.
    const float edge = radius * (0.75f + 0.5f * boil);
    const float inside = Clamp01(1.0f - r / std::max(edge, 0.01f));
    const float body = SmoothStep(0.0f, 0.25f, inside);
    const float temperature = Clamp01(inside * 1.4f * heatLeft + boil * 0.3f * heatLeft);
    const Rgb fire = HeatColor(heat, temperature);
    const Rgb smoke = Rgb{0.16f, 0.13f, 0.14f} * (0.6f + boil * 0.8f);
    const float fireStrength = body * heatLeft * 1.3f;
    // Smoke is laid down as paint and fire added on top as light. While the heat is full the smoke
    // has only 0.4 of its strength, so it thickens as the fire dies.
    Rgba px = Rgba::Paint(smoke.r, smoke.g, smoke.b, body * smokeAlpha * (1.0f - heatLeft * 0.6f));
    px = px + Rgba::Light(fire.r, fire.g, fire.b, fireStrength);
    // The flash of the first instant.
    px = px + Rgba::Light(1.0f, 0.95f, 0.85f, std::exp(-r * r / 0.08f) * std::exp(-t * 10.0f) * 2.0f);
    if (shockwave) {
      // The ring reaches radius 1, the edge of the picture, at t = 0.6 and has faded out by 0.7.
      const float ringRadius = 0.15f + 0.85f * SmoothStep(0.0f, 0.6f, t);
      const float ring = std::exp(-(r - ringRadius) * (r - ringRadius) / 0.0015f) * (1.0f - SmoothStep(0.2f, 0.7f, t));
      px = px + Rgba::Light(heat.mid.r, heat.mid.g, heat.mid.b, ring * 1.2f);
    }
    return px;
  });
  return raster.ToPicture({1.5f, 1.5f});
}

// Rings rushing inward and a flash as the ship folds space.
sf::Picture MakeWarpFrame(const float t) {
  Raster raster(128, 128);
  raster.Shade([&](const float u, const float v) {
    const float r = std::sqrt(u * u + v * v);
    const float angle = std::atan2(v, u);
    float light = 0.0f;
    for (int i = 0; i < 3; ++i) {
      // The three rings run a third of a cycle apart; fmod sends one that reached the centre back
      // to the rim.
      const float ringT = std::fmod(t + static_cast<float>(i) / 3.0f, 1.0f);
      const float ringR = 0.95f * (1.0f - ringT);
      // The sine is zero at both ends of a cycle, so a ring is dark when it jumps from centre to
      // rim.
      light += std::exp(-(r - ringR) * (r - ringR) / 0.002f) * std::sin(ringT * Pi) * 0.9f;
    }
    // A whole number of rays, 8, lets the pattern close where the angle wraps. The sixth power
    // narrows them: a half-bright 0.5 drops to 0.016.
    const float rays = std::pow(0.5f + 0.5f * std::sin(angle * 8.0f + t * 6.0f), 6.0f) * std::exp(-r / 0.4f) * SmoothStep(0.3f, 0.8f, t);
    // Peaks at t = 0.85; of eight frames, the seventh, at 6 / 7, is the brightest.
    const float flash = std::exp(-r * r / 0.03f) * SmoothStep(0.5f, 0.85f, t) * (1.0f - SmoothStep(0.85f, 1.0f, t)) * 2.5f;
    const Rgb color{0.55f, 0.5f, 1.0f};
    return Rgba::Light(color.r, color.g, color.b, light + rays * 0.8f) + Rgba::Light(0.9f, 0.9f, 1.0f, flash);
  });
  return raster.ToPicture({1.0f, 1.0f});
}

// The first frame gives 0 and the last exactly 1; count must be at least 2, or this divides by
// zero.
float Phase(const int i, const int count) { return static_cast<float>(i) / static_cast<float>(count - 1); }
} // namespace

// Frame names and counts must agree with those RegisterAnimationSets passes to Frames: 6 for
// shots, lasers and sparks, 10 for explosions, 8 for the warp.
void AddEffectPictures(PictureList &out) {
  constexpr int shotFrames = 6;
  for (int i = 0; i < shotFrames; ++i) {
    out.emplace_back(FrameNames::Frame("fx/shot", i), MakeShotFrame(Phase(i, shotFrames)));
    out.emplace_back(FrameNames::Frame("fx/laser", i), MakeLaserFrame(Phase(i, shotFrames)));
  }
  constexpr int sparkFrames = 6;
  for (int i = 0; i < sparkFrames; ++i) {
    const float t = Phase(i, sparkFrames);
    out.emplace_back(FrameNames::Frame("fx/spark/shot", i), MakeSparkFrame(FireHeat, t, 11u, 14, 0.8f));
    out.emplace_back(FrameNames::Frame("fx/spark/laser", i), MakeSparkFrame(PlasmaHeat, t, 12u, 18, 0.9f));
    out.emplace_back(FrameNames::Frame("fx/spark/bomb", i), MakeSparkFrame(BombHeat, t, 13u, 26, 1.0f));
  }
  constexpr int explosionFrames = 10;
  // One noise field per weapon, shared by all its frames; a different seed for each frame would
  // make the fireball flicker instead of boil.
  const Noise fire(0xf14eu);
  const Noise plasma(0xf14fu);
  const Noise bomb(0xf150u);
  for (int i = 0; i < explosionFrames; ++i) {
    const float t = Phase(i, explosionFrames);
    out.emplace_back(FrameNames::Frame("fx/explosion/shot", i), MakeExplosionFrame(FireHeat, t, fire, false, 128));
    out.emplace_back(FrameNames::Frame("fx/explosion/laser", i), MakeExplosionFrame(PlasmaHeat, t, plasma, false, 128));
    out.emplace_back(FrameNames::Frame("fx/explosion/bomb", i), MakeExplosionFrame(BombHeat, t, bomb, true, 160));
  }
  constexpr int warpFrames = 8;
  for (int i = 0; i < warpFrames; ++i) {
    out.emplace_back(FrameNames::Frame("fx/warp", i), MakeWarpFrame(Phase(i, warpFrames)));
  }
}
