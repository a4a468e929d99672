#pragma once
// Labels every authored planet with its name, type, default yields, initial stock and initial
// buildings, refreshed every frame. Sits on the planets container.
#include <array>
#include <string>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "world/types.h"

class PlanetParametersVisualizer : public sf::Behaviour {
public:
  static constexpr float xOffset = 50.0f;
  static constexpr float yOffsetDefaultYields = 210.0f;
  static constexpr float yOffsetInitialInventory = 140.0f;
  static constexpr float yOffsetInitialBuildings = 70.0f;
  static constexpr float yOffsetType = -70.0f;
  static constexpr float xInterval = 70.0f;
  static constexpr const char *CanvasName = "Canvas";

  std::array<std::string, ResourceTypeCount> resourceIcons;
  std::array<std::string, ResourceTypeCount> resourceNonexistIcons;
  std::array<std::string, BuildingTypeCount> buildingExistIcons;
  std::array<std::string, BuildingTypeCount> buildingNonexistIcons;

  PlanetParametersVisualizer();

  void Start() override { AddUIElements(); }
  // Planets added since the last frame get their labels too.
  void Update() override { AddUIElements(); }

  // Gives every planet without labels its "Canvas" of labels.
  void AddUIElements();
  void UpdateUIElements() const;
  void AddUIElements(sf::SceneObject &planet) const;
};
