/*
 * Turns a planet's yields into stock and keeps the current yields beside the defaults they come
 * from. Mining and farming hand yields to the inherited Add, so the inventory cap applies.
 * Upgrades recompute from the defaults, and Destroy goes back to them.
 */
#include "world/resources.h"

namespace {

constexpr ResourceType MinedKinds[] = {ResourceType::Aluminum, ResourceType::Titanium, ResourceType::Tritanium,
                                       ResourceType::Deuterium};

// The float addition is made to the integer default yield and truncated toward zero.
int UpgradedYield(const int defaultYield, const float addition) {
  // A default yield of 3 with an addition of 1.0 gives 4.
  return static_cast<int>(static_cast<float>(defaultYield) + addition);
}

} // namespace

Resources::Resources() : ResourcesBase(false) {}

Resources::Resources(const ResourceArray &defaultYields_, const ResourceArray &yields_, const ResourceArray &inventory_)
    : ResourcesBase(false), yields(yields_), defaultYields(defaultYields_) {
  AssignInventory(inventory_);
}

void Resources::Mine() {
  for (const ResourceType kind : MinedKinds) {
    Add(kind, yields[ToIndex(kind)]);
  }
}

void Resources::Cultivate() { Add(ResourceType::Food, yields[ToIndex(ResourceType::Food)]); }

ResourceMap Resources::GetMineYields() const {
  ResourceMap mined;
  for (const ResourceType kind : MinedKinds) {
    if (yields[ToIndex(kind)] > 0) {
      mined.Set(kind, yields[ToIndex(kind)]);
    }
  }
  return mined;
}

ResourceMap Resources::GetFarmYields() const {
  ResourceMap farmed;
  const int food = yields[ToIndex(ResourceType::Food)];
  if (food > 0) {
    farmed.Set(ResourceType::Food, food);
  }
  return farmed;
}

void Resources::UpgradeMine() {
  for (const ResourceType kind : MinedKinds) {
    const int defaultYield = defaultYields[ToIndex(kind)];
    // A kind the planet does not yield by default stays that way: 0 is skipped, while 3 becomes 4.
    if (defaultYield >= 1) {
      yields[ToIndex(kind)] = UpgradedYield(defaultYield, MineUpgradeAddition);
    }
  }
}

void Resources::UpgradeFarm() {
  const int food = ToIndex(ResourceType::Food);
  // Food has no minimum default, so even a default of 0 becomes 1.
  yields[food] = UpgradedYield(defaultYields[food], FarmUpgradeAddition);
}

void Resources::Destroy() {
  ResourcesBase::Destroy();
  // The base class only empties the stock; the yields live here and are reset here.
  yields = defaultYields;
}
