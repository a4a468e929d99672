#pragma once
// The common way of moving: a final target, one planned step per turn end, and a glide along that
// step at the fixed physics steps that ends in the arrival event.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/vec.h"

class Movable : public sf::Behaviour {
public:
  static constexpr float DefaultSpeed = 100.0f;

  // Starts a whole move from the current position.
  virtual void SetTargetPosition(sf::Vec2 targetPosition);
  // Plans one turn step; false when there is nothing to do.
  virtual bool MoveOneStep();
  // Glides one fixed step along the planned step.
  void MoveOneFrame();

  void FixedUpdate() override { MoveOneFrame(); }
  // Only a planned step glides.
  int RestingFixedSteps() const override { return isMoving ? 0 : AlwaysAtRest; }
  // Nothing glides until the next planned step, which wakes the mover.
  bool SleepsInFixedStep() const override { return !isMoving; }

  bool IsArrived() const { return isArrived; }
  void SetIsArrived(const bool value) { isArrived = value; }
  float Speed() const { return speed; }
  void SetSpeed(const float value) { speed = value; }
  sf::Vec2 StartPosition() const { return startPosition; }
  sf::Vec2 TargetPosition() const { return targetPosition; }
  sf::Vec2 CurrentPosition() const;

  // Where the current step began and ends; a standing warship keeps its own position as its way point.
  sf::Vec2 moveStartPosition;
  sf::Vec2 wayPoint;
  sf::Vec2 direction;
  bool isMoving = false;

  // (mover, step start position, arrived at the final target)
  sf::Event<Movable *, sf::Vec2, bool> onArrive;
  // (mover, new position)
  sf::Event<Movable *, sf::Vec2> onMove;

protected:
  // Only the concrete movers are made.
  Movable() = default;

  // Moves the body, and the object with it at once, so that handlers raised in the same fixed
  // step see the mover where the event says it is.
  void MoveBody(sf::Vec2 position);
  // Every planned step begins here, so a sleeping mover is woken for its glide.
  void BeginGlide();

  bool isArrived = true;
  float speed = DefaultSpeed;
  sf::Vec2 startPosition;
  sf::Vec2 targetPosition;
};
