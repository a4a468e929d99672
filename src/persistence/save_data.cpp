/*
 * Fills the tuning numbers of an AI record, leaving its inventory, target name and mission names
 * empty or zero.
 */
#include "persistence/save_data.h"

namespace SaveData {

AI AI::Defaults() {
  AI ai;
  ai.WarshipModeThreshold = {50, 50, 30, 50, 0};
  ai.AIRandomWorkChances = {0.2f, 0.1f, 0.2f, 0.1f, 0.1f, 0.5f, 0.5f, 0.1f, 0.1f};
  ai.AttackMissionThreshold = 10;
  ai.DefenseWarshipsMinSize = 7;
  ai.AttackWarshipsMaxSize = 10;
  ai.ResourceGainMultiplier = 0.5f;
  ai.SupplyMultiplier = 1.0f;
  return ai;
}

} // namespace SaveData
