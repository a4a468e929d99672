/*
 * Numbers the planets by name, then makes and keeps one route for each ordered pair asked for.
 * InitRoutes has to run first, since GetRoute, GetComingCargos and DestoryAllCargosTo look planets
 * up through IndexOf and find nothing before that. The static CanSendCargo checks use none of this
 * state and judge a route by planet owners and geometry alone.
 */
#include "world/cargo_manager.h"

#include "platform/scene.h"
#include "world/asteroid.h"
#include "world/black_hole.h"
#include "world/cargo.h"
#include "world/galaxy_map.h"
#include "world/math_helper.h"
#include "world/planet.h"

namespace {

sf::Vec2 CentreOf(const sf::SceneObject &object) { return object.Position().XY(); }

// Whether some child of the container has its centre within range of the segment.
bool AnyChildNear(const sf::SceneObject *container, const sf::Vec2 from, const sf::Vec2 to, const float range) {
  if (container == nullptr) {
    return false;
  }
  for (const sf::SceneObject *child : container->Children()) {
    if (MathHelper::PointToLineSegmentDistance(CentreOf(*child), from, to) <= range) {
      return true;
    }
  }
  return false;
}

} // namespace

// Route pointers handed out by GetRoute die here with the map, so carriers are detached before it
// is cleared; otherwise their LeaveRoute would reach into a freed route.
void CargoManager::InitRoutes() {
  // Carriers of earlier routes must not keep pointing into them.
  for (const auto &[key, route] : routes) {
    for (Cargo *cargo : route->CargoList()) {
      cargo->DetachRoute();
    }
  }
  planetToIndex.clear();
  indexToPlanet.clear();
  routes.clear();
  if (planets == nullptr) {
    return;
  }
  for (const sf::SceneObject *child : planets->Children()) {
    if (auto *planet = child->Get<Planet>()) {
      // Names are unique; should two ever clash, the first keeps its number.
      planetToIndex.emplace(child->Name(), static_cast<int>(indexToPlanet.size()));
      indexToPlanet.push_back(planet);
    }
  }
}

Route *CargoManager::GetRoute(const Planet &from, const Planet &to) const {
  if (&from == &to) {
    return nullptr;
  }
  const int fromIndex = IndexOf(from);
  const int toIndex = IndexOf(to);
  // Equal numbers for two different objects mean that they share a name, which counts as the same
  // planet.
  if (fromIndex < 0 || toIndex < 0 || fromIndex == toIndex) {
    return nullptr;
  }
  // The lookup inserts an empty slot for a new pair, and the reference lets the route be filled in
  // place. Later calls return the same route.
  std::unique_ptr<Route> &route = routes[{toIndex, fromIndex}];
  if (route == nullptr) {
    route = std::make_unique<Route>(*indexToPlanet[fromIndex], *indexToPlanet[toIndex]);
  }
  return route.get();
}

template <typename Visit> void CargoManager::EachRouteTo(const int toIndex, const Visit &visit) const {
  // For planet 2 and keys (1,3), (2,0), (2,4), (3,1), the walk starts at (2,0), visits (2,4) and
  // stops at (3,1).
  for (auto it = routes.lower_bound({toIndex, 0}); it != routes.end() && it->first.first == toIndex; ++it) {
    visit(*it->second);
  }
}

bool CargoManager::CanSendCargo(const Route *route) {
  const IGalaxyMap *galaxy = route != nullptr ? IGalaxyMap::Of(route->From().Object()) : nullptr;
  if (galaxy == nullptr) {
    // Without a galaxy map only the names and the receiver's owner are checked.
    return CanSendCargo(route, nullptr, nullptr, nullptr);
  }
  return CanSendCargo(route, galaxy->PlanetContainer(), galaxy->BlackHoleContainer(), galaxy->AsteroidContainer());
}

bool CargoManager::CanSendCargo(const Route *route, const sf::SceneObject *planetsContainer,
                                const sf::SceneObject *blackHolesContainer,
                                const sf::SceneObject *asteroidsContainer) {
  if (route == nullptr) {
    return false;
  }
  const Planet &from = route->From();
  const Planet &to = route->To();
  if (from.Object().Name() == to.Object().Name() || to.Owner() != Owner::Player) {
    return false;
  }
  const sf::Vec2 start = CentreOf(from.Object());
  const sf::Vec2 end = CentreOf(to.Object());
  if (planetsContainer != nullptr) {
    for (const sf::SceneObject *child : planetsContainer->Children()) {
      const Planet *planet = child->Get<Planet>();
      // The sender itself may be alien: the line starts at its centre, which must not block it.
      if (planet == nullptr || planet == &from || planet->Owner() != Owner::Alien) {
        continue;
      }
      // Touching counts as blocked: a planet of radius 50 whose centre lies exactly 50 from the
      // line stops the cargo. The hazard ranges below are inclusive too.
      if (MathHelper::PointToLineSegmentDistance(CentreOf(*child), start, end) <= planet->GlobalRadius()) {
        return false;
      }
    }
  }
  return !AnyChildNear(blackHolesContainer, start, end, BlackHole::Range) &&
         !AnyChildNear(asteroidsContainer, start, end, Asteroid::Range);
}

std::array<int, ResourceTypeCount> CargoManager::GetComingCargos(const Planet &to) const {
  std::array<int, ResourceTypeCount> coming{};
  const int toIndex = IndexOf(to);
  if (toIndex < 0) {
    return coming;
  }
  // Two carriers bringing 10 and 15 Aluminum over different routes add up to 25.
  EachRouteTo(toIndex, [&coming](const Route &route) {
    for (const Cargo *cargo : route.CargoList()) {
      for (const auto &[type, amount] : cargo->Resources()) {
        coming[ToIndex(type)] += amount;
      }
    }
  });
  return coming;
}

void CargoManager::DestoryAllCargosTo(const Planet &to) {
  const int toIndex = IndexOf(to);
  if (toIndex < 0) {
    return;
  }
  EachRouteTo(toIndex, [](Route &route) {
    if (route.CargoList().empty()) {
      return;
    }
    // The event belongs to a carrier, so it is raised once per route through the first one, while
    // the list is still filled.
    route.CargoList().front()->onRouteDeactivated.Raise(&route);
    const std::vector<Cargo *> carriers = std::move(route.CargoList());
    route.CargoList().clear();
    for (Cargo *cargo : carriers) {
      // Detaching first makes the carrier's own LeaveRoute do nothing when it is destroyed.
      cargo->DetachRoute();
      sf::Scene::Destroy(&cargo->Object());
    }
  });
}

int CargoManager::IndexOf(const Planet &planet) const {
  // The key is the object's current name, so a planet renamed after InitRoutes is no longer found
  // under its number.
  const auto it = planetToIndex.find(planet.Object().Name());
  return it != planetToIndex.end() ? it->second : -1;
}

