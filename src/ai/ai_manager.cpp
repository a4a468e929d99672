#include "ai/ai_manager.h"

#include <algorithm>
#include <string>

#include "platform/log.h"
#include "platform/scene_object.h"
#include "world/planet.h"

void AIManager::AddPlanet(Planet &planet, const std::optional<ResourceArray> &initialInventory) {
  planets.push_back(&planet);
  if (initialInventory) {
    for (int i = 0; i < ResourceTypeCount; ++i) {
      resources.Add(static_cast<ResourceType>(i), (*initialInventory)[i]);
    }
  }
  AILog("Add planet " + planet.Object().Name());
}

void AIManager::RemovePlanet(const Planet &planet) {
  planets.erase(std::remove(planets.begin(), planets.end(), &planet), planets.end());
  AILog("Remove planet " + planet.Object().Name());
}

void AIManager::AILog(const std::string_view log, const ResourcesBase *resources) {
  sf::Log::Info("AI: " + std::string(log));
  if (resources != nullptr) {
    resources->LogInventory("AI:");
  }
}
