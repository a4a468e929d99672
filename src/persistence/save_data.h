#pragma once
// The records of the galaxy document and of the cleared-galaxies record, field for field and in
// the order their members are written. A member missing from a file reads as its zero value.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vec.h"
#include "world/game_history.h"
#include "world/types.h"

namespace SaveData {

// The number of occasional alien actions whose chances a galaxy may tune.
constexpr int AIRandomWorkCount = 9;
// Cells of the explored map as saved: 400 x 400.
constexpr int ExploredTextureLength = 400 * 400;

using ResourceArray = std::array<int, ResourceTypeCount>;
using BuildingArray = std::array<bool, BuildingTypeCount>;

struct Planet {
  std::string Name;
  bool Active = false;
  int Type = 0;
  sf::Vec2 Position;
  int Owner = 0;
  int SpriteIndex = 0;
  float Radius = 0.0f;
  int Attack = 0;
  int Health = 0;
  std::string ProvidingTo;
  ResourceArray DefaultYields{};
  ResourceArray Yields{};
  ResourceArray Inventory{};
  BuildingArray Buildings{};
  BuildingArray Upgrades{};
  sf::Vec2 WarpDestination;

  bool operator==(const Planet &) const = default;
};

struct SpaceProbe {
  sf::Vec2 Position;
  int Owner = 0;
  sf::Vec2 TargetPosition;
  bool IsArrived = false;
  std::string StartPlanetName;

  bool operator==(const SpaceProbe &) const = default;
};

struct Warship {
  std::string Name;
  sf::Vec2 Position;
  float Angle = 0.0f;
  int Owner = 0;
  sf::Vec2 TargetPosition;
  bool IsArrived = false;
  int Type = 0;
  int Health = 0;
  int Level = 0;
  int AttackWarship = 0;
  int AttackPlanet = 0;
  bool IsDefenseStation = false;

  bool operator==(const Warship &) const = default;
};

struct Cargo {
  sf::Vec2 Position;
  std::string FromPlanetName;
  std::string ToPlanetName;
  ResourceArray Resources{};

  bool operator==(const Cargo &) const = default;
};

struct Asteroid {
  bool Active = false;
  sf::Vec2 Position;
  int SpriteIndex = 0;
  float Rotation = 0.0f;

  bool operator==(const Asteroid &) const = default;
};

struct BlackHole {
  bool Active = false;
  sf::Vec2 Position;

  bool operator==(const BlackHole &) const = default;
};

struct AI {
  ResourceArray WarshipModeThreshold{};
  ResourceArray Inventory{};
  std::string SettlingTargetPlanetName;
  // May hold fewer than AIRandomWorkCount chances; the missing ones keep their defaults.
  std::vector<float> AIRandomWorkChances;
  int AttackMissionThreshold = 0;
  int DefenseWarshipsMinSize = 0;
  int AttackWarshipsMaxSize = 0;
  float ResourceGainMultiplier = 0.0f;
  float SupplyMultiplier = 0.0f;
  std::string AttackMissionName;
  std::vector<std::string> AttackMissionWarshipNames;

  // The alien player's starting tuning, written into every new galaxy definition.
  static AI Defaults();

  bool operator==(const AI &) const = default;
};

struct Galaxy {
  std::string Version;
  int Package = 0;
  int TurnCount = 0;
  std::string Name;
  sf::Vec2 Pivot;
  int Goal = 0;
  sf::Vec2 Center;
  float HalfHeight = 0.0f;
  int NewWarshipNumber = 0;
  // Fewer than 2 entries: nothing explored yet.
  std::vector<int16_t> ExploredTexture;
  std::vector<Planet> Planets;
  std::vector<SpaceProbe> SpaceProbes;
  std::vector<Warship> Warships;
  std::vector<Cargo> Cargos;
  std::vector<Asteroid> Asteroids;
  std::vector<BlackHole> BlackHoles;
  ::SaveData::AI AI;
  // Optional: files from before it was kept, and definitions, have none.
  GameHistory History;

  bool operator==(const Galaxy &) const = default;
};

struct Achievement {
  // Each name at most once, in the order the galaxies were first won.
  std::vector<std::string> ClearedGalaxies;

  bool operator==(const Achievement &) const = default;
};

} // namespace SaveData
