// The alien's path queries. They use the hazards' own damage ranges, so a probe or warship sent
// along a clear segment is not hit on the way. Batches of decisions ask one AIMapView instead.
#include "ai/ai_manager.h"
#include "ai/ai_map_view.h"

bool AIManager::PlayerPlanetInPath(const sf::Vec2 point1, const sf::Vec2 point2) const {
  return AIMapView(galaxy).PlayerPlanetInPath(point1, point2);
}

bool AIManager::BlackHoleInPath(const sf::Vec2 point1, const sf::Vec2 point2) const {
  return AIMapView(galaxy).BlackHoleInPath(point1, point2);
}

bool AIManager::AsteroidInPath(const sf::Vec2 point1, const sf::Vec2 point2) const {
  return AIMapView(galaxy).AsteroidInPath(point1, point2);
}
