#include "planet_screen/resources_ui_manager.h"

#include <string>

#include "galaxy/galaxy_manager.h"
#include "presentation/ui_factory.h"
#include "world/planet.h"

#if __has_include("world/cargo_manager.h")
#include "world/cargo_manager.h"
#define STARFOLD_HAS_CARGO_MANAGER 1
#endif

void ResourcesUIManager::Start() { UpdateResourcesCount(); }

ResourceArray ResourcesUIManager::ComingCargos([[maybe_unused]] const Planet &planet) {
#ifdef STARFOLD_HAS_CARGO_MANAGER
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
#endif
  // Without carriers nothing is ever on its way.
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
    UIFactory::SetText(icon->Find(IncrementName), incoming != 0 ? "+" + std::to_string(incoming) : "");
  }
}
