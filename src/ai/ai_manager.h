#pragma once
// The alien computer player. It manages the alien planets and warships, pays everything from one
// pooled inventory, and once per turn runs the alien side's economy, warship production, attack
// missions and fleet orders. The galaxy file carries its tuning, so a galaxy can make the alien
// stronger or weaker.
//
// The turn runs in ai_manager.cpp, the economy in ai_economy.cpp, expansion by probes in
// ai_expansion.cpp, production and fleet orders in ai_fleet.cpp and the path queries in
// ai_paths.cpp, over the map snapshot of ai_map_view.h.
#include <optional>
#include <string_view>
#include <vector>

#include "ai/ai_random_work.h"
#include "galaxy/alien_player.h"
#include "platform/scene_object.h"
#include "platform/vec.h"
#include "world/resources_base.h"
#include "world/resources_collective.h"
#include "world/types.h"

class AIMapView;
class GalaxyManager;
class Movable;
class Planet;
class Warship;

class AIManager : public IAlienPlayer {
public:
  static constexpr float BomberChance = 0.3f;
  static constexpr ResourceArray DefaultWarshipModeThreshold{50, 50, 30, 50, 0};
  static constexpr int DefaultAttackMissionThreshold = 10;
  static constexpr int DefaultDefenseWarshipsMinSize = 7;
  static constexpr int DefaultAttackWarshipsMaxSize = 10;
  static constexpr float DefaultResourceGainMultiplier = 0.5f;
  static constexpr float DefaultSupplyMultiplier = 1.0f;

  // The galaxy whose containers and counts the alien plays on; it owns this player.
  explicit AIManager(GalaxyManager &galaxy);
  // The alien player of the galaxy; none when the galaxy was given another kind.
  static AIManager *Of(const GalaxyManager &galaxy);

  // --- State.
  const ResourceArray &WarshipModeThreshold() const { return warshipModeThreshold; }
  void SetWarshipModeThreshold(const ResourceArray &value) { warshipModeThreshold = value; }
  ::ResourcesCollective &Resources() override { return resources; }
  const ::ResourcesCollective &Resources() const override { return resources; }
  const std::vector<Planet *> &Planets() const override { return planets; }
  // In order of registration, from creation or load until destruction.
  const std::vector<Warship *> &Warships() const override { return warships; }
  Planet *SettlingTargetPlanet() const override { return settlingTargetPlanet.Get(); }
  void SetSettlingTargetPlanet(Planet *planet);
  const AIRandomWorkChanceTable &AIRandomWorkChances() const { return aIRandomWorkChances; }
  float AIRandomWorkChance(const AIRandomWork work) const { return aIRandomWorkChances[ToIndex(work)]; }
  void SetAIRandomWorkChance(const AIRandomWork work, const float chance) { aIRandomWorkChances[ToIndex(work)] = chance; }
  int AttackMissionThreshold() const { return attackMissionThreshold; }
  void SetAttackMissionThreshold(const int value) { attackMissionThreshold = value; }
  int DefenseWarshipsMinSize() const { return defenseWarshipsMinSize; }
  void SetDefenseWarshipsMinSize(const int value) { defenseWarshipsMinSize = value; }
  int AttackWarshipsMaxSize() const { return attackWarshipsMaxSize; }
  void SetAttackWarshipsMaxSize(const int value) { attackWarshipsMaxSize = value; }
  float ResourceGainMultiplier() const { return resourceGainMultiplier; }
  void SetResourceGainMultiplier(const float value) { resourceGainMultiplier = value; }
  float SupplyMultiplier() const { return supplyMultiplier; }
  void SetSupplyMultiplier(const float value) { supplyMultiplier = value; }
  Planet *AttackMission() const override { return attackMission.Get(); }
  // A set kept in the order its ships joined; each is also in Warships.
  const std::vector<Warship *> &AttackMissionWarships() const override { return attackMissionWarships; }
  bool IsInAttackMission(const Warship &warship) const;

  // The loader's call once every planet and warship exists; Planets and Warships stay as they are.
  // Chances beyond the given ones keep their current values. The mission set keeps, once each, only
  // the alien's own warships, and nothing without a mission: every mission ship is one that exists.
  void Init(const ResourceArray &warshipModeThreshold, const ResourceArray &inventory, Planet *settlingTargetPlanet,
            const std::vector<float> &aIRandomWorkChances, int attackMissionThreshold, int defenseWarshipsMinSize,
            int attackWarshipsMaxSize, float resourceGainMultiplier, float supplyMultiplier, Planet *attackMission,
            std::vector<Warship *> attackMissionWarships);

  // --- The turn.
  void TakeTurn() override;
  // One draw: true when chance is at least a uniform float of 0..1.
  static bool RandomPerform(float chance);
  // One logged draw against the work's chance.
  bool RandomPerformWork(AIRandomWork work);
  // The catch-up bonus on the alien's gain while the player mines on many more planets.
  float ComputeDefensiveMultiplier() const;
  // The alien's scaled supply, rounded to the nearest integer, halves to even.
  int TotalSupplyProduction() const;
  // The pool's stocks after paying for a warship of the type, none below 0; the pool is unchanged.
  ResourceArray UseFromTempInventory(WarshipType type) const;
  // Every stock strictly above its threshold.
  bool HasMoreThanThreshold(const ResourceArray &inventory) const;

  // --- Path queries: whether a straight segment runs through a hazard or a player planet's sight.
  // Hidden objects count like shown ones.
  bool PlayerPlanetInPath(sf::Vec2 point1, sf::Vec2 point2) const;
  bool BlackHoleInPath(sf::Vec2 point1, sf::Vec2 point2) const;
  bool AsteroidInPath(sf::Vec2 point1, sf::Vec2 point2) const;

  // --- Bookkeeping by other parts of the game.
  void AddPlanet(Planet &planet) override;
  // Adds the initial inventory, when given, to the pool.
  void AddPlanet(Planet &planet, const std::optional<ResourceArray> &initialInventory);
  void RemovePlanet(const Planet &planet) override;
  void AddWarship(Warship &warship);
  // Also takes the ship out of the attack mission.
  void RemoveWarship(const Warship &warship) override;

  // "AI: " + log, then the pool's inventory line when given; detail lines, for the alien's plans.
  static void AILog(std::string_view log, const ResourcesBase *resources = nullptr);

  // --- Economy.
  void BuildEveryPossibleMines();
  void BuildEveryPossibleFarms();
  void BuildEveryPossibleResidence();
  void BuildEveryPossibleMilitaryBase();
  Planet *FindPlanetToUpdateMine() const;
  void UpgradeOneMine();
  Planet *FindPlanetToUpdateFarm() const;
  void UpgradeOneFarm();
  Planet *FindPlanetToUpdateMilitaryBase() const;
  void UpgradeOneMilitaryBase();
  Planet *FindPlanetToTerraform() const;
  void TerraformOnePlanet();

  // --- Expansion by space probes.
  std::vector<Planet *> GetSpaceProbeLaunchCandidatePlanets() const;
  Planet *FindNearestEmptyPlanet(sf::Vec2 position) const;
  void LaunchOnePossibleSpaceProbe();
  // The arrival handler of the alien's settling probe, after each of its steps.
  void Settle(Movable *movable, sf::Vec2 moveStartPos, bool arrivedTarget);

  // --- Warships and fleet.
  WarshipType CheckWarshipMode() const;
  WarshipType SelectWarshipToMake();
  Planet *FindPlanetToMakeWarship() const;
  bool MakeWarship(WarshipType type);
  void SetAttackMission();
  void SelectAttackMission(int maxFleetSize);
  std::vector<Warship *> ChooseAttackMissionWarships() const;
  void MoveWarships();
  void SetTargetPositionIfSafe(Warship &warship, const Planet &planet) const;
  static sf::Vec2 RandomPositionAroundPlanet(const Warship &warship, const Planet &planet);
  std::vector<Planet *> SelectTwoClosestAlienPlanets(const Warship &warship) const;
  Planet *ClosestAlienPlanetWithMilitaryBase(sf::Vec2 pos) const;
  bool IsPlayerWarshipInRange(sf::Vec2 pos, float range) const;
  bool IsPlayerPlanetInRange(const Warship &alienWarship) const;

private:
  // Free supply: the alien's production less what its warships use.
  int FreeSupply() const;
  bool QualifiesForWarshipMode(WarshipType type, int freeSupply) const;
  bool CanAffordWarship(WarshipType type, int freeSupply) const;
  void StartAttackMission();
  void EndAttackMission();
  // The same decisions on one view of the map taken for the whole batch.
  Planet *FindNearestEmptyPlanet(const AIMapView &view, sf::Vec2 position) const;
  bool IsSettlingProbeUnderWay() const;
  void SelectAttackMission(const AIMapView &view, int maxFleetSize);
  std::vector<Warship *> ChooseAttackMissionWarships(const AIMapView &view) const;
  void GiveMissionOrder(const AIMapView &view, Warship &warship);
  static void GivePatrolOrder(const AIMapView &view, Warship &warship);
  static void SetTargetPositionIfSafe(const AIMapView &view, Warship &warship, const Planet &planet);
  static std::vector<Planet *> SelectTwoClosestAlienPlanets(const AIMapView &view, const Warship &warship);
  static Planet *ClosestAlienPlanetWithMilitaryBase(const AIMapView &view, sf::Vec2 pos);

  GalaxyManager &galaxy;
  ResourceArray warshipModeThreshold = DefaultWarshipModeThreshold;
  ::ResourcesCollective resources;
  std::vector<Planet *> planets;
  std::vector<Warship *> warships;
  sf::Ref<Planet> settlingTargetPlanet;
  AIRandomWorkChanceTable aIRandomWorkChances = DefaultAIRandomWorkChances;
  int attackMissionThreshold = DefaultAttackMissionThreshold;
  int defenseWarshipsMinSize = DefaultDefenseWarshipsMinSize;
  int attackWarshipsMaxSize = DefaultAttackWarshipsMaxSize;
  float resourceGainMultiplier = DefaultResourceGainMultiplier;
  float supplyMultiplier = DefaultSupplyMultiplier;
  sf::Ref<Planet> attackMission;
  std::vector<Warship *> attackMissionWarships;
};
