/*
 * Keeps one amount per resource kind between 0 and maxCount, which the constructor picks once. The
 * overloads taking a ResourceMap hand each entry to the single-kind ones, where the limits are
 * applied. Paying does not check the stock, so a caller that must not underpay asks HasEnoughCost
 * first.
 */
#include "world/resources_base.h"

#include <algorithm>

#include "platform/log.h"

ResourcesBase::ResourcesBase(const bool isUnlimited) : maxCount(isUnlimited ? UnlimitedMaxCount : LimitedMaxCount) {}

void ResourcesBase::Destroy() { inventory.fill(0); }

void ResourcesBase::AssignInventory(const ResourceArray &values) {
  for (int i = 0; i < ResourceTypeCount; ++i) {
    // With a cap of 999, an incoming -5 becomes 0 and 1200 becomes 999.
    inventory[i] = std::clamp(values[i], 0, maxCount);
  }
}

bool ResourcesBase::HasEnoughCost(const ResourceMap *cost) const {
  if (cost == nullptr) {
    return true;
  }
  // An empty map passes, and an amount equal to the stock is enough.
  return std::all_of(cost->begin(), cost->end(),
                     [this](const ResourceMap::Entry &entry) { return inventory[ToIndex(entry.first)] >= entry.second; });
}

void ResourcesBase::Use(const ResourceMap *cost) {
  if (cost == nullptr) {
    return;
  }
  for (const auto &[type, amount] : *cost) {
    Use(type, amount);
  }
}

void ResourcesBase::Use(const ResourceType type, const int cost) {
  int &count = inventory[ToIndex(type)];
  // A stock of 10 charged 15 ends at 0; the missing 5 is not reported.
  count = std::max(0, count - cost);
}

void ResourcesBase::Add(const ResourceMap &gain) {
  for (const auto &[type, amount] : gain) {
    Add(type, amount);
  }
}

void ResourcesBase::Add(const ResourceType type, const int gain) {
  int &count = inventory[ToIndex(type)];
  // At a cap of 999, 990 plus 20 gives 999.
  count = std::min(count + gain, maxCount);
}

std::string ResourcesBase::InventoryLine(const std::string_view prefix) const {
  std::string line(prefix);
  for (int i = 0; i < ResourceTypeCount; ++i) {
    line += ' ';
    line += TypeToString(static_cast<ResourceType>(i));
    line += ':';
    line += std::to_string(inventory[i]);
  }
  return line;
}

void ResourcesBase::LogInventory(const std::string_view prefix) const { sf::Log::Detail(InventoryLine(prefix)); }

std::string ResourcesBase::TypeToString(const ResourceType type) {
  switch (type) {
  case ResourceType::Aluminum:
    return "Aluminum";
  case ResourceType::Titanium:
    return "Titanium";
  case ResourceType::Tritanium:
    return "Tritanium";
  case ResourceType::Deuterium:
    return "Deuterium";
  // Food shares this branch with any value outside the enum.
  default:
    return "Food";
  }
}
