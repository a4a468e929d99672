#pragma once
// The sounds the galaxy's rules and commands call for. The rules only say which one is due; the
// audio manager that holds Instance listens and plays it, and with none listening nothing sounds.
#include "platform/event.h"

enum class GalaxySound {
  ButtonClickLong,
  ButtonClickShort,
  ButtonSpace,
  LaunchSpacecraft,
  NextTurn,
  OpenPlanetScene,
  Ship,
  Warp,
  WarpSetup,
  Attack,
  AttackLaser,
  Explosion,
  ExplosionPlanet,
  Spark,
  DefenseStation,
  Refuse,
};

struct GalaxySounds {
  // Subscribers run in subscription order, synchronously.
  static sf::Event<GalaxySound> &OnSound();
  static void Play(GalaxySound sound) { OnSound().Raise(sound); }
};
