#pragma once
// A kinematic body moved only by code at fixed steps, and the box that reports taps.
#include <optional>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/vec.h"

namespace sf {

struct KinematicBody : Component {
  KinematicBody();
  ~KinematicBody() override;
  // The object reaches this world position at the next fixed step.
  void MovePosition(Vec2 position);
  std::optional<Vec2> pending;
};

// A box in the object's local space (scaled with it) that reports a tap released over it.
struct TouchArea : Component {
  Vec2 size{1.0f, 1.0f};
  Vec2 offset;
  Event<> onTap;

  // At least minWorldSize across in world units on each axis, so a small or far object is still
  // a fingertip wide on the screen.
  bool ContainsWorldPoint(Vec2 world, float minWorldSize = 0.0f) const;
  Vec2 WorldCentre() const;
};

} // namespace sf
