#pragma once
// The single marker of where the galaxy's warp station sends warships.
#include <string>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/vec.h"

class WarpDestination : public sf::Behaviour {
public:
  static constexpr float Size = 150.0f;
  static constexpr float MinDistanceToWarship = 80.0f;

  // Set by the loader from the galaxy's map size.
  float minimapWarpDestinationIconScale = 1.0f;
  // Given by the galaxy controller when it sets the marker up.
  std::string warpDestinationIcon;
  std::string minimapWarpDestinationIcon;

  // Moves the child "WarpDestination" to position, making it on first use.
  sf::SceneObject &CreateOrMove(sf::Vec2 position);
};
