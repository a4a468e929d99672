#pragma once
// The route matrix: one route for every ordered pair of planets, whether a route may be used, what
// is on its way to a planet, and the loss of all cargo bound for a conquered planet.
#include <array>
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

  // Numbers the planets in container order and makes every route; once, after all planets exist.
  void InitRoutes();
  // None for a planet to itself or a planet the matrix does not know.
  Route *GetRoute(const Planet &from, const Planet &to) const;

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
  Route *At(int from, int to) const;

  std::unordered_map<std::string, int> planetToIndex;
  std::vector<Planet *> indexToPlanet;
  // matrix[from * N + to]; the diagonal holds none.
  std::vector<std::unique_ptr<Route>> matrix;
};
