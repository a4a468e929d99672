// The alien's path queries. They use the hazards' own damage ranges, so a probe or warship sent
// along a clear segment is not hit on the way. The alien knows the whole map: hidden objects count.
#include "ai/ai_manager.h"
#include "galaxy/galaxy_manager.h"
#include "world/asteroid.h"
#include "world/black_hole.h"
#include "world/math_helper.h"
#include "world/planet.h"

namespace {
// Whether some child of the container lies within range of the segment; the first hit ends the walk.
bool AnyChildNearSegment(const sf::SceneObject *container, const float range, const sf::Vec2 point1,
                         const sf::Vec2 point2) {
  if (container == nullptr) {
    return false;
  }
  for (size_t i = 0; i < container->ChildCount(); ++i) {
    const sf::Vec2 position = container->Child(i)->Position().XY();
    if (MathHelper::PointToLineSegmentDistance(position, point1, point2) <= range) {
      return true;
    }
  }
  return false;
}
} // namespace

bool AIManager::PlayerPlanetInPath(const sf::Vec2 point1, const sf::Vec2 point2) const {
  for (const Planet *planet : galaxy.Planets()) {
    if (planet->Owner() == Owner::Player &&
        MathHelper::PointToLineSegmentDistance(planet->Object().Position().XY(), point1, point2) <=
            planet->GlobalObserveRadius()) {
      return true;
    }
  }
  return false;
}

bool AIManager::BlackHoleInPath(const sf::Vec2 point1, const sf::Vec2 point2) const {
  return AnyChildNearSegment(galaxy.blackHoles, BlackHole::Range, point1, point2);
}

bool AIManager::AsteroidInPath(const sf::Vec2 point1, const sf::Vec2 point2) const {
  return AnyChildNearSegment(galaxy.asteroids, Asteroid::Range, point1, point2);
}

bool AIManager::IsPathClearOfHazards(const sf::Vec2 point1, const sf::Vec2 point2) const {
  return !BlackHoleInPath(point1, point2) && !AsteroidInPath(point1, point2);
}
