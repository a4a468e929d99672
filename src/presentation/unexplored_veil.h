#pragma once
// The main map's mark of space never seen: the explored map, the same picture the minimap veils
// with, laid over the galaxy as a dark haze behind every map object, so the player's ships and
// planets stay bright wherever they go.
#include "platform/vec.h"

class ExploredTexture;

class UnexploredVeil {
public:
  static constexpr const char *ObjectName = "UnexploredVeil";
  // After the star field, before everything else on the map.
  static constexpr int SortingOrder = -50;
  static constexpr sf::Color VeilColor{0.0f, 0.005f, 0.02f, 0.6f};

  // galaxy is the world rectangle the explored map covers.
  static void Build(const sf::Rect &galaxy, const ExploredTexture &explored);
};
