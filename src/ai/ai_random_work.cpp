/*
 * Turns an alien action into fixed text with one case per enumerator, so a new action needs its
 * own case here.
 */
#include "ai/ai_random_work.h"

std::string AIRandomWorkToString(const AIRandomWork work) {
  switch (work) {
  case AIRandomWork::LaunchSpaceProbe:
    return "LaunchSpaceProbe";
  case AIRandomWork::Terraforming:
    return "Terraforming";
  case AIRandomWork::UpgradeMine:
    return "UpgradeMine";
  case AIRandomWork::UpgradeFarm:
    return "UpgradeFarm";
  case AIRandomWork::BelowThresholdMakeWarship:
    return "BelowThresholdMakeWarship";
  case AIRandomWork::MakeDestroyer:
    return "MakeDestroyer";
  case AIRandomWork::MakeAssaultShip:
    return "MakeAssaultShip";
  case AIRandomWork::SetAttackMission:
    return "SetAttackMission";
  case AIRandomWork::UpgradeMilitaryBase:
    return "UpgradeMilitaryBase";
  // Size and values outside the enumeration end here, so every input gives a string.
  default:
    return "Size";
  }
}
