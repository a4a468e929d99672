#pragma once
// What the alien's decisions read from the map, taken once for a batch of them: every planet with
// its position, owner and radii, the player's warships and the hazards' centres. Finding components
// and world positions is what a turn's many distance tests would otherwise spend their time on.
// The alien sees the whole map: hidden objects are in it like shown ones.
#include <vector>

#include "platform/vec.h"
#include "world/sorted_by_x.h"
#include "world/types.h"

class GalaxyManager;
class Planet;

class AIMapView {
public:
  struct PlanetEntry {
    Planet *planet = nullptr;
    sf::Vec2 position;
    ::Owner owner = ::Owner::None;
    float globalRadius = 0.0f;
    float globalObserveRadius = 0.0f;
  };

  explicit AIMapView(const GalaxyManager &galaxy);

  // In child order.
  const std::vector<PlanetEntry> &Planets() const { return planets; }
  // The alien planets' indices in Planets(), sorted along x for the nearest-planet searches.
  const SortedByX<size_t> &AlienPlanetsByX() const { return alienPlanets; }

  // Whether the segment passes through the sight of a player planet.
  bool PlayerPlanetInPath(sf::Vec2 point1, sf::Vec2 point2) const;
  // Whether the segment comes within a hazard's damage range.
  bool BlackHoleInPath(sf::Vec2 point1, sf::Vec2 point2) const;
  bool AsteroidInPath(sf::Vec2 point1, sf::Vec2 point2) const;
  bool IsPathClearOfHazards(sf::Vec2 point1, sf::Vec2 point2) const;
  // Defence stations count.
  bool IsPlayerWarshipInRange(sf::Vec2 pos, float range) const;

private:
  std::vector<PlanetEntry> planets;
  SortedByX<size_t> alienPlanets;
  SortedByX<size_t> playerPlanets;
  // The widest sight among the player planets: the strip a segment's search must cover.
  float widestPlayerSight = 0.0f;
  SortedByX<sf::Vec2> playerWarships;
  SortedByX<sf::Vec2> blackHoles;
  SortedByX<sf::Vec2> asteroids;
};
