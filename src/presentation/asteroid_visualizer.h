#pragma once
// Minimap icons of the asteroid belts; sits on the parent of all belts.
#include "platform/component.h"

class AsteroidVisualizer : public sf::Behaviour {
public:
  // Set by the galaxy loader from the galaxy's size.
  float minimapAsteroidIconScale = 1.0f;

  void Start() override { DrawMinimapCircles(); }
  void DrawMinimapCircles() const;
};
