// Targets of the automatic attacks of the end of turn: alien warships, alien planets and defence
// stations of either side. A target already at zero health is a wreck waiting for its explosion to
// end; shooting it again would explode it a second time, so it is passed over.
#include "galaxy/attack_targets.h"

#include "platform/child_components.h"
#include "world/list_by_x.h"
#include "world/planet.h"
#include "world/warship.h"

namespace {
int TargetRank(const WarshipType type) {
  switch (type) {
  case WarshipType::SupportShip:
    return 3;
  case WarshipType::Bomber:
    return 2;
  default:
    return 1;
  }
}

bool InRange(const sf::Vec2 from, const sf::Vec2 to, const float range) { return sf::Vec2::Distance(from, to) <= range; }

sf::Vec2 WarshipPosition(const Warship &warship) { return warship.CurrentPosition(); }
sf::Vec2 PlanetPosition(const Planet &planet) { return planet.Object().Position().XY(); }

// The warships or planets of a container, kept until its children change: the searches run once
// for every attacker.
template <typename T> sf::ComponentList<T> ComponentsOf(const sf::SceneObject &container) {
  static const sf::ChildComponents<T> lists;
  return lists.Of(&container);
}

AttackTarget WarshipTarget(Warship *warship) {
  if (warship == nullptr) {
    return {};
  }
  return {warship, &warship->Object(), false};
}

AttackTarget PlanetTarget(Planet *planet) {
  if (planet == nullptr) {
    return {};
  }
  return {planet, &planet->Object(), true};
}
} // namespace

AttackTarget AttackTargets::AlienAttackTurn(const IWarObject &attacker, const sf::Vec2 attackerPos, const float range,
                                            const sf::SceneObject &warships, const sf::SceneObject &planets) {
  const auto *ship = dynamic_cast<const Warship *>(&attacker);
  if (ship != nullptr && ship->Type() == WarshipType::Bomber) {
    if (Planet *planet = FindPlanetTarget(attackerPos, range, planets)) {
      return PlanetTarget(planet);
    }
    return WarshipTarget(FindWarshipTarget(attackerPos, Owner::Alien, range, warships));
  }
  if (Warship *warship = FindWarshipTarget(attackerPos, Owner::Alien, range, warships)) {
    return WarshipTarget(warship);
  }
  return PlanetTarget(FindPlanetTarget(attackerPos, range, planets));
}

Warship *AttackTargets::FindWarshipTarget(const sf::Vec2 attackerPos, const Owner attackerOwner, const float range,
                                          const sf::SceneObject &warships) {
  Warship *best = nullptr;
  int bestRank = 0;
  static ListByX<Warship> byX(&WarshipPosition);
  const auto list = ComponentsOf<Warship>(warships);
  // Only those of the strip around the attacker can be in range; in list order, as in a walk.
  for (const size_t index : byX.Near(list, warships, attackerPos, range)) {
    Warship *warship = list[index];
    if (warship->Health() <= 0 || warship->Owner() == attackerOwner ||
        !InRange(attackerPos, warship->CurrentPosition(), range)) {
      continue;
    }
    const int rank = TargetRank(warship->Type());
    // Strict comparisons keep the earlier ship on a full tie.
    if (rank > bestRank || (rank == bestRank && warship->Health() < best->Health())) {
      best = warship;
      bestRank = rank;
    }
  }
  return best;
}

Planet *AttackTargets::FindPlanetTarget(const sf::Vec2 attackerPos, const float range, const sf::SceneObject &planets) {
  static ListByX<Planet> byX(&PlanetPosition);
  const auto list = ComponentsOf<Planet>(planets);
  for (const size_t index : byX.Near(list, planets, attackerPos, range)) {
    Planet *planet = list[index];
    if (planet->Health() > 0 && planet->Owner() == Owner::Player &&
        InRange(attackerPos, planet->Object().Position().XY(), range)) {
      return planet;
    }
  }
  return nullptr;
}
