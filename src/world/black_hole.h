#pragma once
// Black holes: fixed hazards that destroy any probe or warship ending a step near them.
#include <string>

#include "platform/scene_object.h"
#include "platform/vec.h"

class BlackHole {
public:
  static constexpr float Size = 200.0f;
  static constexpr float Range = 300.0f;
  static constexpr sf::Color OverlayColor{1.0f, 1.0f, 1.0f, 0.7f};

  // The hazard radius in the black hole's own units, for its range circle.
  static constexpr float LocalRadius() { return Range / Size; }

  // A black hole "BlackHole" under parent playing the animation set anim.
  static sf::SceneObject &Create(sf::SceneObject &parent, sf::Vec2 position, const std::string &anim);
};
