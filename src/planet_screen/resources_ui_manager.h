#pragma once
// The planet screen's resource bar: the stored amount of each resource and what is on its way.
#include <array>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "world/resources_base.h"
#include "world/types.h"

class Planet;

class ResourcesUIManager : public sf::Behaviour {
public:
  static constexpr const char *CountName = "Count";
  static constexpr const char *IncrementName = "Increment";

  void Start() override;

  void UpdateResourcesCount();

  // By ResourceType, each with the labels "Count" and "Increment".
  std::array<sf::SceneObject *, ResourceTypeCount> resourcesIcons{};

private:
  static ResourceArray ComingCargos(const Planet &planet);
};
