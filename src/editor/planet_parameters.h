#pragma once
// The authored values of one planet on the editor screen. Its type is not among them: it is the
// digit at the end of the planet's picture name.
#include "persistence/save_data.h"
#include "platform/component.h"
#include "world/planet.h"
#include "world/types.h"

class PlanetParameters : public sf::Behaviour {
public:
  ::Owner Owner = ::Owner::None;
  float Radius = Planet::DefaultRadius;
  int SpriteIndex = 0;
  SaveData::ResourceArray DefaultYields{};
  SaveData::ResourceArray InitialInventory{};
  SaveData::BuildingArray InitialBuildings{};
};
