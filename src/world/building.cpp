/*
 * Holds the state changes and content rules shared by the building kinds. Each concrete class
 * hands its flags up to Building, some by way of Upgradable, which adds the upgrade state. Destroy
 * clears what was built but leaves the unlock flags as they were.
 */
#include "world/building.h"

Building::Building(const bool isUnlocked_, const bool isBuilt_) : isUnlocked(isUnlocked_), isBuilt(isBuilt_) {}

void Building::Destroy() { isBuilt = false; }

std::string Building::TypeToString(const BuildingType type) {
  switch (type) {
  case BuildingType::CommandCenter:
    return "Command Center";
  case BuildingType::Mine:
    return "Mine";
  case BuildingType::Farm:
    return "Farm";
  case BuildingType::Residence:
    return "Residence";
  case BuildingType::MilitaryBase:
    return "Military Base";
  default:
    return "Warp Station";
  }
}

BuildingFlags Building::UnlockedByPackage(const int package) {
  BuildingFlags unlocked;
  unlocked.fill(true);
  // Package 0 offers four kinds, packages 1 and 2 add the military base, and 3 or more add the
  // warp station as well.
  unlocked[ToIndex(BuildingType::MilitaryBase)] = package >= 1;
  unlocked[ToIndex(BuildingType::WarpStation)] = package > 2;
  return unlocked;
}

bool Building::IsMilitaryBaseUpgradeUnlockedByPackage(const int package) { return package > 2; }

Upgradable::Upgradable(const bool isUnlocked, const bool isBuilt, const bool isUpgradeUnlocked_)
    : Building(isUnlocked, isBuilt), isUpgradeUnlocked(isUpgradeUnlocked_) {}

// Being virtual, this also runs through a Building reference. SetIsBuilt does not touch the
// upgrade, so without the reset here a rebuilt mine would come back upgraded.
void Upgradable::Destroy() {
  Building::Destroy();
  upgraded = false;
}

CommandCenter::CommandCenter(const bool isUnlocked, const bool isBuilt) : Building(isUnlocked, isBuilt) {}

Mine::Mine(const bool isUnlocked, const bool isBuilt, const bool isUpgradeUnlocked)
    : Upgradable(isUnlocked, isBuilt, isUpgradeUnlocked) {}

Farm::Farm(const bool isUnlocked, const bool isBuilt, const bool isUpgradeUnlocked)
    : Upgradable(isUnlocked, isBuilt, isUpgradeUnlocked) {}

Residence::Residence(const bool isUnlocked, const bool isBuilt) : Building(isUnlocked, isBuilt) {}

MilitaryBase::MilitaryBase(const bool isUnlocked, const bool isBuilt, const bool isUpgradeUnlocked)
    : Upgradable(isUnlocked, isBuilt, isUpgradeUnlocked) {}

WarpStation::WarpStation(const bool isUnlocked, const bool isBuilt) : Building(isUnlocked, isBuilt) {}
