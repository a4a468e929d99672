// The alien economy: building wherever the pool allows, one upgrade of each kind per lucky draw,
// and terraforming. The alien sets the building flags itself and pays from its pool.
#include <string>

#include "ai/ai_manager.h"
#include "galaxy/galaxy_manager.h"
#include "platform/random.h"
#include "world/building.h"
#include "world/planet.h"

namespace {
// Builds when the planet lacks the building and the pool can pay for it now.
void BuildIfAffordable(ResourcesCollective &pool, Planet &planet, const BuildingType type, const std::string &label) {
  // A reference, so that SetIsBuilt below changes the planet's own building and not a copy.
  Building &building = planet.Buildings(type);
  if (building.IsBuilt() || !pool.HasEnoughCost(building.Cost())) {
    return;
  }
  building.SetIsBuilt(true);
  // The pool shrinks at once, so the next planet in the caller's loop is checked against what is
  // left. With money for two mines, the first two planets lacking one get them.
  pool.Use(building.Cost());
  AIManager::AILog("Build a " + label + " in " + planet.Object().Name(), &pool);
}

// Leaves out whether the upgrade is unlocked; the military base search tests that itself.
bool CanUpgrade(const ResourcesCollective &pool, const Upgradable &building) {
  return building.IsBuilt() && !building.Upgraded() && pool.HasEnoughCost(building.UpgradeCost());
}

// A yield of 3 of a common kind and 2 of Tritanium scores 3 + 2 * 2 = 7.
int MineScore(const Planet &planet) {
  int score = 0;
  for (const auto &[type, amount] : planet.Resources().GetMineYields()) {
    // The rare kinds count twice.
    const bool rare = type == ResourceType::Tritanium || type == ResourceType::Deuterium;
    score += rare ? 2 * amount : amount;
  }
  return score;
}

int FarmScore(const Planet &planet) {
  int score = 0;
  for (const auto &entry : planet.Resources().GetFarmYields()) {
    score += entry.second;
  }
  return score;
}

// The highest score above 0; the earliest planet wins a tie.
template <typename Eligible, typename Score>
Planet *BestScored(const std::vector<Planet *> &planets, Eligible eligible, Score score) {
  Planet *best = nullptr;
  // Starting at 0 with a strict comparison means a planet that scores 0 is never chosen, even when
  // it is the only eligible one; the result is then null. Scores of 4, 7 and 7 give the second
  // planet.
  int bestScore = 0;
  for (Planet *planet : planets) {
    if (!eligible(*planet)) {
      continue;
    }
    const int value = score(*planet);
    if (value > bestScore) {
      best = planet;
      bestScore = value;
    }
  }
  return best;
}

// Returns null for an empty list without drawing a random number. The upper bound passed to Range
// is the list's size, so it has to be exclusive for the index to stay valid.
Planet *PickOne(const std::vector<Planet *> &candidates) {
  if (candidates.empty()) {
    return nullptr;
  }
  return candidates[static_cast<size_t>(sf::Random::Range(0, static_cast<int>(candidates.size())))];
}
} // namespace

// Mines go on planets of any type, while farms, residences and military bases need a habitable
// one.
void AIManager::BuildEveryPossibleMines() {
  for (Planet *planet : planets) {
    BuildIfAffordable(resources, *planet, BuildingType::Mine, "mine");
  }
}

void AIManager::BuildEveryPossibleFarms() {
  for (Planet *planet : planets) {
    if (planet->Type() == PlanetType::Habitable) {
      BuildIfAffordable(resources, *planet, BuildingType::Farm, "farm");
    }
  }
}

void AIManager::BuildEveryPossibleResidence() {
  for (Planet *planet : planets) {
    if (planet->Type() == PlanetType::Habitable) {
      BuildIfAffordable(resources, *planet, BuildingType::Residence, "residence");
    }
  }
}

void AIManager::BuildEveryPossibleMilitaryBase() {
  for (Planet *planet : planets) {
    // The residence is looked up at this moment, so one built by BuildEveryPossibleResidence just
    // before already allows a base here.
    if (planet->Type() == PlanetType::Habitable && planet->GetIsBuilt(BuildingType::Residence)) {
      BuildIfAffordable(resources, *planet, BuildingType::MilitaryBase, "military base");
    }
  }
}

Planet *AIManager::FindPlanetToUpdateMine() const {
  return BestScored(
      planets, [this](const Planet &planet) { return CanUpgrade(resources, planet.GetMine()); }, MineScore);
}

// Upgrades at most one mine per call: the affordable one with the best MineScore, or none when the
// search returns null.
void AIManager::UpgradeOneMine() {
  Planet *planet = FindPlanetToUpdateMine();
  if (planet == nullptr) {
    return;
  }
  Mine &mine = planet->GetMine();
  mine.SetUpgraded(true);
  // The flag on the building and the planet's resources are updated separately; setting the flag
  // alone would leave Resources() without the upgrade.
  planet->Resources().UpgradeMine();
  resources.Use(mine.UpgradeCost());
  AILog("Upgrade mine in " + planet->Object().Name(), &resources);
}

Planet *AIManager::FindPlanetToUpdateFarm() const {
  return BestScored(
      planets, [this](const Planet &planet) { return CanUpgrade(resources, planet.GetFarm()); }, FarmScore);
}

void AIManager::UpgradeOneFarm() {
  Planet *planet = FindPlanetToUpdateFarm();
  if (planet == nullptr) {
    return;
  }
  Farm &farm = planet->GetFarm();
  farm.SetUpgraded(true);
  planet->Resources().UpgradeFarm();
  resources.Use(farm.UpgradeCost());
  AILog("Upgrade farm in " + planet->Object().Name(), &resources);
}

Planet *AIManager::FindPlanetToUpdateMilitaryBase() const {
  std::vector<Planet *> candidates;
  for (Planet *planet : planets) {
    const MilitaryBase &base = planet->GetMilitaryBase();
    // A base needs its upgrade unlocked as well as the usual conditions. There is no yield to rank
    // bases by, so PickOne chooses among them at random.
    if (base.IsUpgradeUnlocked() && CanUpgrade(resources, base)) {
      candidates.push_back(planet);
    }
  }
  return PickOne(candidates);
}

// Unlike the mine and the farm, a base has no matching call on Resources(): the flag and the
// payment are the whole upgrade.
void AIManager::UpgradeOneMilitaryBase() {
  Planet *planet = FindPlanetToUpdateMilitaryBase();
  if (planet == nullptr) {
    return;
  }
  MilitaryBase &base = planet->GetMilitaryBase();
  base.SetUpgraded(true);
  resources.Use(base.UpgradeCost());
  AILog("Upgrade military base in " + planet->Object().Name(), &resources);
}

// The cost is checked planet by planet, and rich is a subset of affordable. With three affordable
// planets of which one yields Deuterium, that one is certain to be picked; with no such planet,
// any of the three may be.
Planet *AIManager::FindPlanetToTerraform() const {
  std::vector<Planet *> affordable;
  std::vector<Planet *> rich;
  for (Planet *planet : planets) {
    if (planet->Type() != PlanetType::Terraformable ||
        !resources.HasEnoughCost(planet->GetCommandCenter().terraformingCost)) {
      continue;
    }
    affordable.push_back(planet);
    const ResourceArray &yields = planet->Resources().Yields();
    if (yields[ToIndex(ResourceType::Tritanium)] > 0 || yields[ToIndex(ResourceType::Deuterium)] > 0) {
      rich.push_back(planet);
    }
  }
  // Planets with the rare kinds are worth the cost first.
  return PickOne(rich.empty() ? affordable : rich);
}

void AIManager::TerraformOnePlanet() {
  Planet *planet = FindPlanetToTerraform();
  if (planet == nullptr) {
    return;
  }
  // From here on the planet counts as habitable, so the farm and residence passes include it and
  // FindPlanetToTerraform no longer does. The drawing is updated after this change so that it can
  // show the new type.
  planet->SetType(PlanetType::Habitable);
  resources.Use(planet->GetCommandCenter().terraformingCost);
  galaxy.UpdatePlanetDrawing(*planet);
  AILog("Terraforming " + planet->Object().Name(), &resources);
}
