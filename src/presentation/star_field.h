#pragma once
// The deep-space backdrop behind the galaxy: a soft nebula and a layer of crisp stars, spread a
// little beyond the galaxy's extent so panning to an edge never shows its border.
#include "platform/vec.h"

class StarField {
public:
  static constexpr float BackdropZ = 50.0f;
  static constexpr float Overscan = 1.4f;
  static constexpr float StarTileSize = 1600.0f;
  // A galaxy wider than this many tiles gets larger tiles instead of more: the backdrop stays a
  // few hundred objects however large a document makes the galaxy.
  static constexpr int MaxTilesPerSide = 24;

  static void Build(const sf::Rect &galaxy);
};
