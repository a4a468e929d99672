/*
 * Runs a warship's placing, turn-by-turn movement, damage and levels. Ships keep clear of each
 * other through way points, the spots they will stand on at the end of a step: SetWayPoint reports
 * each change to the manager found in Awake, and IsOccupied asks that manager before a spot is
 * chosen. MoveOneStep picks one way point per call on the way to targetPosition. Combat goes
 * through ComputeDamage, which Attacked feeds with the defence matching the kind of attacker.
 */
#include "world/warship.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/drawing.h"
#include "platform/random.h"
#include "world/math_helper.h"
#include "world/planet.h"
#include "world/warships_manager.h"

namespace {

constexpr float RadiansToDegrees = 57.29578f;
constexpr float QuarterTurn = 0.7853982f; // pi / 4
constexpr float FullTurn = 6.2831855f;    // 2 pi
constexpr float CandidateDistanceStep = Warship::Size * 0.5f;
constexpr int InitRingCount = 4;
constexpr float InitRingSpacing = Warship::Size * 0.8f;

const char *TypePrefix(const WarshipType type, const Owner owner) {
  const bool player = owner == Owner::Player;
  switch (type) {
  case WarshipType::Fighter:
    return player ? "FighterP" : "FighterA";
  case WarshipType::AssaultShip:
    return player ? "AssaultShipP" : "AssaultShipA";
  case WarshipType::Destroyer:
    return player ? "DestroyerP" : "DestroyerA";
  case WarshipType::Bomber:
    return player ? "BomberP" : "BomberA";
  case WarshipType::SupportShip:
    return player ? "SupportShipP" : "SupportShipA";
  default:
    return "Warship";
  }
}

} // namespace

std::string Warship::TypeToString(const WarshipType type) {
  switch (type) {
  case WarshipType::Fighter:
    return "fighter";
  case WarshipType::AssaultShip:
    return "assault ship";
  case WarshipType::Destroyer:
    return "destroyer";
  case WarshipType::Bomber:
    return "bomber";
  case WarshipType::SupportShip:
    return "support ship";
  default:
    return "";
  }
}

std::string Warship::MakeName(const WarshipType type, const ::Owner owner, const int number) {
  return std::string(TypePrefix(type, owner)) + "_" + std::to_string(number);
}

// Bombers and support ships need package 3 or higher; the other types come with every package.
bool Warship::IsTypeAvailable(const WarshipType type, const int package) {
  if (type == WarshipType::Bomber || type == WarshipType::SupportShip) {
    return package > 2;
  }
  return true;
}

int Warship::ComputeDamage(const int attack, const int defense) {
  // Draws the random factor here, so the overload below gives the same result for the same three
  // arguments.
  return ComputeDamage(attack, defense, sf::Random::Range(DamageRandomMin, DamageRandomMax));
}

int Warship::ComputeDamage(const int attack, const int defense, const float randomFactor) {
  const float advantage = static_cast<float>(attack - defense);
  // Damage grows exponentially with the advantage. At factor 1, equal values give 30, an advantage
  // of 10 gives 30 x e^0.6, rounded to 55, and a disadvantage of 10 gives 16.
  const float scaled = std::exp(advantage * 0.06f) * 30.0f * randomFactor;
  // Far beyond any health; keeps an overwhelming attack from overflowing the integer.
  constexpr float MaxDamage = 1.0e6f;
  // The default rounding mode rounds halves to even.
  return std::max(0, static_cast<int>(std::nearbyint(std::min(scaled, MaxDamage))));
}

WeaponType Warship::GetWeaponType(const IWarObject &attacker) {
  if (const auto *planet = dynamic_cast<const Planet *>(&attacker)) {
    return planet->GetMilitaryBase().Upgraded() ? WeaponType::Bomb : WeaponType::Laser;
  }
  if (const auto *warship = dynamic_cast<const Warship *>(&attacker)) {
    switch (warship->Type()) {
    case WarshipType::Destroyer:
      return WeaponType::Laser;
    case WarshipType::Bomber:
      return WeaponType::Bomb;
    default:
      return WeaponType::Shot;
    }
  }
  // An attacker that is neither a planet nor a warship fires shots.
  return WeaponType::Shot;
}

Warship::Warship() { onArrive.Subscribe(this, &Warship::OnOwnArrive); }

void Warship::Awake() {
  const sf::SceneObject *container = Object().Parent();
  // A ship whose parent has no manager is not tracked, and IsOccupied then finds every spot free.
  manager = container != nullptr ? container->Get<WarshipsManager>() : nullptr;
  if (manager != nullptr) {
    manager->Track(*this);
  }
}

void Warship::OnDestroy() { Retire(); }

void Warship::Retire() {
  if (manager != nullptr) {
    manager->Untrack(*this);
    // Clearing the pointer makes a second call, such as the one from OnDestroy, do nothing, and
    // stops later way points from being reported for a ship no longer tracked.
    manager = nullptr;
  }
}

void Warship::SetWayPoint(const sf::Vec2 point) {
  // Set the way point through here only: a direct write would leave the manager unaware of the new
  // spot.
  wayPoint = point;
  if (manager != nullptr) {
    manager->WayPointMoved(*this);
  }
}

void Warship::OnOwnArrive(Movable *, sf::Vec2, const bool arrivedTarget) {
  // The end of a step short of the target leaves the animation running.
  if (arrivedTarget) {
    FireTrigger("stop");
  }
}

void Warship::Initialize(const WarshipType shipType, const ::Owner shipOwner) {
  Observer::Initialize(shipOwner);
  type = shipType;
  const int index = ToIndex(shipType);
  // An index outside the tables ends here with owner and type already set but speed, ranges and
  // defences unchanged.
  if (index < 0 || index >= WarshipTypeCount) {
    return;
  }
  SetSpeed(DefaultSpeed[index]);
  SetRange(DefaultRange[index]);
  SetObserveRange(DefaultObserveRange[index]);
  attackWarship = DefaultAttackWarship[index];
  attackPlanet = DefaultAttackPlanet[index];
}

void Warship::SetPosition(const sf::Vec2 pos) {
  Object().SetPosition({pos, 0.0f});
  SetWayPoint(pos);
}

void Warship::SetInitPosition(const sf::Vec2 pivotPos, const float pivotSize) {
  const sf::Vec2 randomDirection = MathHelper::GetRandomDirectionVector();
  for (int ring = 0; ring < InitRingCount; ++ring) {
    const float radius = pivotSize + InitRingSpacing * static_cast<float>(ring);
    // Dividing by the radius puts neighbouring candidates one ship's size apart along the arc. At
    // a radius of two sizes the step is 0.5 rad, giving 13 candidates from 0 to 6.0.
    const float angleStep = static_cast<float>(Size) / radius;
    for (int k = 0;; ++k) {
      const float angle = angleStep * static_cast<float>(k);
      if (angle >= FullTurn) {
        break;
      }
      const sf::Vec2 turned = MathHelper::RotateDirectionVector(randomDirection, angle);
      const sf::Vec2 point = pivotPos + turned * radius;
      if (!IsOccupied(point)) {
        SetPosition(point);
        FaceAngle(std::atan2(turned.y, turned.x));
        return;
      }
    }
  }
  // With every candidate on the four rings taken, the ship is placed in the random direction
  // without asking whether that spot is free.
  SetPosition(pivotPos + randomDirection * (2.0f * static_cast<float>(Size) + pivotSize));
  FaceAngle(std::atan2(randomDirection.y, randomDirection.x));
}

void Warship::SetTargetPosition(const sf::Vec2 targetPosition_) {
  Movable::SetTargetPosition(targetPosition_);
  if (sf::Animator *animator = SpriteAnimator()) {
    // A ship aimed again while launching or moving keeps its animation instead of starting the
    // launch over.
    if (animator->State() != "launch" && animator->State() != "move") {
      animator->SetTrigger("launch");
    }
  }
  Rotate(targetPosition_);
}

// Returns false only for a ship that has already arrived; a player's ship that is blocked and
// stays put still returns true.
bool Warship::MoveOneStep() {
  if (isArrived) {
    return false;
  }
  BeginGlide();
  moveStartPosition = CurrentPosition();
  const sf::Vec2 toTarget = targetPosition - moveStartPosition;
  const float remaining = toTarget.Length();
  const sf::Vec2 unit = toTarget.Normalized();
  // With speed 300, a ship 500 away steps 300 and one 120 away steps 120.
  const float first = std::min(remaining, speed);

  sf::Vec2 found;
  if (FindFreeWayPoint(unit, remaining, first, found)) {
    SetWayPoint(found);
  } else if (Owner() == ::Owner::Player) {
    // Blocked: stay this turn and try again at the next turn end.
    SetWayPoint(moveStartPosition);
    return true;
  } else {
    // Ships not owned by the player take the straight spot even when it is occupied, so a crowd
    // cannot hold them up.
    SetWayPoint(first >= remaining ? targetPosition : moveStartPosition + unit * first);
  }
  // Taken from the chosen way point, not the target, because the step may swerve to the side.
  direction = (wayPoint - moveStartPosition).Normalized();
  Rotate(wayPoint);
  return true;
}

// Prefers distance over straightness: at each distance it tries straight ahead, then ever wider
// turns to both sides up to 45 degrees, and only then a distance half a ship shorter. When nothing
// is free, found is left untouched.
bool Warship::FindFreeWayPoint(const sf::Vec2 unit, const float remaining, const float first,
                               sf::Vec2 &found) const {
  const float size = static_cast<float>(Size);
  // The first distance is always tried, however short; shorter ones while they exceed half a ship.
  for (float distance = first; distance == first || distance > CandidateDistanceStep;
       distance -= CandidateDistanceStep) {
    // Spaces the turns about one ship apart: at a distance of four sizes the step is 0.25 rad, so
    // 0, 0.25, 0.5 and 0.75 are tried, seven spots with both sides.
    const float angleStep = size / distance;
    for (int k = 0;; ++k) {
      // A zero-length step has an infinite angle step; its straight candidate still counts.
      const float angle = k == 0 ? 0.0f : angleStep * static_cast<float>(k);
      if (angle > QuarterTurn) {
        break;
      }
      for (const float sign : {1.0f, -1.0f}) {
        if (k == 0 && sign < 0.0f) {
          continue;
        }
        // The last step uses the target itself, not a point computed from the unit vector, so
        // rounding cannot leave the ship slightly off it.
        const bool wholeRest = k == 0 && distance == first && first >= remaining;
        const sf::Vec2 point = wholeRest ? targetPosition
                                         : moveStartPosition +
                                               MathHelper::RotateDirectionVector(unit, sign * angle) * distance;
        if (!IsOccupied(point)) {
          found = point;
          return true;
        }
      }
    }
  }
  return false;
}

void Warship::Rotate(const sf::Vec2 targetPosition_) {
  const sf::Vec2 toTarget = targetPosition_ - CurrentPosition();
  // Facing a point on the ship itself has no direction; keep the current facing.
  if (toTarget.SqrLength() == 0.0f) {
    return;
  }
  const sf::Vec2 unit = toTarget.Normalized();
  FaceAngle(std::atan2(unit.y, unit.x));
}

void Warship::FaceAngle(const float radians) const {
  if (sf::SceneObject *sprite = Object().Find("Sprite")) {
    sprite->SetLocalRotation(radians * RadiansToDegrees);
  }
}

void Warship::CancelMove() {
  const sf::Vec2 position = CurrentPosition();
  targetPosition = position;
  // A ship stopped mid-glide occupies where it stands, not the end of the step it left.
  SetWayPoint(position);
  isMoving = false;
  isArrived = true;
  FireTrigger("stop");
}

bool Warship::IsOccupied(const sf::Vec2 pos) const {
  return manager != nullptr && manager->IsWayPointTaken(pos, this);
}

void Warship::DrawRange(const bool enabled) {
  if (type == WarshipType::SupportShip) {
    return;
  }
  if (sf::SceneObject *sprite = Object().Find("Sprite")) {
    if (auto *line = sprite->Get<sf::Line>()) {
      line->enabled = enabled;
    }
  }
}

bool Warship::Attacked(const int attack, const bool isPlanetAttack) {
  // A wreck waiting for its explosion is not destroyed a second time (nor gives a second level).
  if (health <= 0) {
    return false;
  }
  // The fields attackPlanet and attackWarship serve as the defence against planets and against
  // warships.
  const int damage = ComputeDamage(attack, isPlanetAttack ? attackPlanet : attackWarship);
  const bool destroyed = health - damage <= 0;
  // A ship at 20 taking 30 ends at 0, not -10, and this call returns true; a further attack
  // returns false above.
  health = std::max(0, health - damage);
  return destroyed;
}

bool Warship::Repaired(const int heal) {
  health = std::min(health + heal, 100);
  // True at full health, even if the ship needed no healing; 90 healed by 20 stops at 100.
  return health == 100;
}

bool Warship::LevelUp() {
  if (level >= MaxLevel) {
    return false;
  }
  ++level;
  // One more point of defence scales incoming damage by e^-0.06, about 6 percent less before
  // rounding.
  ++attackWarship;
  ++attackPlanet;
  if (auto *manager = Object().GetInParent<WarshipsManager>()) {
    manager->UpdateLevel(*this);
  }
  return true;
}

void Warship::FireTrigger(const std::string &trigger) const {
  if (sf::Animator *animator = SpriteAnimator()) {
    animator->SetTrigger(trigger);
  }
}
