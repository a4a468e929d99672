/*
 * Dresses the planet picture for the active planet and shows the building objects that match what
 * is built. Start picks the pictures and calls UpdateBuildings, which has to be called again when
 * a building changes, because Update doesn't do it. PlayTerraformAnimation only arms the fade;
 * Update then raises the overlay's alpha until the end time is reached. Layout pointers may be
 * null, and those parts are skipped.
 */
#include "planet_screen/planet_view_manager.h"

#include <algorithm>

#include "galaxy/galaxy_manager.h"
#include "planet_screen/planet_sprite_loader.h"
#include "platform/time.h"
#include "world/planet.h"

Planet *PlanetViewManager::ShownPlanet() {
  const GalaxyManager *galaxy = GalaxyManager::Instance();
  return galaxy != nullptr ? galaxy->ActivePlanet() : nullptr;
}

void PlanetViewManager::Start() {
  terraformAnimationOn = false;
  const Planet *planet = ShownPlanet();
  if (planet == nullptr) {
    return;
  }
  // The habitable look lies over the look the planet had before it was terraformed.
  const PlanetType baseLook = planet->Type() == PlanetType::Habitable ? PlanetType::Terraformable : planet->Type();
  if (const PlanetSpriteLoader *loader = PlanetSpriteLoader::Instance()) {
    if (planetPicture != nullptr) {
      planetPicture->picture = loader->Picture(planet->SpriteIndex(), baseLook);
    }
    if (habitableOverlay != nullptr) {
      habitableOverlay->picture = loader->Picture(planet->SpriteIndex(), PlanetType::Habitable);
    }
  }
  if (habitableOverlay != nullptr) {
    // A planet that is already habitable shows the overlay at full alpha straight away, without a
    // fade.
    habitableOverlay->Object().SetActive(planet->Type() == PlanetType::Habitable);
    SetOverlayAlpha(MaxAlpha);
  }
  UpdateBuildings();
}

void PlanetViewManager::Update() {
  if (!terraformAnimationOn) {
    return;
  }
  // The fade lasts one second and is measured back from its end: with an end time of 10, a clock
  // of 9.25 gives 0.25, and a clock of 10 or more gives 1 and stops the fade.
  float a = static_cast<float>(sf::Time::Now()) - animationEndTime + 1.0f;
  if (a >= 1.0f) {
    a = 1.0f;
    terraformAnimationOn = false;
  }
  SetOverlayAlpha(std::max(0.0f, a) * MaxAlpha);
}

void PlanetViewManager::UpdateBuildings() {
  const Planet *planet = ShownPlanet();
  if (planet == nullptr) {
    return;
  }
  const auto shown = [](sf::SceneObject *object, const bool active) {
    if (object != nullptr) {
      object->SetActive(active);
    }
  };
  // The array has five entries, so ToIndex has to map the five types used here to 0 through 4.
  shown(buildings[ToIndex(BuildingType::CommandCenter)], planet->GetIsBuilt(BuildingType::CommandCenter));
  shown(buildings[ToIndex(BuildingType::Residence)], planet->GetIsBuilt(BuildingType::Residence));
  ShowUpgradable(buildings[ToIndex(BuildingType::Mine)], MineUpgraded, planet->GetMine().IsBuilt(),
                 planet->GetMine().Upgraded());
  ShowUpgradable(buildings[ToIndex(BuildingType::Farm)], FarmUpgraded, planet->GetFarm().IsBuilt(),
                 planet->GetFarm().Upgraded());
  ShowUpgradable(buildings[ToIndex(BuildingType::MilitaryBase)], MilitaryBaseUpgraded,
                 planet->GetMilitaryBase().IsBuilt(), planet->GetMilitaryBase().Upgraded());
}

// The two conditions exclude each other, so at most one look is visible. A building that isn't
// built hides both, even if it is marked as upgraded.
void PlanetViewManager::ShowUpgradable(sf::SceneObject *plain, sf::SceneObject *upgraded, const bool isBuilt,
                                       const bool isUpgraded) {
  if (upgraded != nullptr) {
    upgraded->SetActive(isUpgraded && isBuilt);
  }
  if (plain != nullptr) {
    plain->SetActive(!isUpgraded && isBuilt);
  }
}

void PlanetViewManager::PlayTerraformAnimation() {
  if (habitableOverlay == nullptr) {
    return;
  }
  // Start leaves the overlay at full alpha even while it is hidden. Without this reset the
  // habitable look could appear at full strength until the next Update.
  SetOverlayAlpha(0.0f);
  habitableOverlay->Object().SetActive(true);
  terraformAnimationOn = true;
  animationEndTime = static_cast<float>(sf::Time::Now()) + 1.0f;
}

void PlanetViewManager::SetOverlayAlpha(const float alpha) const {
  if (habitableOverlay != nullptr) {
    habitableOverlay->color = sf::Color{1.0f, 1.0f, 1.0f, alpha};
  }
}
