#pragma once
// The alien player's occasional actions: each is drawn against its own chance once per turn.
#include <array>
#include <string>

enum class AIRandomWork {
  LaunchSpaceProbe = 0,
  Terraforming = 1,
  UpgradeMine = 2,
  UpgradeFarm = 3,
  BelowThresholdMakeWarship = 4,
  MakeDestroyer = 5,
  MakeAssaultShip = 6,
  SetAttackMission = 7,
  UpgradeMilitaryBase = 8,
  Size = 9
};

constexpr int AIRandomWorkCount = static_cast<int>(AIRandomWork::Size);
constexpr int ToIndex(const AIRandomWork work) { return static_cast<int>(work); }

using AIRandomWorkChanceTable = std::array<float, AIRandomWorkCount>;

// The chances a galaxy starts from unless its file says otherwise.
inline constexpr AIRandomWorkChanceTable DefaultAIRandomWorkChances{0.2f, 0.1f, 0.2f, 0.1f, 0.1f,
                                                                    0.5f, 0.5f, 0.1f, 0.1f};

// The enumerator's own name, as the log shows it.
std::string AIRandomWorkToString(AIRandomWork work);
