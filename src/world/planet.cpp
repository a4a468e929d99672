/*
 * Runs a planet's life from creation through building, combat and healing to conquest. Create
 * copies the loaded data and adds the child objects that later calls find by name and switch on or
 * off. Economy commands pay from the planet's own stock without checking it, so callers must test
 * cost and flags first. Attacked lowers health and reports the fatal hit; Destroy then strips the
 * planet, changes its side and restores full health. The galaxy map is looked up when needed, and
 * steps that depend on it are skipped when none is found.
 */
#include "world/planet.h"

#include <algorithm>

#include "platform/drawing.h"
#include "platform/physics.h"
#include "world/galaxy_map.h"
#include "world/resources_base.h"
#include "world/space_probe.h"
#include "world/warship.h"

namespace {

// How long the conquest messages stay on the message line, in seconds.
constexpr float ConquestMessageTime = 10.0f;

} // namespace

Planet::Planet() {
  // Each slot must hold the class its getter casts to: Buildings() dereferences without a null
  // check and GetMine() and its siblings use an unchecked static_cast.
  buildings[ToIndex(BuildingType::CommandCenter)] = std::make_unique<::CommandCenter>(true, false);
  buildings[ToIndex(BuildingType::Mine)] = std::make_unique<::Mine>(true, false, true);
  buildings[ToIndex(BuildingType::Farm)] = std::make_unique<::Farm>(true, false, true);
  buildings[ToIndex(BuildingType::Residence)] = std::make_unique<::Residence>(true, false);
  buildings[ToIndex(BuildingType::MilitaryBase)] = std::make_unique<::MilitaryBase>(true, false, false);
  buildings[ToIndex(BuildingType::WarpStation)] = std::make_unique<::WarpStation>(false, false);
}

Planet &Planet::Create(sf::SceneObject &parent, const PlanetData &data) {
  sf::SceneObject &object = parent.CreateChild(data.name);
  object.Add<sf::Sprite>();
  object.Add<sf::TouchArea>();
  sf::Line &rangeCircle = object.Add<sf::Line>();
  rangeCircle.worldSpace = false;
  Planet &planet = object.Add<Planet>();
  object.SetLocalScale({Size, Size, 1.0f});
  object.SetPosition({data.position, 0.0f});

  planet.type = data.type;
  planet.owner = data.owner;
  planet.spriteIndex = data.spriteIndex;
  planet.radius = data.radius;
  planet.attack = data.attack;
  planet.SetHealth(data.health);
  planet.resources = ::Resources(data.defaultYields, data.yields, data.inventory);
  planet.providingTo = {};
  rangeCircle.enabled = data.owner != ::Owner::None;

  for (int i = 0; i < BuildingTypeCount; ++i) {
    // Flags are set directly rather than through Build, which would charge the stock for buildings
    // that already stand.
    planet.buildings[i]->SetIsBuilt(data.buildings[i]);
    planet.buildings[i]->SetIsUnlocked(data.buildingsUnlocked[i]);
  }
  // The yields arrive already upgraded; only the flags are restored here.
  planet.GetMine().SetUpgraded(data.upgrades[ToIndex(BuildingType::Mine)]);
  planet.GetFarm().SetUpgraded(data.upgrades[ToIndex(BuildingType::Farm)]);
  planet.GetMilitaryBase().SetIsUpgradeUnlocked(data.isMilitaryBaseUpgradable);
  planet.GetMilitaryBase().SetUpgraded(data.upgrades[ToIndex(BuildingType::MilitaryBase)]);

  sf::SceneObject &mask = object.CreateChild(MaskName);
  sf::SpriteMask &spriteMask = mask.Add<sf::SpriteMask>();
  IGalaxyMap *galaxy = IGalaxyMap::Of(object);
  if (galaxy != nullptr) {
    spriteMask.picture = galaxy->MaskSprite();
  }
  // The mask spans the sight diameter in the planet's own units. The object's scale cancels out:
  // radius 2 at scale 100 gives a sight radius of 400, a diameter of 800 and a mask scale of 8.
  // The radius must be set before this.
  const float maskScale = planet.LocalScale(2.0f * planet.GlobalObserveRadius());
  mask.SetLocalScale({maskScale, maskScale, 1.0f});
  planet.SetMaskActive(planet.owner == ::Owner::Player);

  if (galaxy != nullptr) {
    galaxy->CreateHealthMarker(object, planet.health).SetActive(false);
    galaxy->CreateAttackReady(object);
    galaxy->CreateProvidingPlanet(object);
  }
  return planet;
}

// Out-of-range values are clamped, not rejected: 130 becomes 100 and -5 becomes 0.
void Planet::SetHealth(const int value) { health = std::clamp(value, 0, MaxHealth); }

float Planet::GlobalRadius() const { return radius * Object().WorldScale().x; }

float Planet::GlobalObserveRadius() const { return GlobalRadius() * ObserveMultiplier; }

// Divides by the world x scale, which must not be zero. At scale 100 a world length of 150 becomes
// 1.5.
float Planet::LocalScale(const float globalScale) const { return globalScale / Object().WorldScale().x; }

bool Planet::IsBuildable(const BuildingType buildingType) const {
  switch (buildingType) {
  case BuildingType::CommandCenter:
  case BuildingType::Mine:
  case BuildingType::WarpStation:
    return true;
  case BuildingType::Farm:
  case BuildingType::Residence:
    return type == PlanetType::Habitable;
  case BuildingType::MilitaryBase:
    // The one case that depends on another building: the residence must already stand.
    return type == PlanetType::Habitable && GetResidence().IsBuilt();
  default:
    return false;
  }
}

bool Planet::HasEnoughCost(const BuildingType buildingType) const {
  return resources.HasEnoughCost(Buildings(buildingType).Cost());
}

bool Planet::IsColonized() const { return owner == ::Owner::Player && GetResidence().IsBuilt(); }

bool Planet::IsAlienColonized() const { return owner == ::Owner::Alien && GetResidence().IsBuilt(); }

bool Planet::HasArmyBonus() const {
  const IGalaxyMap *galaxy = IGalaxyMap::Of(Object());
  if (galaxy == nullptr) {
    return false;
  }
  const sf::Vec2 center = Object().Position().XY();
  const float reach = GlobalRadius();
  const std::vector<Warship *> warships = galaxy->Warships();
  // Distance is measured in the map plane to the warship's centre, and a ship exactly on the
  // radius counts. The owner is compared at call time, so the bonus follows the planet when it
  // changes sides.
  return std::any_of(warships.begin(), warships.end(), [&](const Warship *warship) {
    return warship->Owner() == owner && sf::Vec2::Distance(warship->Object().Position().XY(), center) <= reach;
  });
}

std::string Planet::TypeToString(const PlanetType planetType) {
  switch (planetType) {
  case PlanetType::Uninhabitable:
    return "Uninhabitable";
  case PlanetType::Terraformable:
    return "Terraformable";
  default:
    return "Habitable";
  }
}

// With the default attack of 22 the base is 3 + 22 = 25; an own warship in reach makes it 30, and
// the military base upgrade as well makes it 45.
int Planet::Defense() const {
  int defense = DefenseBonus + attack;
  if (HasArmyBonus()) {
    defense += ArmyBonus;
  }
  if (GetMilitaryBase().Upgraded()) {
    defense += DefenseUpgradeBonus;
  }
  return defense;
}

bool Planet::Attacked(const int attackValue, bool /*isPlanetAttack*/) {
  // A planet at 0 waits for its explosion, whose end hands it over once: a later shot must not
  // start a second explosion that hands it back.
  if (health <= 0) {
    return false;
  }
  const int damage = Warship::ComputeDamage(attackValue, Defense());
  if (damage > 0) {
    SetChildActive(HealthMarkerName, true);
  }
  // With health 30 and damage 40 this is true and the stored health stops at 0, which makes the
  // guard above turn away later shots.
  const bool destroyed = health - damage <= 0;
  health = std::max(0, health - damage);
  return destroyed;
}

ResourcesBase *Planet::FoodSource() {
  switch (owner) {
  case ::Owner::Player:
    return &resources;
  // Alien planets eat from the pool the galaxy map holds, not from their own stock, so one
  // planet's healing leaves less for the others.
  case ::Owner::Alien: {
    const IGalaxyMap *galaxy = IGalaxyMap::Of(Object());
    return galaxy != nullptr ? galaxy->AlienResources() : nullptr;
  }
  default:
    return nullptr;
  }
}

bool Planet::Repaired() {
  health = std::min(health + BaseHealAmount, MaxHealth);
  ResourcesBase *food = FoodSource();
  const int available = food != nullptr ? food->Inventory()[ToIndex(ResourceType::Food)] : 0;
  // Computed after the free heal, so food is spent only on what is still missing. Health 50 with 8
  // food goes to 70, then 78, and returns false; health 90 reaches 100 for free and uses no food.
  const int extra = std::min(MaxHealth - health, std::min(available, AdditionalHealMax));
  if (food != nullptr) {
    food->Use(ResourceType::Food, extra);
  }
  health = std::min(health + extra, MaxHealth);
  if (health == MaxHealth) {
    SetChildActive(HealthMarkerName, false);
    return true;
  }
  return false;
}

void Planet::Settle(const ::Owner newOwner) {
  owner = newOwner;
  Build(BuildingType::CommandCenter);
  GetCommandCenter().SetProbe({});
  SetRangeCircleShown(true);
  SetMaskActive(newOwner == ::Owner::Player);
}

void Planet::Build(const BuildingType buildingType) {
  Building &building = Buildings(buildingType);
  resources.Use(building.Cost());
  building.SetIsBuilt(true);
}

// Sets the flag, pays and raises the yields. Create restores only the flag, because calling this
// for loaded data would charge again and raise the yields twice.
void Planet::UpgradeMine() {
  GetMine().SetUpgraded(true);
  resources.Use(GetMine().UpgradeCost());
  resources.UpgradeMine();
}

void Planet::UpgradeFarm() {
  GetFarm().SetUpgraded(true);
  resources.Use(GetFarm().UpgradeCost());
  resources.UpgradeFarm();
}

// No yields change here; the effect comes from Defense(), which reads the flag.
void Planet::UpgradeMilitaryBase() {
  GetMilitaryBase().SetUpgraded(true);
  resources.Use(GetMilitaryBase().UpgradeCost());
}

void Planet::Terraforming() {
  resources.Use(GetCommandCenter().terraformingCost);
  // The new type makes IsBuildable accept the farm and residence, and the map picture depends on
  // the type, hence the redraw.
  type = PlanetType::Habitable;
  if (IGalaxyMap *galaxy = IGalaxyMap::Of(Object())) {
    galaxy->UpdatePlanetDrawing(*this);
  }
}

void Planet::LaunchSpaceProbe(const sf::Ref<SpaceProbe> probe) {
  resources.Use(GetCommandCenter().SpaceProbeLaunchCost());
  GetCommandCenter().LaunchSpaceProbe(probe);
}

void Planet::SetupWarpStation(const sf::Vec2 destination) {
  resources.Use(GetWarpStation().Cost());
  GetWarpStation().SetIsBuilt(true);
  GetWarpStation().SetDestination(destination);
}

void Planet::MineResources() {
  if (owner != ::Owner::None && GetMine().IsBuilt()) {
    resources.Mine();
  }
}

void Planet::Cultivate() {
  if (owner != ::Owner::None && GetFarm().IsBuilt()) {
    resources.Cultivate();
  }
}

void Planet::CancelProvidingTo() {
  providingTo = {};
  SetChildActive(ProvidingPlanetName, false);
}

void Planet::Destroy() {
  if (SpaceProbe *probe = GetCommandCenter().Probe()) {
    probe->Destroy(0.0f);
  }
  IGalaxyMap *galaxy = IGalaxyMap::Of(Object());
  if (galaxy != nullptr) {
    galaxy->DestroyAllCargosTo(*this);
  }
  GetMine().Destroy();
  GetFarm().Destroy();
  GetResidence().Destroy();
  GetMilitaryBase().Destroy();
  if (GetWarpStation().IsBuilt() && galaxy != nullptr) {
    galaxy->DestoryWarpStation();
  }
  resources.Destroy();

  CancelProvidingTo();
  if (galaxy != nullptr) {
    // Other planets may still be sending here, so their links are cut too. They are matched by
    // object name, which requires planet names to be unique.
    for (Planet *planet : galaxy->Planets()) {
      const Planet *target = planet->ProvidingTo();
      if (target != nullptr && target->Object().Name() == Object().Name()) {
        planet->CancelProvidingTo();
      }
    }
  }

  // The mask and drawing updates below read the new owner, so the switch must come before them.
  ChangeSides();
  SetMaskActive(owner == ::Owner::Player);
  if (galaxy != nullptr) {
    galaxy->UpdatePlanetDrawing(*this);
  }

  SetChildActive(HealthMarkerName, false);
  // Leaving 0 lets Attacked accept hits again. The objective check comes last so that it sees the
  // finished conquest.
  health = MaxHealth;
  if (galaxy != nullptr) {
    galaxy->RunUpdateHealthMarker(Object().Find(HealthMarkerName), health, 0.0f);
    galaxy->CheckObjective();
  }
}

void Planet::ChangeSides() {
  IGalaxyMap *galaxy = IGalaxyMap::Of(Object());
  if (owner == ::Owner::Alien) {
    if (galaxy != nullptr) {
      // Called before the owner changes, while AlienPlanetGained is called after it, so the galaxy
      // map sees an alien-owned planet in both calls.
      galaxy->AlienPlanetLost(*this);
    }
    owner = ::Owner::Player;
    SetRangeCircleShown(true);
    if (galaxy != nullptr) {
      galaxy->DisplayMessage(MessageID::AlienPlanetDestroyed, ConquestMessageTime);
    }
  } else {
    owner = ::Owner::Alien;
    if (galaxy != nullptr) {
      galaxy->AlienPlanetGained(*this);
    }
    SetRangeCircleShown(false);
    if (galaxy != nullptr) {
      galaxy->DisplayMessage(MessageID::PlayerPlanetDestroyed, ConquestMessageTime);
    }
  }
}

void Planet::SetMaskActive(const bool active) const { SetChildActive(MaskName, active); }

void Planet::SetRangeCircleShown(const bool shown) const {
  if (sf::Line *line = Object().Get<sf::Line>()) {
    line->enabled = shown;
  }
}

void Planet::SetChildActive(const char *childName, const bool active) const {
  // A missing child is ignored: the markers are created only when there is a galaxy map, and
  // planets without one still pass through here.
  if (sf::SceneObject *child = Object().Find(childName)) {
    child->SetActive(active);
  }
}
