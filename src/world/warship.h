#pragma once
// The mobile combatants of both sides: stats per type, the damage formula of every attack in the
// game, levels, healing, and a turn step that steers around other warships.
#include <array>
#include <string>

#include "platform/animation.h"
#include "platform/scene_object.h"
#include "platform/vec.h"
#include "world/observer.h"
#include "world/resource_map.h"
#include "world/types.h"
#include "world/war_object.h"

class WarshipsManager;

class Warship : public Observer, public IWarObject {
public:
  // Range circles: the support ship's, which shows while it is a player's, and every other's.
  static constexpr sf::Color RangeColor{0.5f, 0.5f, 1.0f, 0.7f};
  static constexpr sf::Color SupportShipRangeColor{1.0f, 1.0f, 1.0f, 0.7f};
  template <typename T> using TypeTable = std::array<T, WarshipTypeCount>;

  // The ship's scale and the spacing unit: way points closer than this collide.
  static constexpr int Size = 100;
  static constexpr int MaxLevel = 5;
  static constexpr float MinDistanceToObject = 70.0f;
  static constexpr int SupportShipHealAmount = 10;
  static constexpr int DefenseStationHealAmount = 5;
  static constexpr float DefenseStationDistanceFactorHostile = 1.5f;
  static constexpr float DefenseStationDistanceFactorFriendly = 0.5f;

  // Indexed by WarshipType; the None entry is 0.
  static constexpr TypeTable<float> DefaultSpeed{0.0f, 200.0f, 300.0f, 200.0f, 200.0f, 300.0f};
  static constexpr TypeTable<float> DefaultRange{0.0f, 300.0f, 300.0f, 300.0f, 300.0f, 400.0f};
  static constexpr TypeTable<float> DefaultObserveRange{0.0f, 400.0f, 500.0f, 400.0f, 400.0f, 400.0f};
  static constexpr TypeTable<int> DefaultAttackWarship{0, 10, 14, 22, 16, 8};
  static constexpr TypeTable<int> DefaultAttackPlanet{0, 10, 14, 22, 32, 8};
  static constexpr TypeTable<int> SupplyUse{0, 1, 2, 3, 3, 5};
  static inline const TypeTable<ResourceMap> Cost{
      ResourceMap{},
      ResourceMap{{ResourceType::Aluminum, 30}, {ResourceType::Titanium, 10}},
      ResourceMap{{ResourceType::Aluminum, 40}, {ResourceType::Titanium, 20}, {ResourceType::Deuterium, 10}},
      ResourceMap{{ResourceType::Titanium, 50}, {ResourceType::Tritanium, 30}, {ResourceType::Deuterium, 30}},
      ResourceMap{{ResourceType::Aluminum, 60}, {ResourceType::Titanium, 50}, {ResourceType::Tritanium, 30}},
      ResourceMap{{ResourceType::Aluminum, 90}, {ResourceType::Titanium, 60}, {ResourceType::Deuterium, 90}},
  };

  // Range of the random factor of every attack's damage.
  static constexpr float DamageRandomMin = 0.9f;
  static constexpr float DamageRandomMax = 1.1f;

  static std::string TypeToString(WarshipType type);
  static std::string MakeName(WarshipType type, ::Owner owner, int number);
  static bool IsTypeAvailable(WarshipType type, int package);
  // round(exp(0.06 (attack - defense)) x 30 x r) in 32-bit floats, halves to even, r drawn in [0.9, 1.1].
  static int ComputeDamage(int attack, int defense);
  // The same with a given random factor.
  static int ComputeDamage(int attack, int defense, float randomFactor);
  static WeaponType GetWeaponType(const IWarObject &attacker);

  Warship();

  void Awake() override;
  void OnDestroy() override;

  void Initialize(WarshipType type, ::Owner owner);

  WarshipType Type() const { return type; }
  int Level() const { return level; }
  void SetLevel(const int value) { level = value; }
  int AttackWarship() const { return attackWarship; }
  void SetAttackWarship(const int value) { attackWarship = value; }
  int AttackPlanet() const { return attackPlanet; }
  void SetAttackPlanet(const int value) { attackPlanet = value; }
  bool IsDefenseStation() const { return isDefenseStation; }
  void SetIsDefenseStation(const bool value) { isDefenseStation = value; }
  sf::Animator *SpriteAnimator() const { return spriteAnimator.Get(); }
  void SetSpriteAnimator(sf::Animator *animator) { spriteAnimator = animator; }

  // Places the ship and makes the spot its way point, so that a standing ship occupies it.
  void SetPosition(sf::Vec2 pos);
  // Places a new ship on the first free spot of the rings around a point.
  void SetInitPosition(sf::Vec2 pivotPos, float pivotSize);
  void SetTargetPosition(sf::Vec2 targetPosition) override;
  bool MoveOneStep() override;
  // Turns the "Sprite" child to face a point; the ship object itself never rotates.
  void Rotate(sf::Vec2 targetPosition);
  void CancelMove();
  // Another warship's way point lies closer than Size.
  bool IsOccupied(sf::Vec2 pos) const;
  void DrawRange(bool enabled);

  int Health() const override { return health; }
  void SetHealth(const int value) override { health = value; }
  bool TurnEnded() const override { return turnEnded; }
  void SetTurnEnded(const bool value) override { turnEnded = value; }
  bool Attacked(int attack, bool isPlanetAttack) override;
  // Out of play: its way point no longer blocks other ships.
  void Retire();
  bool Repaired(int heal);
  bool LevelUp();

private:
  void OnOwnArrive(Movable *mover, sf::Vec2 stepStart, bool arrivedTarget);
  void SetWayPoint(sf::Vec2 point);
  void FireTrigger(const std::string &trigger) const;
  void FaceAngle(float radians) const;
  // The collision-free way point of this step, if any.
  bool FindFreeWayPoint(sf::Vec2 unit, float remaining, float first, sf::Vec2 &found) const;

  int health = 100;
  WarshipType type = WarshipType::None;
  int level = 0;
  bool turnEnded = false;
  int attackWarship = 0;
  int attackPlanet = 0;
  bool isDefenseStation = false;
  sf::Ref<sf::Animator> spriteAnimator;
  // The container that keeps the warships' way points; none for a ship outside it.
  WarshipsManager *manager = nullptr;
};
