#pragma once
// The veil over the map outside the player's sight: one dark sprite over the whole galaxy,
// drawn only where no sight mask of a player planet, probe or warship lies, so what is out of
// sight stays on the map but dimmed.
#include "platform/vec.h"

class SightShade {
public:
  static constexpr const char *ObjectName = "SightShade";
  // In front of the map objects (near z 0), behind the popup layer.
  static constexpr float ShadeZ = -3.0f;
  // Between the shade and the popup layer: what the player plans stays bright everywhere.
  static constexpr float PlansZ = -4.0f;
  static constexpr float Overscan = 1.5f;
  static constexpr sf::Color ShadeColor{0.0f, 0.01f, 0.04f, 0.55f};

  static void Build(const sf::Rect &galaxy);
};
