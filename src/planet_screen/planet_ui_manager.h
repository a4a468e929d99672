#pragma once
// The planet's name and type on the planet screen, and the way back to the galaxy.
#include "platform/component.h"

class PlanetUIManager : public sf::Behaviour {
public:
  static constexpr const char *PlanetNameName = "PlanetName";
  static constexpr const char *PlanetTypeName = "PlanetType";

  void Start() override;
  // Escape on a desktop goes back, as the back control does.
  void Update() override;

  // The back control's action.
  void ToGalaxyScene();
};
