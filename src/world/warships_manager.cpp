#include "world/warships_manager.h"

#include <algorithm>

#include "galaxy/galaxy_manager.h"
#include "platform/drawing.h"
#include "platform/physics.h"
#include "platform/scene_object.h"
#include "presentation/drawing_helper.h"
#include "presentation/ui_helper.h"
#include "world/warship.h"

namespace {
const std::string NoAnimation;
} // namespace

Warship &WarshipsManager::CreateWarship(const ::Owner owner, const WarshipType type, const std::string &name) {
  GalaxyManager *galaxy = GalaxyManager::Instance();
  std::string shipName = name;
  if (shipName.empty()) {
    int number = 0;
    if (galaxy != nullptr) {
      number = galaxy->newWarshipNumber;
      ++galaxy->newWarshipNumber;
    }
    shipName = Warship::MakeName(type, owner, number);
  }

  sf::SceneObject &object = Object().CreateChild(shipName);
  object.SetLocalScale({static_cast<float>(Warship::Size), static_cast<float>(Warship::Size), 1.0f});
  object.Add<sf::KinematicBody>();
  object.Add<sf::TouchArea>();
  Warship &warship = object.Add<Warship>();
  warship.Initialize(type, owner);

  sf::SceneObject &sprite = object.CreateChild("Sprite");
  sprite.Add<sf::Sprite>();
  sf::Animator &animator = sprite.Add<sf::Animator>();
  auto &line = sprite.Add<sf::Line>();
  line.worldSpace = false;
  warship.SetSpriteAnimator(&animator);

  sf::SceneObject &level = object.CreateChild("Level");
  level.Add<sf::Sprite>();
  level.SetLocalScale({0.5f, 0.5f, 0.5f});
  level.SetLocalPosition(UIHelper::CloserPosition({0.0f, 0.5f, 0.0f}));
  UpdateLevel(warship);

  if (owner == ::Owner::Player) {
    const bool support = type == WarshipType::SupportShip;
    DrawingHelper::DrawCircle(sprite, warship.LocalRange(),
                              support ? DrawingHelper::SupportShipRangeColor : DrawingHelper::SpacecraftRangeColor,
                              2.0f);
    line.enabled = support;
    Observer::CreateMask(object, warship.LocalObserveRange());
  }
  animator.SetAnimationSet(AnimationSet(type, owner, false));

  if (galaxy != nullptr) {
    galaxy->CreateHealthMarker(object, 100);
    galaxy->CreateAttackReady(object);
    galaxy->DrawMinimapWarship(warship);
  }
  if (owner == ::Owner::Alien) {
    warship.RevealToPlayer();
  }
  return warship;
}

void WarshipsManager::UpdateLevel(Warship &warship) const {
  if (warship.Level() <= 0) {
    return;
  }
  sf::SceneObject *badge = warship.Object().Find("Level");
  auto *sprite = badge != nullptr ? badge->Get<sf::Sprite>() : nullptr;
  if (sprite == nullptr) {
    return;
  }
  // A level read from a file may exceed the badges; show the highest one.
  const int index = std::min(warship.Level(), Warship::MaxLevel) - 1;
  sprite->picture = levelSprites[static_cast<size_t>(index)];
}

void WarshipsManager::MakeDefenseStation(Warship &warship) const {
  warship.SetIsDefenseStation(true);
  warship.CancelMove();
  sf::SceneObject &station = warship.Object().CreateChild("DefenseStation");
  station.Add<sf::Sprite>();
  station.Add<sf::Animator>().SetAnimationSet(DefenseStationAnim);
  station.SetLocalScale(1.0f);
  if (GalaxyManager *galaxy = GalaxyManager::Instance()) {
    galaxy->DrawMinimapWarship(warship);
  }
}

void WarshipsManager::InitializeAnimators() const {
  for (sf::SceneObject *child : Object().Children()) {
    Warship *warship = child->Get<Warship>();
    if (warship == nullptr || warship->IsArrived()) {
      continue;
    }
    if (sf::Animator *animator = warship->SpriteAnimator()) {
      animator->SetAnimationSet(AnimationSet(warship->Type(), warship->Owner(), true));
    }
  }
}

const std::string &WarshipsManager::AnimationSet(const WarshipType type, const ::Owner owner,
                                                 const bool moving) const {
  const bool player = owner == ::Owner::Player;
  switch (type) {
  case WarshipType::Fighter:
    return player ? (moving ? FighterPM : FighterP) : (moving ? FighterAM : FighterA);
  case WarshipType::AssaultShip:
    return player ? (moving ? AssaultShipPM : AssaultShipP) : (moving ? AssaultShipAM : AssaultShipA);
  case WarshipType::Destroyer:
    return player ? (moving ? DestroyerPM : DestroyerP) : (moving ? DestroyerAM : DestroyerA);
  case WarshipType::Bomber:
    return player ? (moving ? BomberPM : BomberP) : (moving ? BomberAM : BomberA);
  case WarshipType::SupportShip:
    return player ? (moving ? SupportShipPM : SupportShipP) : (moving ? SupportShipAM : SupportShipA);
  default:
    return NoAnimation;
  }
}
