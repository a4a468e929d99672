// The alien player's state, its turn in order, the random draws, the gain bonus, supply, the
// warship-mode threshold and the bookkeeping other parts of the game call.
#include "ai/ai_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "galaxy/galaxy_manager.h"
#include "platform/float_text.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene_object.h"
#include "world/planet.h"
#include "world/warship.h"

AIManager::AIManager(GalaxyManager &galaxy_) : galaxy(galaxy_) {}

// The cast gives null both for a galaxy without an alien player and for one of another class, so
// callers must test the result.
AIManager *AIManager::Of(const GalaxyManager &galaxy) { return dynamic_cast<AIManager *>(galaxy.AlienPlayer()); }

void AIManager::SetSettlingTargetPlanet(Planet *planet) { settlingTargetPlanet = planet; }

bool AIManager::IsInAttackMission(const Warship &warship) const {
  return std::find(attackMissionWarships.begin(), attackMissionWarships.end(), &warship) != attackMissionWarships.end();
}

void AIManager::Init(const ResourceArray &warshipModeThreshold_, const ResourceArray &inventory,
                     Planet *settlingTargetPlanet_, const std::vector<float> &aIRandomWorkChances_,
                     const int attackMissionThreshold_, const int defenseWarshipsMinSize_,
                     const int attackWarshipsMaxSize_, const float resourceGainMultiplier_,
                     const float supplyMultiplier_, Planet *attackMission_,
                     std::vector<Warship *> attackMissionWarships_) {
  warshipModeThreshold = warshipModeThreshold_;
  // Replaces the whole pool, so stocks that AddPlanet put in before this call do not add to the
  // loaded inventory.
  resources = ::ResourcesCollective(inventory);
  attackMission = attackMission_;
  // Emptied before the loop because IsInAttackMission reads this same list to drop repeats. With A
  // and B registered, the input A, A, X, B leaves A, B: the second A is already in and X is not
  // among the warships. AddWarship must therefore have run for each mission ship before this call.
  attackMissionWarships.clear();
  if (attackMission != nullptr) {
    for (Warship *warship : attackMissionWarships_) {
      if (std::find(warships.begin(), warships.end(), warship) != warships.end() && !IsInAttackMission(*warship)) {
        attackMissionWarships.push_back(warship);
      }
    }
  }
  // The shorter length bounds the copy: three given chances set entries 0 to 2 and leave the rest,
  // while a list longer than the table is cut at its end.
  const size_t given = std::min(aIRandomWorkChances_.size(), aIRandomWorkChances.size());
  for (size_t k = 0; k < given; ++k) {
    aIRandomWorkChances[k] = aIRandomWorkChances_[k];
  }
  attackMissionThreshold = attackMissionThreshold_;
  defenseWarshipsMinSize = defenseWarshipsMinSize_;
  attackWarshipsMaxSize = attackWarshipsMaxSize_;
  resourceGainMultiplier = resourceGainMultiplier_;
  supplyMultiplier = supplyMultiplier_;
  settlingTargetPlanet = settlingTargetPlanet_;
}

// The steps draw on one shared pool, so their order is their priority: mines and farms come before
// housing, upgrades and warships. The random works are drawn whether or not they can then be
// carried out.
void AIManager::TakeTurn() {
  AILog("Start turn", &resources);
  BuildEveryPossibleMines();
  BuildEveryPossibleFarms();
  if (RandomPerformWork(AIRandomWork::LaunchSpaceProbe)) {
    LaunchOnePossibleSpaceProbe();
  }
  BuildEveryPossibleResidence();
  if (galaxy.Package() >= 1) {
    BuildEveryPossibleMilitaryBase();
  }
  if (RandomPerformWork(AIRandomWork::Terraforming)) {
    TerraformOnePlanet();
  }
  if (RandomPerformWork(AIRandomWork::UpgradeMine)) {
    UpgradeOneMine();
  }
  if (RandomPerformWork(AIRandomWork::UpgradeFarm)) {
    UpgradeOneFarm();
  }
  if (RandomPerformWork(AIRandomWork::UpgradeMilitaryBase)) {
    UpgradeOneMilitaryBase();
  }

  // A type other than None means warship mode, which may build several ships. Outside it one draw
  // allows at most a single ship, so the stock can still recover towards the thresholds.
  WarshipType type = CheckWarshipMode();
  if (type != WarshipType::None) {
    // Builds in a row while the stock stays above the thresholds, supply allows and a base exists.
    AILog("Warship mode");
    while (type != WarshipType::None && MakeWarship(type)) {
      type = CheckWarshipMode();
    }
  } else if (RandomPerformWork(AIRandomWork::BelowThresholdMakeWarship)) {
    type = SelectWarshipToMake();
    if (type != WarshipType::None) {
      MakeWarship(type);
    } else {
      AILog("Not enough resources or supply to make warship");
    }
  }

  // Runs after production and before the movement orders, so MoveWarships works with the mission
  // as it stands this turn.
  SetAttackMission();
  MoveWarships();

  const float multiplier = ComputeDefensiveMultiplier();
  AILog("Defensive multiplier: " + sf::FloatToText(multiplier));
  // Gained at the end of the own turn, so it is first spent in the next one.
  resources.Gain(planets, multiplier + resourceGainMultiplier);
  AILog("End turn, Supply: " + std::to_string(galaxy.TotalSupplyUse(Owner::Alien)) + "/" +
            std::to_string(TotalSupplyProduction()),
        &resources);
}

// A chance of 1 or more passes on every draw and a negative one on none; 0 passes only if the draw
// is exactly 0.
bool AIManager::RandomPerform(const float chance) { return chance >= sf::Random::Value(); }

bool AIManager::RandomPerformWork(const AIRandomWork work) {
  const float chance = AIRandomWorkChance(work);
  const bool performed = RandomPerform(chance);
  AILog("Random perform work: " + AIRandomWorkToString(work) + " with chance " + sf::FloatToText(chance) + " -> " +
        (performed ? "True" : "False"));
  return performed;
}

// The ratios are tested from the steepest down, so the first match is the largest bonus earned.
// With 7 player and 3 alien mining planets, 12 and 9 are missed but 6 is reached, giving 0.2. An
// alien with none gets 0.6 once the player has 4, since 4 * 0 is 0.
float AIManager::ComputeDefensiveMultiplier() const {
  const int player = galaxy.MiningPlanetCount(Owner::Player);
  const int alien = galaxy.MiningPlanetCount(Owner::Alien);
  if (player < 4) {
    return 0.0f;
  }
  if (player >= 4 * alien) {
    return 0.6f;
  }
  if (player >= 3 * alien) {
    return 0.4f;
  }
  if (player >= 2 * alien) {
    return 0.2f;
  }
  return 0.0f;
}

int AIManager::TotalSupplyProduction() const {
  // Scaled as a float and rounded only at the end: a multiplier of 0.5 on a production of 5 gives
  // 2.5, which becomes 2, while 7 gives 3.5 and becomes 4.
  const float scaled = supplyMultiplier * static_cast<float>(galaxy.TotalSupplyProduction(Owner::Alien));
  // A multiplier from a galaxy file could scale past what an int holds.
  constexpr float Limit = 1.0e9f;
  // The default rounding mode sends halves to the even neighbour.
  return static_cast<int>(std::nearbyint(std::clamp(scaled, -Limit, Limit)));
}

// Goes negative when the ships use more than is produced, for example 8 - 11 = -3.
int AIManager::FreeSupply() const { return TotalSupplyProduction() - galaxy.TotalSupplyUse(Owner::Alien); }

ResourceArray AIManager::UseFromTempInventory(const WarshipType type) const {
  ResourceArray left = resources.Inventory();
  for (const auto &[kind, amount] : Warship::Cost[ToIndex(type)]) {
    int &stock = left[ToIndex(kind)];
    // A shortfall ends at 0, so 20 in stock against a cost of 30 leaves 0. The result alone does
    // not tell whether the ship could be paid for.
    stock = std::max(0, stock - amount);
  }
  return left;
}

bool AIManager::HasMoreThanThreshold(const ResourceArray &inventory) const {
  for (size_t k = 0; k < warshipModeThreshold.size(); ++k) {
    // Equality fails too. Against the default 50, 50, 30, 50, 0, stocks of 60, 60, 40, 60, 0 are
    // refused because the last one is not above 0.
    if (inventory[k] <= warshipModeThreshold[k]) {
      return false;
    }
  }
  return true;
}

void AIManager::AddPlanet(Planet &planet) { AddPlanet(planet, std::nullopt); }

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
  // Matches by address; a planet that is not listed changes nothing. The pool, the settling target
  // and the attack mission are left as they are.
  planets.erase(std::remove(planets.begin(), planets.end(), &planet), planets.end());
  AILog("Remove planet " + planet.Object().Name());
}

void AIManager::AddWarship(Warship &warship) {
  warships.push_back(&warship);
  AILog("Add warship " + warship.Object().Name());
}

void AIManager::RemoveWarship(const Warship &warship) {
  warships.erase(std::remove(warships.begin(), warships.end(), &warship), warships.end());
  // The mission set must stay a subset of the warships. A ship erased from the first list alone
  // would leave its pointer behind here for later mission orders.
  attackMissionWarships.erase(std::remove(attackMissionWarships.begin(), attackMissionWarships.end(), &warship),
                              attackMissionWarships.end());
  AILog("Remove warship " + warship.Object().Name());
}

void AIManager::AILog(const std::string_view log, const ResourcesBase *resources) {
  sf::Log::Detail("AI: " + std::string(log));
  if (resources != nullptr) {
    resources->LogInventory("AI:");
  }
}
