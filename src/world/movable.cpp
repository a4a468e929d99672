/*
 * Moves an object in two stages: MoveOneStep plans a way point at most speed away, and
 * MoveOneFrame glides there over the following fixed steps. SetTargetPosition clears isArrived,
 * without which no step is planned. Events are raised after the body has moved and the state is
 * settled.
 */
#include "world/movable.h"

#include "platform/physics.h"
#include "platform/scene_object.h"
#include "platform/time.h"

sf::Vec2 Movable::CurrentPosition() const { return Object().Position().XY(); }

void Movable::SetTargetPosition(const sf::Vec2 targetPosition_) {
  startPosition = CurrentPosition();
  targetPosition = targetPosition_;
  isArrived = false;
}

bool Movable::MoveOneStep() {
  if (isArrived) {
    return false;
  }
  BeginGlide();
  moveStartPosition = CurrentPosition();
  const sf::Vec2 toTarget = targetPosition - moveStartPosition;
  direction = toTarget.Normalized();
  wayPoint = moveStartPosition + direction * speed;
  // At speed 100, a target 250 away takes way points at 100 and 200, then the target itself,
  // copied exactly so that the equality test on arrival holds.
  if (speed >= toTarget.Length()) {
    wayPoint = targetPosition;
  }
  return true;
}

void Movable::MoveOneFrame() {
  if (!isMoving) {
    return;
  }
  const float frameDistance = speed * sf::Time::FixedDeltaTime;
  const sf::Vec2 position = CurrentPosition();
  if (sf::Vec2::Distance(position, wayPoint) <= frameDistance) {
    MoveBody(wayPoint);
    isMoving = false;
    if (targetPosition == wayPoint) {
      isArrived = true;
    }
    onMove.Raise(this, wayPoint);
    onArrive.Raise(this, moveStartPosition, isArrived);
    return;
  }
  const sf::Vec2 next = position + direction * frameDistance;
  MoveBody(next);
  onMove.Raise(this, next);
}

void Movable::BeginGlide() {
  isMoving = true;
  WakeFixedStep();
}

void Movable::MoveBody(const sf::Vec2 position) {
  sf::SceneObject &object = Object();
  if (auto *body = object.Get<sf::KinematicBody>()) {
    body->MovePosition(position);
  }
  object.SetPosition({position, object.Position().z});
}
