#pragma once
// A planet's inventory with its yields: what one turn of mining and farming adds.
#include "world/resource_map.h"
#include "world/resources_base.h"

class Resources : public ResourcesBase {
public:
  static constexpr float MineUpgradeAddition = 1.0f;
  static constexpr float FarmUpgradeAddition = 1.0f;

  Resources();
  // Each array is copied.
  Resources(const ResourceArray &defaultYields, const ResourceArray &yields, const ResourceArray &inventory);

  const ResourceArray &Yields() const { return yields; }
  // As authored; never changes.
  const ResourceArray &DefaultYields() const { return defaultYields; }

  void Mine();
  void Cultivate();
  // The mined kinds with a positive yield, in kind order.
  ResourceMap GetMineYields() const;
  // Food with its yield when positive; empty otherwise.
  ResourceMap GetFarmYields() const;
  // Upgrades always start from the default yields, so a second upgrade changes nothing.
  void UpgradeMine();
  void UpgradeFarm();
  // Empties the stock and drops every upgrade of the yields.
  void Destroy() override;

private:
  ResourceArray yields{};
  ResourceArray defaultYields{};
};
