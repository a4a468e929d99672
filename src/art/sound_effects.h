#pragma once
// The game's sound effects, synthesized: one recipe per effect, each shaped for what it marks
// (a click short and dry, an explosion with weight, the victory sting rising).
#include <array>
#include <vector>

enum class SoundEffect {
  Build,
  ButtonClickLong,
  ButtonClickShort,
  ButtonSpace,
  LaunchSpacecraft,
  MakeWarship,
  NextTurn,
  OpenPlanetScene,
  PlayGame,
  Terraforming,
  Upgrade,
  Swipe,
  Ship,
  Defeated,
  Victory,
  Warp,
  WarpSetup,
  AttackLaser,
  Attack,
  ExplosionPlanet,
  Explosion,
  Spark,
  DefenseStation,
  Refuse,
  Size
};

class SoundEffects {
public:
  static constexpr int Count = static_cast<int>(SoundEffect::Size);

  // The clip name the audio manager plays it by.
  static const char *ClipName(SoundEffect effect);
  // Length in seconds, known without synthesizing.
  static double Length(SoundEffect effect);
  // Mono samples at the sound sample rate, peak-normalized; the same every call.
  static std::vector<float> Synthesize(SoundEffect effect);
};
