// Who may attack whom, one attack with its effects and sounds, hazard strikes and the markers.
#include <algorithm>
#include <cmath>
#include <vector>

#include "galaxy/alien_player.h"
#include "galaxy/anim_end_handlers.h"
#include "galaxy/galaxy_manager.h"
#include "galaxy/galaxy_sounds.h"
#include "galaxy/galaxy_view.h"
#include "platform/animation.h"
#include "platform/drawing.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "world/asteroid.h"
#include "world/building.h"
#include "world/math_helper.h"
#include "world/picture_names.h"
#include "world/planet.h"
#include "world/sorted_by_x.h"
#include "world/space_probe.h"
#include "world/warship.h"
#include "world/warships_manager.h"

namespace {
// 180 divided by pi: PlayShotAnimation turns the result of std::atan2 into degrees with it, so a
// shot straight up, pi / 2, becomes about 90.
constexpr float RadiansToDegrees = 57.29578f;
constexpr float MarkerScale = 0.5f;
constexpr float ExplosionScale = 1.2f;
constexpr float SparkScale = 0.8f;

sf::Vec2 PositionOf(const sf::SceneObject &object) { return object.Position().XY(); }

// The common part of the three markers below. The child's name matters as much as its picture: the
// attack-ready marker is found again later through Find with that name.
sf::SceneObject &CreateMarker(sf::SceneObject &parent, const char *name, const sf::Vec2 localPosition,
                              const std::string &picture) {
  sf::SceneObject &marker = parent.CreateChild(name);
  // One unit in front of the parent, which is drawn at scale 1 in depth.
  marker.SetLocalPosition(MathHelper::CloserPosition({localPosition.x, localPosition.y, 0.0f}));
  marker.SetLocalScale({MarkerScale, MarkerScale, 1.0f});
  marker.Add<sf::Sprite>().picture = picture;
  return marker;
}

// A weapon that is neither laser nor bomb falls back to the plain shot's explosion, so a new
// weapon type shows something without a change here.
const char *ExplosionAnimation(const WeaponType weaponType) {
  switch (weaponType) {
  case WeaponType::Laser:
    return AnimationNames::ExplosionLaserShot;
  case WeaponType::Bomb:
    return AnimationNames::ExplosionBombShot;
  default:
    return AnimationNames::ExplosionShot;
  }
}

const char *SparkAnimation(const WeaponType weaponType) {
  switch (weaponType) {
  case WeaponType::Laser:
    return AnimationNames::SparkLaserShot;
  case WeaponType::Bomb:
    return AnimationNames::SparkBombShot;
  default:
    return AnimationNames::SparkShot;
  }
}

// A warship is looked for first, then a planet. The result is null when the object carries
// neither, and the attack button tests for that before it fires.
IWarObject *WarObjectOf(const sf::SceneObject &object) {
  if (auto *warship = object.Get<Warship>()) {
    return warship;
  }
  return object.Get<Planet>();
}

// The bonus is added to the whole attack value once the military base is upgraded. ShowAttack
// reads the sum when it proposes the attack, not when the button is pressed.
int PlanetAttackValue(const Planet &planet) {
  return planet.Attack() + (planet.GetMilitaryBase().Upgraded() ? Planet::UpgradeBonus : 0);
}

// Points asked whether any lies within a distance of a point, measuring only those near it.
class PointsByX {
public:
  // The order is to add all points, sort once and then ask; AlienTargets does the first two in its
  // constructor, so its queries find sorted points.
  void Add(const sf::Vec2 point) { points.Add(point.x, point); }
  void Sort() { points.Sort(); }
  // The x coordinate and the range narrow the search to a strip, and the lambda then measures the
  // true distance. The edge counts as inside: with range 2 a point exactly 2 away is in reach, the
  // same rule as in CanAttackWarship.
  bool AnyWithin(const sf::Vec2 from, const float range) const {
    return points.Any(from.x, range,
                      [from, range](const sf::Vec2 point) { return sf::Vec2::Distance(from, point) <= range; });
  }

private:
  SortedByX<sf::Vec2> points;
};

// What the player may fire at, sorted once for the checks of every player planet and warship.
class AlienTargets {
public:
  // Positions are copied out here, so the object describes the galaxy at the moment it is built.
  // After a ship moves, changes owner or is destroyed, a new one is needed; the callers build
  // theirs on the stack for one pass.
  AlienTargets(const sf::ComponentList<Warship> &warships, const sf::ComponentList<Planet> &planets) {
    for (const Warship *warship : warships) {
      if (warship->Owner() == Owner::Alien) {
        alienWarships.Add(warship->CurrentPosition());
      }
    }
    alienWarships.Sort();
    for (const Planet *planet : planets) {
      if (planet->Owner() == Owner::Alien) {
        alienPlanets.Add(PositionOf(planet->Object()));
      }
    }
    alienPlanets.Sort();
  }

  // A planet fires at warships alone, so alien planets within its radius do not make it ready.
  bool WarshipInReachOf(const Planet &planet) const {
    return alienWarships.AnyWithin(PositionOf(planet.Object()), planet.GlobalRadius());
  }
  // A warship is ready for either kind of target, and the same range holds for both.
  bool AnyInReachOf(const Warship &warship) const {
    const sf::Vec2 pos = warship.CurrentPosition();
    return alienWarships.AnyWithin(pos, warship.Range()) || alienPlanets.AnyWithin(pos, warship.Range());
  }

private:
  PointsByX alienWarships;
  PointsByX alienPlanets;
};

} // namespace

// --- Readiness.

bool GalaxyManager::CanAttackWarship(const sf::Vec2 pos, const float range, const Warship *self) const {
  // Walks the ships up to the first alien one in range. A null self skips no ship, which is what
  // the call for a planet relies on.
  for (const Warship *warship : Warships()) {
    if (warship != self && warship->Owner() == Owner::Alien &&
        sf::Vec2::Distance(pos, warship->CurrentPosition()) <= range) {
      return true;
    }
  }
  return false;
}

// Whether the planet is allowed to fire, with no look at targets. The single test and the sorted
// ones both start from this rule, so a change here reaches the tap handling and the markers
// together.
bool GalaxyManager::MayAttackWarship(const Planet &planet) {
  return planet.Owner() == Owner::Player && !planet.TurnEnded() && planet.GetIsBuilt(BuildingType::MilitaryBase);
}

// The counterpart for ships: support ships and defence stations are ruled out whatever is in
// range, and so is a ship whose turn has ended.
bool GalaxyManager::MayAttack(const Warship &warship) {
  return warship.Owner() == Owner::Player && !warship.TurnEnded() && warship.Type() != WarshipType::SupportShip &&
         !warship.IsDefenseStation();
}

bool GalaxyManager::CanAttackWarship(const Planet &planet) const {
  return MayAttackWarship(planet) && CanAttackWarship(PositionOf(planet.Object()), planet.GlobalRadius(), nullptr);
}

bool GalaxyManager::CanAttack(const Warship &warship) const {
  // The cheap test of the ship itself comes first and spares the walks over warships and planets
  // for a ship that may not fire anyway.
  if (!MayAttack(warship)) {
    return false;
  }
  const sf::Vec2 pos = warship.CurrentPosition();
  if (CanAttackWarship(pos, warship.Range(), &warship)) {
    return true;
  }
  for (const Planet *planet : Planets()) {
    if (planet->Owner() == Owner::Alien && sf::Vec2::Distance(pos, PositionOf(planet->Object())) <= warship.Range()) {
      return true;
    }
  }
  return false;
}

bool GalaxyManager::CanAttack() const {
  const auto planetsNow = Planets();
  const auto warshipsNow = Warships();
  // The alien positions are gathered and sorted once for the whole question. Calling CanAttack for
  // each ship instead would walk all warships and planets again every time.
  const AlienTargets targets(warshipsNow, planetsNow);
  for (const Planet *planet : planetsNow) {
    if (MayAttackWarship(*planet) && targets.WarshipInReachOf(*planet)) {
      return true;
    }
  }
  for (const Warship *warship : warshipsNow) {
    if (MayAttack(*warship) && targets.AnyInReachOf(*warship)) {
      return true;
    }
  }
  return false;
}

// The same answers as CanAttackWarship and CanAttack for every planet and warship.
void GalaxyManager::RefreshAttackReady() {
  // The two lists serve twice: as the source of the targets and as the key of the marker caches.
  // Of compares the list with the one it was built from and uses i as an index into it, so loop
  // and cache must be given the same list.
  const auto warshipsNow = Warships();
  const auto planetsNow = Planets();
  const AlienTargets targets(warshipsNow, planetsNow);
  for (size_t i = 0; i < planetsNow.size(); ++i) {
    const Planet *planet = planetsNow[i];
    // An object without such a child gives null and is passed over. The marker is switched in both
    // directions, so one that was lit goes out once its target has gone or its turn is spent.
    if (sf::SceneObject *marker = planetAttackMarkers.Of(planetsNow, i, Planet::AttackReadyName)) {
      marker->SetActive(MayAttackWarship(*planet) && targets.WarshipInReachOf(*planet));
    }
  }
  for (size_t i = 0; i < warshipsNow.size(); ++i) {
    const Warship *warship = warshipsNow[i];
    if (sf::SceneObject *marker = warshipAttackMarkers.Of(warshipsNow, i, Planet::AttackReadyName)) {
      marker->SetActive(MayAttack(*warship) && targets.AnyInReachOf(*warship));
    }
  }
}

// --- The attack command.

void GalaxyManager::SetActivePlanetForAttack(Planet &planet) {
  // A planet is not chosen to attack while the interface is blocked, another command waits for its
  // point or planet, or a popup button is still open.
  if (isUIBlocked || ProbeLaunchingPlanet() != nullptr || WarpStationPlanet() != nullptr ||
      ProvidingPlanet() != nullptr || view->IsPopupButtonOn()) {
    return;
  }
  activePlanet = &planet;
  // Warship and planet must not both stand as attacker: ShowAttack asks for the active warship
  // first, so a ship left selected would be proposed in the planet's place.
  if (ActiveWarship() != nullptr) {
    DeactivateWarship();
  }
  ShowSelected(planet.Object());
  DisplayMessage(MessageID::GuideAttack, 10.0f);
}

void GalaxyManager::ShowAttack(IWarObject &, sf::SceneObject &targetObject, const bool isTargetPlanet) {
  const sf::Vec2 targetPos = PositionOf(targetObject);
  // The Attack button is placed on the target's own position. A second tap on the same target
  // therefore ends here and leaves the open button alone.
  if (view->PopupButtonsContains(targetPos)) {
    return;
  }
  Warship *warship = ActiveWarship();
  // The planet counts only when no warship is selected; with neither there is nobody to fire.
  Planet *planet = warship == nullptr ? ActivePlanet() : nullptr;
  if (warship == nullptr && planet == nullptr) {
    return;
  }
  // The values are fixed now; pressing the button later uses them as proposed.
  int value = 0;
  float reach = 0.0f;
  bool isPlanetAttack = false;
  sf::SceneObject *attackerObject = nullptr;
  if (warship != nullptr) {
    value = isTargetPlanet ? warship->AttackPlanet() : warship->AttackWarship();
    reach = warship->Range();
    attackerObject = &warship->Object();
  } else {
    value = PlanetAttackValue(*planet);
    reach = planet->GlobalRadius();
    isPlanetAttack = true;
    attackerObject = &planet->Object();
  }
  // Measured from centre to centre, with the edge included: at reach 3 a target 3 away is proposed
  // and one 3.1 away is not.
  if (sf::Vec2::Distance(PositionOf(*attackerObject), targetPos) > reach) {
    return;
  }
  // An attack replaces a proposed move, so the move marker and any button still open go before the
  // new button appears.
  moveTarget->SetActive(false);
  view->DestroyAllPopupButtons();
  // Time passes between proposal and press, and either object may be gone by then. The button
  // holds references and gives up without effect if one of them comes back null.
  const sf::ObjectRef attackerRef(attackerObject);
  const sf::ObjectRef targetRef(&targetObject);
  view->ShowPopupButton("Attack", targetPos, true, [this, attackerRef, targetRef, value, isPlanetAttack] {
    sf::SceneObject *attacker = attackerRef.Get();
    sf::SceneObject *targetNow = targetRef.Get();
    IWarObject *attackerWar = attacker != nullptr ? WarObjectOf(*attacker) : nullptr;
    IWarObject *target = targetNow != nullptr ? WarObjectOf(*targetNow) : nullptr;
    if (attackerWar == nullptr || target == nullptr) {
      return;
    }
    Attack(value, *attackerWar, *target, *attacker, *targetNow, isPlanetAttack);
    ClearMessage(MessageID::GuideAttack, false);
    view->DestroyAllPopupButtons();
    selected->SetActive(false);
    // The attack has used up the turn, so the marker goes out at once rather than at the next
    // RefreshAttackReady.
    if (sf::SceneObject *ready = attacker->Find(Planet::AttackReadyName)) {
      ready->SetActive(false);
    }
    // Which selection is dropped depends on who fired: a ship goes through DeactivateWarship, for
    // a planet clearing the pointer is enough.
    if (attacker->Get<Warship>() != nullptr) {
      DeactivateWarship();
    } else {
      activePlanet = nullptr;
    }
  });
}

void GalaxyManager::Attack(const int attack, IWarObject &attacker, IWarObject &target, sf::SceneObject &attackerObject,
                           sf::SceneObject &targetObject, const bool isPlanetAttack) {
  const WeaponType weapon = Warship::GetWeaponType(attacker);
  // Bombs share the laser's sound, just as they share its shot animation in PlayShotAnimation.
  GalaxySounds::Play(weapon != WeaponType::Shot ? GalaxySound::AttackLaser : GalaxySound::Attack);
  const bool destroyed = target.Attacked(attack, isPlanetAttack);
  // A destroyed ship is moved under the wrecks here, not deleted, so targetObject can still be
  // read below for the direction of the shot and the turn of the attacker.
  ResolveHit(weapon, targetObject, destroyed);
  PlayShotAnimation(weapon, attackerObject, PositionOf(targetObject));
  attacker.SetTurnEnded(true);
  auto *warship = dynamic_cast<Warship *>(&attacker);
  // A planet is done at this point: turning, levels and cancelled moves concern ships.
  if (warship == nullptr) {
    return;
  }
  warship->Rotate(PositionOf(targetObject));
  if (destroyed) {
    StartRoutine(DelayedLevelup(warship));
  }
  // An alien ship that has fired gives up its move in every case, a player's ship only if
  // attackCancelsMove is set.
  if (warship->Owner() == Owner::Alien || attackCancelsMove) {
    warship->CancelMove();
  }
}

// The reference is taken by value so that the coroutine keeps its own copy across the wait; the
// ship may be destroyed in the meantime, and then nothing happens.
sf::Routine GalaxyManager::DelayedLevelup(const sf::Ref<Warship> warship) {
  co_await sf::Wait(ExplosionSoundFXDelay);
  if (Warship *ship = warship.Get()) {
    // LevelUp decides whether there is a new level, and the manager is asked to update the ship
    // only if it says so.
    if (ship->LevelUp() && warshipsManager != nullptr) {
      warshipsManager->UpdateLevel(*ship);
    }
  }
}

sf::Routine GalaxyManager::PlayDelayedSound(const float delay, const DelayedSound sound) {
  co_await sf::Wait(delay);
  switch (sound) {
  case DelayedSound::Explosion:
    GalaxySounds::Play(GalaxySound::Explosion);
    break;
  case DelayedSound::ExplosionPlanet:
    GalaxySounds::Play(GalaxySound::ExplosionPlanet);
    break;
  case DelayedSound::Spark:
    GalaxySounds::Play(GalaxySound::Spark);
    break;
  }
}

void GalaxyManager::PlayAttackedAnimation(const WeaponType weaponType, sf::SceneObject &targetObject,
                                          const bool isDestroyed) {
  const bool isPlanet = targetObject.Get<Planet>() != nullptr;
  if (isDestroyed) {
    StartRoutine(
        PlayDelayedSound(ExplosionSoundFXDelay, isPlanet ? DelayedSound::ExplosionPlanet : DelayedSound::Explosion));
  } else {
    StartRoutine(PlayDelayedSound(SparkSoundFXDelay, DelayedSound::Spark));
  }
  // As a child of the target the effect stays with it, also when a destroyed ship is moved under
  // the wrecks right afterwards.
  sf::SceneObject &effect = targetObject.CreateChild(isDestroyed ? "Explosion" : "Spark");
  effect.SetPosition(MathHelper::CloserPosition(targetObject.Position()));
  const float scale = isDestroyed ? ExplosionScale : SparkScale;
  effect.SetLocalScale({scale, scale, 1.0f});
  effect.Add<sf::Sprite>();
  auto &animator = effect.Add<sf::Animator>();
  // The end handler is added before the animation set is given, here and in PlayShotAnimation, so
  // it is in place whenever the set starts to play.
  if (isDestroyed) {
    effect.Add<OnExplosionEnd>();
  } else {
    effect.Add<OnSparkEnd>();
  }
  animator.SetAnimationSet(isDestroyed ? ExplosionAnimation(weaponType) : SparkAnimation(weaponType));
}

void GalaxyManager::ResolveHit(const WeaponType weaponType, sf::SceneObject &targetObject, const bool isDestroyed) {
  // The effect is created first and the target retired second, so the explosion already hangs on
  // the object when that changes its parent.
  PlayAttackedAnimation(weaponType, targetObject, isDestroyed);
  if (isDestroyed) {
    RetireDestroyed(targetObject);
  }
}

void GalaxyManager::RetireDestroyed(sf::SceneObject &object) {
  // Being a child of wrecks is the sign of a retired object. A second call for the same object
  // stops here and does not take it from the alien player twice.
  if (object.Parent() == wrecks) {
    return;
  }
  if (Warship *warship = object.Get<Warship>()) {
    // The selection is dropped first, or the next tap on the map would propose a move for a wreck.
    if (ActiveWarship() == warship) {
      DeactivateWarship();
    }
    if (warship->Owner() == Owner::Alien) {
      // Without an owner the wreck no longer counts as an alien target in the reach tests above.
      warship->SetOwner(Owner::None);
      alienPlayer->RemoveWarship(*warship);
    }
    warship->Retire();
  } else if (SpaceProbe *probe = object.Get<SpaceProbe>()) {
    probe->Retire();
  } else {
    // A planet ends here: it stays in its container and keeps its touch area.
    return;
  }
  object.RemoveComponent<sf::TouchArea>();
  // A wreck sees nothing.
  if (sf::SceneObject *mask = object.Find("Mask")) {
    sf::Scene::Destroy(mask);
  }
  // From here on IsInPlay answers false, which keeps the hazard handlers away from the object
  // while its explosion plays.
  object.SetParent(wrecks, true);
}

// Both hazard handlers ask this first. If a black hole has just taken a ship, the asteroid handler
// finds it under the wrecks and does not hit it again.
bool GalaxyManager::IsInPlay(const sf::SceneObject &object) const {
  return !object.IsDestroying() && object.Parent() != wrecks;
}

void GalaxyManager::PlayShotAnimation(const WeaponType weaponType, sf::SceneObject &attackerObject,
                                      const sf::Vec2 targetPos) {
  const sf::Vec3 from = attackerObject.Position();
  // The shot starts a fixed distance from the attacker towards the target. From (0, 0) to (3, 4)
  // the direction is (0.6, 0.8) and the angle about 53 degrees; at a distance of 0.5 the shot
  // would appear at (0.3, 0.4).
  const sf::Vec2 d = (targetPos - from.XY()).Normalized();
  const float angle = std::atan2(d.y, d.x) * RadiansToDegrees;
  const float distance = weaponType == WeaponType::Shot ? ShotDistance : LaserShotDistance;
  sf::SceneObject &shot = attackerObject.CreateChild("Shot");
  const sf::Vec2 at = from.XY() + d * distance;
  shot.SetPosition(MathHelper::CloserPosition({at.x, at.y, from.z}));
  shot.SetRotation(angle);
  shot.SetLocalScale({2.4f, 1.2f, 1.0f});
  shot.Add<sf::Sprite>();
  auto &animator = shot.Add<sf::Animator>();
  shot.Add<OnStopOneTimeAnim>();
  animator.SetAnimationSet(weaponType == WeaponType::Shot ? AnimationNames::Shot : AnimationNames::LaserShot);
}

// --- Hazards: each handler is attached once per step and acts once.

void GalaxyManager::BlackHoleAttack(Movable *movable, const sf::Vec2, const bool) {
  if (movable == nullptr || !IsInPlay(movable->Object())) {
    return;
  }
  // Only the place where the step ended is tested, not the path. The hit destroys outright, for
  // probes as for ships, with no damage worked out through Attacked.
  if (IsInBlackHole(movable->CurrentPosition())) {
    DisplayMessage(MessageID::SpacecraftBlackHole, 10.0f);
    ResolveHit(WeaponType::Shot, movable->Object(), true);
  }
}

void GalaxyManager::AsteroidAttackWarship(Movable *movable, const sf::Vec2 moveStartPos, const bool) {
  // The cast lets only warships through; another kind of movable gives null and passes asteroids
  // unharmed.
  auto *warship = dynamic_cast<Warship *>(movable);
  if (warship == nullptr || !IsInPlay(warship->Object())) {
    return;
  }
  const sf::Vec2 end = warship->CurrentPosition();
  // The whole step is tested, so a long one cannot jump over an asteroid. From (0, 0) to (4, 0) an
  // asteroid at (2, 0) has distance 0 to the path, though both ends are 2 away.
  for (const sf::SceneObject *asteroid : asteroidsByX.NearSegment(*asteroids, moveStartPos, end, Asteroid::Range)) {
    if (MathHelper::PointToLineSegmentDistance(PositionOf(*asteroid), moveStartPos, end) <= Asteroid::Range) {
      DisplayMessage(MessageID::SpacecraftAsteroid, 10.0f);
      const bool destroyed = warship->Attacked(Asteroid::Attack, true);
      ResolveHit(WeaponType::Shot, warship->Object(), destroyed);
      // One asteroid strikes per step, even if the path touches several.
      return;
    }
  }
}

// --- Markers.

sf::SceneObject &GalaxyManager::CreateHealthMarker(sf::SceneObject &parent, const int health) {
  // The health is the index of the picture, so it is clamped first: -20 shows picture 0 and 140
  // shows picture 100. The table must hold 101 entries.
  return CreateMarker(parent, "HealthMarker", {0.4f, 0.35f},
                      healthSprites[static_cast<size_t>(std::clamp(health, 0, 100))]);
}

sf::SceneObject &GalaxyManager::CreateAttackReady(sf::SceneObject &parent) {
  sf::SceneObject &marker = CreateMarker(parent, Planet::AttackReadyName, {-0.4f, 0.35f}, PictureNames::AttackReady);
  // Starts hidden; RefreshAttackReady switches it on when there is something to fire at.
  marker.SetActive(false);
  return marker;
}

sf::SceneObject &GalaxyManager::CreateProvidingPlanet(sf::SceneObject &parent) {
  sf::SceneObject &marker = CreateMarker(parent, "ProvidingPlanet", {0.3f, -0.3f}, PictureNames::ProvidingPlanet);
  // The sprite was added by CreateMarker a line earlier, so it is used without a null test.
  marker.Get<sf::Sprite>()->tint = sf::Color(1.0f, 1.0f, 1.0f, 0.7f);
  marker.SetActive(false);
  return marker;
}

void GalaxyManager::RunUpdateHealthMarker(sf::SceneObject *healthMarker, const int health, const float delay) {
  if (healthMarker == nullptr) {
    return;
  }
  // Zero means now, anything else starts a routine that waits and comes back here.
  if (delay == 0.0f) {
    if (auto *sprite = healthMarker->Get<sf::Sprite>()) {
      sprite->picture = healthSprites[static_cast<size_t>(std::clamp(health, 0, 100))];
    }
    return;
  }
  StartRoutine(DelayedHealthMarker(healthMarker, health, delay));
}

sf::Routine GalaxyManager::DelayedHealthMarker(const sf::ObjectRef healthMarker, const int health, const float delay) {
  co_await sf::Wait(delay);
  // The delay passed on is zero, so the call sets the picture and cannot start another routine. A
  // marker destroyed during the wait arrives as null and is ignored.
  RunUpdateHealthMarker(healthMarker.Get(), health, 0.0f);
}
