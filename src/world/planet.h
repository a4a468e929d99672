#pragma once
// A planet: the unit of the economy and a combatant that never moves. It carries an inventory
// with yields and all six buildings, settles, builds, terraforms, takes damage, heals on food,
// and changes sides when conquered.
#include <array>
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/vec.h"
#include "world/building.h"
#include "world/resources.h"
#include "world/types.h"
#include "world/war_object.h"

class SpaceProbe;
struct PlanetData;

class Planet : public sf::Behaviour, public IWarObject {
public:
  static constexpr float ObserveMultiplier = 2.0f;
  // The planet object's scale, and the ring distance for placing new warships around it.
  static constexpr float Size = 100.0f;
  static constexpr int DefaultAttack = 22;
  static constexpr int DefenseBonus = 3;
  static constexpr int ArmyBonus = 5;
  static constexpr int UpgradeBonus = 12;
  static constexpr int DefenseUpgradeBonus = 15;
  static constexpr int BaseHealAmount = 20;
  static constexpr int AdditionalHealMax = 20;
  static constexpr float DefaultRadius = 2.0f;
  static constexpr int MaxHealth = 100;

  // Child object names.
  static constexpr const char *MaskName = "Mask";
  static constexpr const char *HealthMarkerName = "HealthMarker";
  static constexpr const char *AttackReadyName = "AttackReady";
  static constexpr const char *ProvidingPlanetName = "ProvidingPlanet";
  static constexpr const char *WarpStationName = "WarpStation";

  Planet();

  // The planet object "data.name" under parent, with its sprite, touch box, range circle line,
  // sight mask and markers.
  static Planet &Create(sf::SceneObject &parent, const PlanetData &data);

  PlanetType Type() const { return type; }
  void SetType(const PlanetType value) { type = value; }
  ::Owner Owner() const { return owner; }
  void SetOwner(const ::Owner value) { owner = value; }
  ::Resources &Resources() { return resources; }
  const ::Resources &Resources() const { return resources; }
  Building &Buildings(const BuildingType buildingType) const { return *buildings[ToIndex(buildingType)]; }
  int SpriteIndex() const { return spriteIndex; }
  void SetSpriteIndex(const int value) { spriteIndex = value; }
  float Radius() const { return radius; }
  void SetRadius(const float value) { radius = value; }
  int Attack() const { return attack; }
  void SetAttack(const int value) { attack = value; }
  Planet *ProvidingTo() const { return providingTo.Get(); }
  void SetProvidingTo(Planet *value) { providingTo = value; }

  // IWarObject
  int Health() const override { return health; }
  // Held within 0 and MaxHealth.
  void SetHealth(int value) override;
  bool TurnEnded() const override { return turnEnded; }
  void SetTurnEnded(const bool value) override { turnEnded = value; }
  // isPlanetAttack does not matter to a planet.
  bool Attacked(int attack, bool isPlanetAttack) override;
  // DefenseBonus + Attack, with the army and military-base upgrade bonuses.
  int Defense() const;
  // Heals for free, then up to AdditionalHealMax more paid one food per point; true when whole.
  bool Repaired();
  // The end of the explosion after a fatal attack: the planet changes sides.
  void Destroy();

  // World lengths: attack range, army bonus reach and sight.
  float GlobalRadius() const;
  float GlobalObserveRadius() const;
  // A world length in the planet's own units.
  float LocalScale(float globalScale) const;

  ::CommandCenter &GetCommandCenter() const { return static_cast<::CommandCenter &>(Buildings(BuildingType::CommandCenter)); }
  ::Mine &GetMine() const { return static_cast<::Mine &>(Buildings(BuildingType::Mine)); }
  ::Farm &GetFarm() const { return static_cast<::Farm &>(Buildings(BuildingType::Farm)); }
  ::Residence &GetResidence() const { return static_cast<::Residence &>(Buildings(BuildingType::Residence)); }
  ::MilitaryBase &GetMilitaryBase() const { return static_cast<::MilitaryBase &>(Buildings(BuildingType::MilitaryBase)); }
  ::WarpStation &GetWarpStation() const { return static_cast<::WarpStation &>(Buildings(BuildingType::WarpStation)); }
  bool GetIsBuilt(const BuildingType buildingType) const { return Buildings(buildingType).IsBuilt(); }
  void SetIsBuilt(const BuildingType buildingType, const bool isBuilt) { Buildings(buildingType).SetIsBuilt(isBuilt); }

  // Whether the planet's type allows the building; cost, lock and whether it stands are the caller's.
  bool IsBuildable(BuildingType buildingType) const;
  bool HasEnoughCost(BuildingType buildingType) const;
  bool IsColonized() const;
  bool IsAlienColonized() const;
  // An own warship (defence stations too) stands within GlobalRadius.
  bool HasArmyBonus() const;
  static std::string TypeToString(PlanetType planetType);

  // Economy commands. The callers have checked type, flags and cost; paying never refuses.
  void Settle(::Owner newOwner);
  void Build(BuildingType buildingType);
  void UpgradeMine();
  void UpgradeFarm();
  void UpgradeMilitaryBase();
  void Terraforming();
  void LaunchSpaceProbe(sf::Ref<SpaceProbe> probe);
  void SetupWarpStation(sf::Vec2 destination);
  void MineResources();
  void Cultivate();
  void CancelProvidingTo();

private:
  void SetMaskActive(bool active) const;
  void SetRangeCircleShown(bool shown) const;
  void SetChildActive(const char *childName, bool active) const;
  void ChangeSides();
  // Where healing takes its food: the own stock, the alien pool, or none for an unowned planet.
  ResourcesBase *FoodSource();

  PlanetType type = PlanetType::Uninhabitable;
  ::Owner owner = ::Owner::None;
  ::Resources resources;
  std::array<std::unique_ptr<Building>, BuildingTypeCount> buildings;
  int spriteIndex = 0;
  float radius = DefaultRadius;
  int attack = DefaultAttack;
  int health = MaxHealth;
  bool turnEnded = false;
  sf::Ref<Planet> providingTo;
};

// What a planet is made from: one planet of the galaxy data or of a save, as the loader reads it.
struct PlanetData {
  std::string name;
  sf::Vec2 position;
  PlanetType type = PlanetType::Uninhabitable;
  Owner owner = Owner::None;
  ResourceArray defaultYields{};
  // Already upgraded when the mine or farm is.
  ResourceArray yields{};
  ResourceArray inventory{};
  int spriteIndex = 0;
  float radius = Planet::DefaultRadius;
  int attack = Planet::DefaultAttack;
  int health = Planet::MaxHealth;
  // The receiving planet's name; the loader restores the link once every planet exists.
  std::string providingTo;
  BuildingFlags buildings{};
  BuildingFlags buildingsUnlocked{};
  // Read at Mine, Farm and MilitaryBase.
  BuildingFlags upgrades{};
  bool isMilitaryBaseUpgradable = false;
};
