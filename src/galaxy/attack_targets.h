#pragma once
// Targets of the automatic attacks of the end of turn; they depend on the containers alone.
#include "platform/scene_object.h"
#include "platform/vec.h"
#include "world/types.h"

class IWarObject;
class Planet;
class Warship;

// What an automatic attack goes for; no target when nothing is in range.
struct AttackTarget {
  IWarObject *target = nullptr;
  sf::SceneObject *targetObject = nullptr;
  bool isPlanetAttack = false;
};

class AttackTargets {
public:
  // An alien attacker's target: a bomber goes for planets first, everything else for warships first.
  static AttackTarget AlienAttackTurn(const IWarObject &attacker, sf::Vec2 attackerPos, float range,
                                      const sf::SceneObject &warships, const sf::SceneObject &planets);
  // Support ships first, then bombers, then the rest; the weakest of a rank; the first on a tie.
  static Warship *FindWarshipTarget(sf::Vec2 attackerPos, Owner attackerOwner, float range,
                                    const sf::SceneObject &warships);
  // The first player planet in range.
  static Planet *FindPlanetTarget(sf::Vec2 attackerPos, float range, const sf::SceneObject &planets);
};
