#pragma once
// A cargo carrier: takes a load from one planet and flies straight to another, where the load is
// added to whatever that planet holds, whoever owns it by then.
#include <optional>
#include <string>

#include "platform/event.h"
#include "platform/scene_object.h"
#include "platform/vec.h"
#include "world/movable.h"
#include "world/resource_map.h"

class Planet;
class Route;

class Cargo : public Movable {
public:
  static constexpr float DefaultSpeed = 300.0f;

  static std::string MakeName(const Planet &from, const Planet &to);
  // A carrier under parent, at position or else at the sending planet, appended to the route.
  static Cargo &Create(sf::SceneObject &parent, const std::string &sprite, Route &route, ResourceMap resources,
                       std::optional<sf::Vec2> position = {});

  Cargo();

  // Also arms the delivery at the step that reaches the target.
  void SetTargetPosition(sf::Vec2 targetPosition) override;

  // None only once the carrier has been taken off its route on its way out.
  ::Route *Route() const { return route; }
  const ResourceMap &Resources() const { return resources; }

  void OnDestroy() override;

  // Raised when the route's last carrier has delivered, or when the route's cargo is destroyed.
  sf::Event<::Route *> onRouteDeactivated;

private:
  friend class CargoManager;

  void Deliver(Movable *mover, sf::Vec2 stepStart, bool arrivedTarget);
  void LeaveRoute();
  void DetachRoute() { route = nullptr; }

  ::Route *route = nullptr;
  ResourceMap resources;
};
