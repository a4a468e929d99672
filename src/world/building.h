#pragma once
// The six building kinds every planet carries, built or not: their flags, costs and constants.
// The planet builds, upgrades and pays for them; they check nothing themselves.
#include <array>
#include <string>

#include "platform/scene_object.h"
#include "platform/vec.h"
#include "world/resource_map.h"
#include "world/types.h"

class SpaceProbe;

using BuildingFlags = std::array<bool, BuildingTypeCount>;

class Building {
public:
  Building(bool isUnlocked, bool isBuilt);
  Building(const Building &) = delete;
  Building &operator=(const Building &) = delete;
  virtual ~Building() = default;

  // Pulls the building down.
  virtual void Destroy();

  bool IsUnlocked() const { return isUnlocked; }
  void SetIsUnlocked(const bool value) { isUnlocked = value; }
  bool IsBuilt() const { return isBuilt; }
  void SetIsBuilt(const bool value) { isBuilt = value; }
  virtual const ResourceMap &Cost() const = 0;

  // Values above WarpStation also read "Warp Station".
  static std::string TypeToString(BuildingType type);

  // Which buildings a galaxy of this content level offers, by BuildingType.
  static BuildingFlags UnlockedByPackage(int package);
  static bool IsMilitaryBaseUpgradeUnlockedByPackage(int package);

private:
  bool isUnlocked;
  bool isBuilt;
};

class Upgradable : public Building {
public:
  Upgradable(bool isUnlocked, bool isBuilt, bool isUpgradeUnlocked);

  // Also loses the upgrade.
  void Destroy() override;

  bool IsUpgradeUnlocked() const { return isUpgradeUnlocked; }
  void SetIsUpgradeUnlocked(const bool value) { isUpgradeUnlocked = value; }
  bool Upgraded() const { return upgraded; }
  void SetUpgraded(const bool value) { upgraded = value; }
  virtual const ResourceMap &UpgradeCost() const = 0;

private:
  bool isUpgradeUnlocked;
  bool upgraded = false;
};

class CommandCenter : public Building {
public:
  static inline const ResourceMap DefaultCost{};
  static inline const ResourceMap DefaultTerraformingCost{{ResourceType::Deuterium, 20}, {ResourceType::Food, 20}};
  static inline const ResourceMap DefaultSpaceProbeLaunchCost{{ResourceType::Aluminum, 15}};

  CommandCenter(bool isUnlocked, bool isBuilt);

  const ResourceMap &Cost() const override { return DefaultCost; }
  const ResourceMap &terraformingCost = DefaultTerraformingCost;
  const ResourceMap &SpaceProbeLaunchCost() const { return DefaultSpaceProbeLaunchCost; }

  // The probe launched from this planet that is still flying, or none.
  SpaceProbe *Probe() const { return probe.Get(); }
  void SetProbe(const sf::Ref<SpaceProbe> value) { probe = value; }
  // Records the probe; paying is the planet's job.
  void LaunchSpaceProbe(const sf::Ref<SpaceProbe> value) { probe = value; }

private:
  sf::Ref<SpaceProbe> probe;
};

class Mine : public Upgradable {
public:
  static inline const ResourceMap DefaultCost{{ResourceType::Aluminum, 10}};
  static inline const ResourceMap DefaultUpgradeCost{{ResourceType::Aluminum, 20}, {ResourceType::Titanium, 30}};

  Mine(bool isUnlocked, bool isBuilt, bool isUpgradeUnlocked);

  const ResourceMap &Cost() const override { return DefaultCost; }
  const ResourceMap &UpgradeCost() const override { return DefaultUpgradeCost; }
};

class Farm : public Upgradable {
public:
  static inline const ResourceMap DefaultCost{{ResourceType::Aluminum, 15}};
  static inline const ResourceMap DefaultUpgradeCost{{ResourceType::Aluminum, 15}, {ResourceType::Titanium, 15}};

  Farm(bool isUnlocked, bool isBuilt, bool isUpgradeUnlocked);

  const ResourceMap &Cost() const override { return DefaultCost; }
  const ResourceMap &UpgradeCost() const override { return DefaultUpgradeCost; }
};

class Residence : public Building {
public:
  static constexpr int DefaultSupplyProduction = 10;
  static inline const ResourceMap DefaultCost{{ResourceType::Aluminum, 10}, {ResourceType::Food, 20}};

  Residence(bool isUnlocked, bool isBuilt);

  const ResourceMap &Cost() const override { return DefaultCost; }
  int SupplyProduction() const { return DefaultSupplyProduction; }
};

class MilitaryBase : public Upgradable {
public:
  // Health each own warship within the planet's radius regains per turn end.
  static constexpr int HealAmount = 10;
  static inline const ResourceMap DefaultCost{
      {ResourceType::Aluminum, 20}, {ResourceType::Titanium, 30}, {ResourceType::Food, 20}};
  static inline const ResourceMap DefaultUpgradeCost{{ResourceType::Aluminum, 60}, {ResourceType::Tritanium, 40}};

  MilitaryBase(bool isUnlocked, bool isBuilt, bool isUpgradeUnlocked);

  const ResourceMap &Cost() const override { return DefaultCost; }
  const ResourceMap &UpgradeCost() const override { return DefaultUpgradeCost; }
};

class WarpStation : public Building {
public:
  static inline const ResourceMap DefaultCost{
      {ResourceType::Aluminum, 30}, {ResourceType::Tritanium, 30}, {ResourceType::Deuterium, 50}};

  WarpStation(bool isUnlocked, bool isBuilt);

  const ResourceMap &Cost() const override { return DefaultCost; }
  // Where warships using the station arrive; meaningful only while built.
  sf::Vec2 Destination() const { return destination; }
  void SetDestination(const sf::Vec2 value) { destination = value; }

private:
  sf::Vec2 destination;
};
