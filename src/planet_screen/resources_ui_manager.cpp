/*
 * Fills the resource bar from the active planet's stock and the cargos heading for it.
 * UpdateResourcesCount reads both as arrays indexed by resource type and writes them to the icon
 * at the same index. It runs once at start and not per frame, so it has to be called again after a
 * change for the bar to follow.
 */
#include "planet_screen/resources_ui_manager.h"

#include <string>

#include "galaxy/galaxy_manager.h"
#include "presentation/ui_factory.h"
#include "world/cargo_manager.h"
#include "world/planet.h"

void ResourcesUIManager::Start() { UpdateResourcesCount(); }

ResourceArray ResourcesUIManager::ComingCargos(const Planet &planet) {
  const GalaxyManager *galaxy = GalaxyManager::Instance();
  if (galaxy != nullptr && galaxy->cargos != nullptr) {
    if (const CargoManager *manager = galaxy->cargos->Get<CargoManager>()) {
      ResourceArray coming{};
      const auto amounts = manager->GetComingCargos(planet);
      for (int i = 0; i < ResourceTypeCount; ++i) {
        coming[static_cast<size_t>(i)] = amounts[static_cast<size_t>(i)];
      }
      return coming;
    }
  }
  // Without a galaxy, a cargo object or its manager, nothing counts as being on the way, and the
  // stock is still shown.
  return {};
}

void ResourcesUIManager::UpdateResourcesCount() {
  const GalaxyManager *galaxy = GalaxyManager::Instance();
  const Planet *planet = galaxy != nullptr ? galaxy->ActivePlanet() : nullptr;
  if (planet == nullptr) {
    return;
  }
  const ResourceArray &stock = planet->Resources().Inventory();
  const ResourceArray coming = ComingCargos(*planet);
  for (int i = 0; i < ResourceTypeCount; ++i) {
    sf::SceneObject *icon = resourcesIcons[static_cast<size_t>(i)];
    if (icon == nullptr) {
      continue;
    }
    const int incoming = coming[static_cast<size_t>(i)];
    UIFactory::SetText(icon->Find(CountName), std::to_string(stock[static_cast<size_t>(i)]));
    // The empty text clears an amount left by an earlier call once nothing is coming.
    UIFactory::SetText(icon->Find(IncrementName), incoming != 0 ? UIFactory::PlusText(incoming) : "");
  }
}
