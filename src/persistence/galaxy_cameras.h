#pragma once
// The galaxy screen's minimap camera, found by its name: its view is the galaxy's extent, which
// the loader sets, the saver writes back and the hand-over keeps across the planet screen.
#include "platform/camera.h"

struct GalaxyCameras {
  static constexpr const char *MinimapName = "MinimapCamera";
  // None on a screen without a minimap.
  static sf::Camera *Minimap();
};
