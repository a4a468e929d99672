/*
 * Takes a snapshot of hazards, planets and player warships and answers path and range questions
 * from it. The constructor copies positions, owners and radii once, and the queries read those
 * copies alone, so a later move or change of owner needs a new view to be seen. Path queries
 * measure how close a stored centre comes to the straight segment between two points, and a
 * distance equal to the radius counts as a hit. The planet entries also carry pointers to the live
 * planets, so the view must not outlive them.
 */
#include "ai/ai_map_view.h"

#include "galaxy/galaxy_manager.h"
#include "world/asteroid.h"
#include "world/black_hole.h"
#include "world/math_helper.h"
#include "world/planet.h"
#include "world/warship.h"

namespace {
// A null container gives an empty list, so that kind of hazard blocks no path.
std::vector<sf::Vec2> ChildPositions(const sf::SceneObject *container) {
  std::vector<sf::Vec2> positions;
  if (container == nullptr) {
    return positions;
  }
  positions.reserve(container->ChildCount());
  for (size_t i = 0; i < container->ChildCount(); ++i) {
    positions.push_back(container->Child(i)->Position().XY());
  }
  return positions;
}

// The first centre within range of the segment ends the walk.
bool AnyNearSegment(const std::vector<sf::Vec2> &centres, const float range, const sf::Vec2 point1,
                    const sf::Vec2 point2) {
  for (const sf::Vec2 centre : centres) {
    if (MathHelper::PointToLineSegmentDistance(centre, point1, point2) <= range) {
      return true;
    }
  }
  return false;
}
} // namespace

AIMapView::AIMapView(const GalaxyManager &galaxy)
    : blackHoles(ChildPositions(galaxy.blackHoles)), asteroids(ChildPositions(galaxy.asteroids)) {
  for (Planet *planet : galaxy.Planets()) {
    planets.push_back({planet, planet->Object().Position().XY(), planet->Owner(), planet->GlobalRadius(),
                       planet->GlobalObserveRadius()});
  }
  for (const Warship *warship : galaxy.Warships()) {
    if (warship->Owner() == Owner::Player) {
      playerWarships.push_back(warship->CurrentPosition());
    }
  }
}

// Each planet is tested with its own observation radius, whereas the hazards of one kind share a
// single range.
bool AIMapView::PlayerPlanetInPath(const sf::Vec2 point1, const sf::Vec2 point2) const {
  for (const PlanetEntry &entry : planets) {
    if (entry.owner == Owner::Player &&
        MathHelper::PointToLineSegmentDistance(entry.position, point1, point2) <= entry.globalObserveRadius) {
      return true;
    }
  }
  return false;
}

bool AIMapView::BlackHoleInPath(const sf::Vec2 point1, const sf::Vec2 point2) const {
  return AnyNearSegment(blackHoles, BlackHole::Range, point1, point2);
}

bool AIMapView::AsteroidInPath(const sf::Vec2 point1, const sf::Vec2 point2) const {
  return AnyNearSegment(asteroids, Asteroid::Range, point1, point2);
}

// Covers black holes and asteroids only; a caller that also wants to avoid the sight of player
// planets must ask PlayerPlanetInPath as well.
bool AIMapView::IsPathClearOfHazards(const sf::Vec2 point1, const sf::Vec2 point2) const {
  return !BlackHoleInPath(point1, point2) && !AsteroidInPath(point1, point2);
}

bool AIMapView::IsPlayerWarshipInRange(const sf::Vec2 pos, const float range) const {
  for (const sf::Vec2 position : playerWarships) {
    if (sf::Vec2::Distance(pos, position) <= range) {
      return true;
    }
  }
  return false;
}
