#pragma once
// Minimap icons and range circles of the black holes; sits on the parent of all black holes.
#include "platform/component.h"

class BlackHoleVisualizer : public sf::Behaviour {
public:
  // Set by the galaxy loader from the galaxy's size.
  float minimapBlackHoleIconScale = 1.0f;

  void Start() override {
    DrawMinimapCircles();
    DrawRangeCircles();
  }
  void DrawMinimapCircles() const;
  void DrawRangeCircles() const;
};
