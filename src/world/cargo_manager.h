#pragma once
// The routes between planets: one route for every ordered pair of planets that is asked for (made
// when first used, so a large galaxy holds only the few its cargo takes), whether a route may be
// used, what is on its way to a planet, and the loss of all cargo bound for a conquered planet.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "world/route.h"
#include "world/types.h"

class Planet;

class CargoManager : public sf::Behaviour {
public:
  // The galaxy's planets container.
  sf::SceneObject *planets = nullptr;

  // Numbers the planets in container order, forgetting earlier routes; once, after all planets
  // exist.
  void InitRoutes();
  // The route of the pair, made on first use; none for a planet to itself or a planet that was
  // not numbered.
  Route *GetRoute(const Planet &from, const Planet &to) const;
  // How many routes have been made.
  size_t RouteCount() const { return routes.size(); }

  // The receiver must be the player's, and nothing may lie across the line: an alien planet's
  // body, a black hole's or a belt's hazard range. Hidden objects count.
  static bool CanSendCargo(const Route *route);
  // The same, against given containers (any of them may be none).
  static bool CanSendCargo(const Route *route, const sf::SceneObject *planetsContainer,
                           const sf::SceneObject *blackHolesContainer, const sf::SceneObject *asteroidsContainer);

  // Per ResourceType, the loads of every carrier on its way to the planet.
  std::array<int, ResourceTypeCount> GetComingCargos(const Planet &to) const;
  // Every carrier bound for the planet vanishes with its load.
  void DestoryAllCargosTo(const Planet &to);

  int PlanetCount() const { return static_cast<int>(indexToPlanet.size()); }

private:
  int IndexOf(const Planet &planet) const;
  // Calls visit(route) for every route made to the planet, in the order of their start planets.
  template <typename Visit> void EachRouteTo(int toIndex, const Visit &visit) const;

  std::unordered_map<std::string, int> planetToIndex;
  std::vector<Planet *> indexToPlanet;
  // Keyed (to, from), so the routes to one planet lie together in start-planet order. Made on
  // first use, hence mutable behind the const query.
  mutable std::map<std::pair<int, int>, std::unique_ptr<Route>> routes;
};
