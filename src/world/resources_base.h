#pragma once
// The stock of the five resource kinds, never below 0 nor above its cap, and the ways to pay,
// receive and log it. Planets own a limited inventory, the alien side one unlimited pool.
#include <array>
#include <string>
#include <string_view>

#include "world/resource_map.h"
#include "world/types.h"

// Five amounts indexed by ResourceType: inventories and yields.
using ResourceArray = std::array<int, ResourceTypeCount>;

class ResourcesBase {
public:
  static constexpr int LimitedMaxCount = 999;
  static constexpr int UnlimitedMaxCount = 99999;

  explicit ResourcesBase(bool isUnlimited);
  virtual ~ResourcesBase() = default;

  // Empties the whole stock.
  virtual void Destroy();

  const ResourceArray &Inventory() const { return inventory; }
  int MaxCount() const { return maxCount; }

  // An absent cost (nullptr) is free.
  bool HasEnoughCost(const ResourceMap *cost) const;
  bool HasEnoughCost(const ResourceMap &cost) const { return HasEnoughCost(&cost); }
  // Never refuses: what would go below zero stops at zero.
  void Use(const ResourceMap *cost);
  void Use(const ResourceMap &cost) { Use(&cost); }
  void Use(ResourceType type, int cost);
  // What exceeds the cap is lost.
  void Add(const ResourceMap &gain);
  void Add(ResourceType type, int gain);

  // "prefix Aluminum:15 Titanium:0 Tritanium:0 Deuterium:20 Food:40"
  std::string InventoryLine(std::string_view prefix) const;
  // As a detail line: only the alien's turn logs it.
  void LogInventory(std::string_view prefix) const;

  static std::string TypeToString(ResourceType type);

protected:
  // Takes over a stock from outside (a file, the caller's array), held within 0 and the cap.
  void AssignInventory(const ResourceArray &values);

  ResourceArray inventory{};
  int maxCount;
};
