#pragma once
// The planet close up: its picture, the buildings standing on it (with the upgraded looks) and
// the habitable overlay that fades in over one second after terraforming.
#include <array>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui.h"

class Planet;

class PlanetViewManager : public sf::Behaviour {
public:
  static constexpr float MaxAlpha = 1.0f;
  // The buildings drawn on the planet: CommandCenter to MilitaryBase.
  static constexpr int DrawnBuildingCount = 5;

  void Start() override;
  void Update() override;

  void UpdateBuildings();
  void PlayTerraformAnimation();

  bool TerraformAnimationOn() const { return terraformAnimationOn; }

  // --- Layout.
  sf::Image *planetPicture = nullptr;
  sf::Image *habitableOverlay = nullptr;
  std::array<sf::SceneObject *, DrawnBuildingCount> buildings{};
  sf::SceneObject *MineUpgraded = nullptr;
  sf::SceneObject *FarmUpgraded = nullptr;
  sf::SceneObject *MilitaryBaseUpgraded = nullptr;

private:
  static Planet *ShownPlanet();
  void SetOverlayAlpha(float alpha) const;
  // Shows the plain or the upgraded look of a building that can be upgraded.
  static void ShowUpgradable(sf::SceneObject *plain, sf::SceneObject *upgraded, bool isBuilt, bool isUpgraded);

  bool terraformAnimationOn = false;
  float animationEndTime = 0.0f;
};
