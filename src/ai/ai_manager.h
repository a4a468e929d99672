#pragma once
// The alien computer player: the alien planets it manages, its pooled inventory and its
// diagnostic "AI: " lines.
#include <optional>
#include <string_view>
#include <vector>

#include "world/resources_base.h"
#include "world/resources_collective.h"

class Planet;

class AIManager {
public:
  ::ResourcesCollective &Resources() { return resources; }
  const ::ResourcesCollective &Resources() const { return resources; }
  // In order of registration; a planet is listed only while the alien owns it.
  const std::vector<Planet *> &Planets() const { return planets; }

  // Adds the initial inventory, when given, to the pool.
  void AddPlanet(Planet &planet, const std::optional<ResourceArray> &initialInventory = std::nullopt);
  void RemovePlanet(const Planet &planet);

  // "AI: " + log, then the pool's inventory line when given.
  static void AILog(std::string_view log, const ResourcesBase *resources = nullptr);

private:
  ::ResourcesCollective resources;
  std::vector<Planet *> planets;
};
