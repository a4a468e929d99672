#pragma once
// The look of planets on the map and the minimap: glowing picture, minimap icon, range circle
// and warp station. Sits on the parent object of all planets.
#include "platform/component.h"
#include "platform/scene_object.h"

class PlanetVisualizer : public sf::Behaviour {
public:
  static constexpr float WarpStationSize = 2.0f;
  static constexpr const char *PlayerHaloName = "PlayerHalo";

  // Set by the galaxy loader from the galaxy's size.
  float minimapPlanetIconScale = 1.0f;
  float minimapWarpStationIconScale = 1.0f;

  // The screen's first drawing of every planet.
  void Start() override;

  void DrawMinimapCircles() const;
  void DrawGlowingIcons() const;
  void DrawRangeCircles() const;

  void DrawMinimapCircle(sf::SceneObject &planet) const;
  void DrawGlowingIcon(sf::SceneObject &planet) const;
  void DrawRangeCircle(sf::SceneObject &planet) const;
  void DrawWarpStation(sf::SceneObject &planet) const;
};
