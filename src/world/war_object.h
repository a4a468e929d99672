#pragma once
// Everything that can be attacked: planets and warships.

class IWarObject {
public:
  virtual ~IWarObject() = default;
  // 0..100, 100 undamaged.
  virtual int Health() const = 0;
  virtual void SetHealth(int value) = 0;
  // True once the object has attacked in the current turn.
  virtual bool TurnEnded() const = 0;
  virtual void SetTurnEnded(bool value) = 0;
  // Applies one attack against the object's own defence; true when its health has reached 0.
  // isPlanetAttack: the attacker is a planet or an asteroid belt.
  virtual bool Attacked(int attack, bool isPlanetAttack) = 0;
};
