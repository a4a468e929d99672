/*
 * Copies the positions, owners and radii the alien's decisions need, then answers distance
 * questions from those copies alone. The constructor fills the lists and sorts them by x, which
 * the range searches rely on. A query first narrows the candidates to a strip along x and then
 * lets an exact distance test decide. Since nothing is refreshed afterwards, a view shows the map
 * as it was when built, and a change of owner or position needs a new one.
 */
#include "ai/ai_map_view.h"

#include <algorithm>
#include <cmath>

#include "galaxy/galaxy_manager.h"
#include "world/asteroid.h"
#include "world/black_hole.h"
#include "world/math_helper.h"
#include "world/planet.h"
#include "world/warship.h"

namespace {
SortedByX<sf::Vec2> ChildPositions(const sf::SceneObject *container) {
  SortedByX<sf::Vec2> positions;
  if (container == nullptr) {
    // A galaxy without this container yields an empty list, so its path query finds no hazard.
    return positions;
  }
  positions.Reserve(container->ChildCount());
  for (size_t i = 0; i < container->ChildCount(); ++i) {
    const sf::Vec2 position = container->Child(i)->Position().XY();
    positions.Add(position.x, position);
  }
  positions.Sort();
  return positions;
}

// Whether visit says yes to a value whose x lies within range of the segment's span along x, the
// only ones that can lie within range of the segment.
template <typename T, typename Visit>
bool AnyNearSegmentSpan(const SortedByX<T> &values, const float range, const sf::Vec2 point1, const sf::Vec2 point2,
                        Visit &&visit) {
  // For ends at x 2 and 10 with range 3, the middle is 6 and the half span 4, so the search covers
  // 6 plus or minus 7, from -1 to 13.
  const float middle = (point1.x + point2.x) * 0.5f;
  const float halfSpan = std::fabs(point1.x - point2.x) * 0.5f;
  return values.Any(middle, halfSpan + range, visit);
}

bool AnyNearSegment(const SortedByX<sf::Vec2> &centres, const float range, const sf::Vec2 point1,
                    const sf::Vec2 point2) {
  return AnyNearSegmentSpan(centres, range, point1, point2, [range, point1, point2](const sf::Vec2 centre) {
    return MathHelper::PointToLineSegmentDistance(centre, point1, point2) <= range;
  });
}
} // namespace

AIMapView::AIMapView(const GalaxyManager &galaxy)
    : blackHoles(ChildPositions(galaxy.blackHoles)), asteroids(ChildPositions(galaxy.asteroids)) {
  for (Planet *planet : galaxy.Planets()) {
    const PlanetEntry entry{planet, planet->Object().Position().XY(), planet->Owner(), planet->GlobalRadius(),
                            planet->GlobalObserveRadius()};
    if (entry.owner == Owner::Alien) {
      // The size before the push is the index this entry is about to get, so the push must stay
      // after both branches. Planets of other owners are stored but not indexed.
      alienPlanets.Add(entry.position.x, planets.size());
    } else if (entry.owner == Owner::Player) {
      playerPlanets.Add(entry.position.x, planets.size());
      widestPlayerSight = std::max(widestPlayerSight, entry.globalObserveRadius);
    }
    planets.push_back(entry);
  }
  alienPlanets.Sort();
  playerPlanets.Sort();
  for (const Warship *warship : galaxy.Warships()) {
    if (warship->Owner() == Owner::Player) {
      const sf::Vec2 position = warship->CurrentPosition();
      playerWarships.Add(position.x, position);
    }
  }
  playerWarships.Sort();
}

bool AIMapView::PlayerPlanetInPath(const sf::Vec2 point1, const sf::Vec2 point2) const {
  return AnyNearSegmentSpan(
      playerPlanets, widestPlayerSight, point1, point2, [this, point1, point2](const size_t index) {
        // The strip was as wide as the widest sight, so each candidate is tested again with its
        // own: at distance 5, a planet with sight 3 does not count even if another sees 8 far.
        const PlanetEntry &entry = planets[index];
        return MathHelper::PointToLineSegmentDistance(entry.position, point1, point2) <= entry.globalObserveRadius;
      });
}

bool AIMapView::BlackHoleInPath(const sf::Vec2 point1, const sf::Vec2 point2) const {
  return AnyNearSegment(blackHoles, BlackHole::Range, point1, point2);
}

bool AIMapView::AsteroidInPath(const sf::Vec2 point1, const sf::Vec2 point2) const {
  return AnyNearSegment(asteroids, Asteroid::Range, point1, point2);
}

bool AIMapView::IsPathClearOfHazards(const sf::Vec2 point1, const sf::Vec2 point2) const {
  return !BlackHoleInPath(point1, point2) && !AsteroidInPath(point1, point2);
}

bool AIMapView::IsPlayerWarshipInRange(const sf::Vec2 pos, const float range) const {
  // The strip limits x only: for range 5 around 0, 0, a ship at 4, 4 is visited but lies about 5.7
  // away and is rejected.
  return playerWarships.Any(
      pos.x, range, [pos, range](const sf::Vec2 position) { return sf::Vec2::Distance(pos, position) <= range; });
}
