/*
 * Carries one load along a route. Create builds the object and enters it in the route's cargo
 * list, SetTargetPosition turns it and arms Deliver, and Deliver hands over the load, leaves the
 * list and destroys the object. The list holds bare pointers, so OnDestroy also takes the carrier
 * out of it.
 */
#include "world/cargo.h"

#include <algorithm>
#include <cmath>

#include "platform/drawing.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "world/planet.h"
#include "world/route.h"

namespace {
constexpr float Scale = 48.0f;
constexpr float RadiansToDegrees = 57.29578f;
} // namespace

std::string Cargo::MakeName(const Planet &from, const Planet &to) {
  return "Cargo_" + from.Object().Name() + "_" + to.Object().Name();
}

Cargo &Cargo::Create(sf::SceneObject &parent, const std::string &sprite, ::Route &route, ResourceMap resources,
                     const std::optional<sf::Vec2> position) {
  sf::SceneObject &object = parent.CreateChild(MakeName(route.From(), route.To()));
  object.Add<sf::Sprite>().picture = sprite;
  object.Add<sf::KinematicBody>();
  Cargo &cargo = object.Add<Cargo>();
  object.SetLocalScale({Scale, Scale, 1.0f});
  const sf::Vec3 from = route.From().Object().Position();
  // One unit nearer to the viewer than the sending planet.
  object.SetPosition({position.value_or(from.XY()), from.z - 1.0f});
  cargo.route = &route;
  cargo.resources = std::move(resources);
  route.CargoList().push_back(&cargo);
  return cargo;
}

Cargo::Cargo() { speed = DefaultSpeed; }

void Cargo::SetTargetPosition(const sf::Vec2 targetPosition) {
  Movable::SetTargetPosition(targetPosition);
  // The picture's bow points along +x; it flies nose first along its route.
  const sf::Vec2 toTarget = targetPosition - CurrentPosition();
  // A carrier already at its target has no direction to face and keeps its rotation. An offset of
  // (0, 200) gives about 1.5708 radians, so 90 degrees.
  if (toTarget.SqrLength() > 0.0f) {
    Object().SetLocalRotation(std::atan2(toTarget.y, toTarget.x) * RadiansToDegrees);
  }
  // One delivery, however often the target is set.
  onArrive.Unsubscribe(this, &Cargo::Deliver);
  onArrive.Subscribe(this, &Cargo::Deliver);
}

void Cargo::OnDestroy() { LeaveRoute(); }

void Cargo::Deliver(Movable *, sf::Vec2, const bool arrivedTarget) {
  // Steps that fall short are ignored; a carrier without a route or already being destroyed must
  // not add its load.
  if (!arrivedTarget || route == nullptr || Object().IsDestroying()) {
    return;
  }
  ::Route &delivered = *route;
  delivered.To().Resources().Add(resources);
  LeaveRoute();
  // With three carriers on the route, the first two to deliver raise nothing.
  if (delivered.CargoList().empty()) {
    onRouteDeactivated.Raise(&delivered);
  }
  sf::Scene::Destroy(&Object());
}

void Cargo::LeaveRoute() {
  if (route != nullptr) {
    std::erase(route->CargoList(), this);
  }
}
