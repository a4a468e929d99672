/*
 * Builds the history snapshot of one turn from the live galaxy, reading it without changing
 * anything. TakeTurnSample runs the same per-side pass twice, once for the player and once for the
 * alien, then adds the turn number and, for the player only, the explored share of the map. The
 * two sides differ in where their stock comes from: the player's is summed planet by planet, the
 * alien's is copied from its pool.
 */
#include <algorithm>

#include "galaxy/alien_player.h"
#include "galaxy/galaxy_manager.h"
#include "world/explored_texture.h"
#include "world/planet.h"
#include "world/resources_collective.h"
#include "world/warship.h"

namespace {

// Adds on top of what is there, so a planet's mine and farm yields of one type sum up: 3 and then
// 2 give 5.
void AddYields(std::array<int, ResourceTypeCount> &mined, const ResourceMap &yields) {
  for (const auto &[type, amount] : yields) {
    mined[ToIndex(type)] += amount;
  }
}

} // namespace

SideSample GalaxyManager::TakeSideSample(const ::Owner side) const {
  SideSample sample;
  for (const Planet *planet : Planets()) {
    if (planet->Owner() != side) {
      continue;
    }
    ++sample.Planets;
    if (planet->GetMine().IsBuilt()) {
      AddYields(sample.Mined, planet->Resources().GetMineYields());
    }
    if (planet->GetFarm().IsBuilt()) {
      AddYields(sample.Mined, planet->Resources().GetFarmYields());
    }
    if (side == ::Owner::Player) {
      for (int k = 0; k < ResourceTypeCount; ++k) {
        sample.Stock[k] += planet->Resources().Inventory()[k];
      }
    }
  }
  // The alien spends from one pool; what its planets hold is not its to use.
  if (side == ::Owner::Alien && alienPlayer != nullptr) {
    // The copy is as long as the pool and checks no bounds, so Stock must have at least as many
    // entries.
    const ResourceArray &pool = alienPlayer->Resources().Inventory();
    std::copy(pool.begin(), pool.end(), sample.Stock.begin());
  }
  for (const Warship *warship : Warships()) {
    if (warship->Owner() == side && !warship->Object().IsDestroying()) {
      ++sample.Warships[ToIndex(warship->Type())];
    }
  }
  // Defense stations are left out of this figure, although the ship counts above include them.
  sample.SupplyInUse = TotalSupplyUse(side);
  sample.SupplyAvailable = TotalSupplyProduction(side);
  return sample;
}

TurnSample GalaxyManager::TakeTurnSample() const {
  TurnSample sample;
  sample.Turn = turnCount;
  sample.Player = TakeSideSample(::Owner::Player);
  sample.Player.ExploredPermille = exploredTexture != nullptr ? exploredTexture->ExploredPermille() : 0;
  sample.Alien = TakeSideSample(::Owner::Alien);
  return sample;
}
