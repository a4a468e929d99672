/*
 * Tests a world point against a touch box in the object's local space, counting the edges as
 * inside.
 */
#include "platform/physics.h"

#include <cmath>

#include "platform/scene_object.h"

namespace sf {

bool TouchArea::ContainsWorldPoint(const Vec2 world) const {
  const Vec3 local = Object().WorldToLocal({world.x, world.y, Object().Position().z});
  return std::fabs(local.x - offset.x) <= size.x * 0.5f && std::fabs(local.y - offset.y) <= size.y * 0.5f;
}

} // namespace sf
