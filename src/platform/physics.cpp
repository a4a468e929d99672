/*
 * Registers bodies with the engine state for their lifetime, queues their moves, and tests points
 * against touch rectangles.
 */
#include "platform/physics.h"

#include <algorithm>

#include <cmath>

#include "platform/engine_state.h"
#include "platform/scene_object.h"

namespace sf {

KinematicBody::KinematicBody() { State().bodies.Add(*this); }
KinematicBody::~KinematicBody() { State().bodies.Remove(*this); }

void KinematicBody::MovePosition(const Vec2 position) {
  // Only the latest target is kept; the flag tells the engine state that a move waits.
  pending = position;
  State().bodyMovesPending = true;
}

bool TouchArea::ContainsWorldPoint(const Vec2 world, const float minWorldSize) const {
  const Vec3 local = Object().WorldToLocal({world.x, world.y, Object().Position().z});
  const Vec3 scale = Object().WorldScale();
  const auto half = [minWorldSize](const float extent, const float worldScale) {
    // Converts the world minimum to local units: minimum 4 at scale 2 gives a half extent of 1. A
    // zero scale skips the division.
    const float least = worldScale != 0.0f ? minWorldSize * 0.5f / std::fabs(worldScale) : 0.0f;
    return std::max(extent * 0.5f, least);
  };
  return std::fabs(local.x - offset.x) <= half(size.x, scale.x) && std::fabs(local.y - offset.y) <= half(size.y, scale.y);
}

Vec2 TouchArea::WorldCentre() const { return Object().LocalToWorld({offset.x, offset.y, 0.0f}).XY(); }

} // namespace sf
