#pragma once
// Asteroid belts: fixed hazards that may destroy probes and strike warships passing near them.
#include <string>

#include "platform/scene_object.h"
#include "platform/vec.h"

class Asteroid {
public:
  static constexpr float Size = 100.0f;
  static constexpr float Range = 150.0f;
  static constexpr float SpaceProbeDestroyChance = 0.5f;
  static constexpr int Attack = 15;

  // A belt "Asteroid" under parent showing sprite, rotated about the view axis in degrees.
  static sf::SceneObject &Create(sf::SceneObject &parent, sf::Vec2 position, float rotation, const std::string &sprite);
};
