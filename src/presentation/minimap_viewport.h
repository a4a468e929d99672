#pragma once
// Keeps the minimap camera's viewport on the minimap's place in the heads-up display, whatever
// the window's size and the UI scale.
#include "platform/component.h"

class MinimapViewport : public sf::Behaviour {
public:
  void Start() override { Fit(); }
  void Update() override { Fit(); }
  // A hidden minimap draws nothing: its camera's viewport closes.
  void OnDisable() override;

private:
  void Fit() const;
};
