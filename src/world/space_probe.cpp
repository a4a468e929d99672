/*
 * Builds a probe with its sprite and range circle, sends it in a straight line to the edge of the
 * galaxy and takes it out of play there. Both leaving the galaxy and an outside call to Destroy go
 * through Retire, which releases the start planet's command center before the object itself goes.
 * The isRemoved flag marks that stage, and CanSettle and LeaveGalaxy check it.
 */
#include "world/space_probe.h"

#include "platform/animation.h"
#include "platform/drawing.h"
#include "platform/line_shapes.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "world/building.h"
#include "world/galaxy_map.h"
#include "world/math_helper.h"
#include "world/planet.h"

namespace {
constexpr float Scale = 100.0f;
constexpr float RangeCircleWidth = 2.0f;
constexpr float MessageSeconds = 10.0f;
} // namespace

std::string SpaceProbe::MakeName(const Planet &planet) { return "SpaceProbe_" + planet.Object().Name(); }

SpaceProbe &SpaceProbe::Create(sf::SceneObject &parent, Planet &startPlanet, const std::string &animSpaceProbe,
                               const ::Owner owner, const std::optional<sf::Vec2> position) {
  sf::SceneObject &object = parent.CreateChild(MakeName(startPlanet));
  object.Add<sf::KinematicBody>();
  object.Add<sf::TouchArea>();
  SpaceProbe &probe = object.Add<SpaceProbe>();
  object.SetLocalScale({Scale, Scale, 1.0f});
  const sf::Vec3 planetPosition = startPlanet.Object().Position();
  // Drawn just behind its planet.
  // In front of its planet, so a probe just launched shows over it.
  object.SetPosition({position.value_or(planetPosition.XY()), planetPosition.z - 1.0f});

  sf::SceneObject &sprite = object.CreateChild("Sprite");
  sprite.Add<sf::Sprite>();
  sprite.Add<sf::Animator>().SetAnimationSet(animSpaceProbe);
  sf::Line &rangeCircle = sprite.Add<sf::Line>();
  // The circle is drawn in the sprite's own coordinates, so it travels with the probe without
  // being redrawn.
  rangeCircle.worldSpace = false;

  probe.Initialize(owner);
  probe.startPlanet = &startPlanet;

  sf::DrawCircle(sprite, probe.LocalRange(), RangeColor, RangeCircleWidth);
  if (IGalaxyMap *galaxy = IGalaxyMap::Of(object)) {
    galaxy->DrawMinimapSpaceProbe(probe);
  }
  // Only the player's probe gets a mask; an alien one has its circle switched off and goes through
  // RevealToPlayer instead.
  if (owner == ::Owner::Alien) {
    rangeCircle.enabled = false;
    probe.RevealToPlayer();
  } else if (owner == ::Owner::Player) {
    CreateMask(object, probe.LocalObserveRange());
  }
  return probe;
}

SpaceProbe::SpaceProbe() {
  speed = DefaultSpeed;
  SetRange(DefaultRange);
  SetObserveRange(DefaultObserveRange);
}

void SpaceProbe::SetTargetPosition(const sf::Vec2 targetPosition) {
  Movable::SetTargetPosition(targetPosition);
  // Only the direction survives from the touch: from a start at (0, 0), touches at (30, 40) and
  // (300, 400) both give (0.6, 0.8).
  sf::Vec2 direction = (targetPosition - startPosition).Normalized();
  // A touch on the probe's own spot gives no direction; it then flies straight up.
  if (direction == sf::Vec2{}) {
    direction = {0.0f, 1.0f};
  }
  if (const IGalaxyMap *galaxy = IGalaxyMap::Of(Object())) {
    // Replaces the touched point with the one where the ray meets the map rectangle. This has to
    // follow the base call, which is given the touched point.
    this->targetPosition = MathHelper::RayAndRectIntersection(galaxy->MinimapCameraRect(), startPosition, direction);
  }
  // Once, however often the probe is aimed.
  onArrive.Unsubscribe(this, &SpaceProbe::LeaveGalaxy);
  onArrive.Subscribe(this, &SpaceProbe::LeaveGalaxy);
}

// May run more than once for one probe: the flags are simply set again, and the command center is
// cleared only while it still records this probe.
void SpaceProbe::Retire() {
  FreeCommandCenter();
  isRemoved = true;
  isArrived = true;
  isMoving = false;
}

void SpaceProbe::Destroy(const float delay) {
  // Retiring comes before the delayed removal, so with a delay of 2 seconds CanSettle already
  // answers false while the object is still there.
  Retire();
  sf::Scene::Destroy(&Object(), delay);
}

bool SpaceProbe::CanSettle() const {
  const IGalaxyMap *galaxy = IGalaxyMap::Of(Object());
  if (galaxy == nullptr || isRemoved) {
    return false;
  }
  const sf::Vec2 position = CurrentPosition();
  for (const Planet *planet : galaxy->Planets()) {
    // A planet exactly at Range counts, so with the default reach one 500 away can be settled.
    if (planet->Owner() == ::Owner::None &&
        sf::Vec2::Distance(planet->Object().Position().XY(), position) <= Range()) {
      return true;
    }
  }
  return false;
}

// Covers an object that goes without Destroy having been called, which would otherwise leave its
// record in the command center.
void SpaceProbe::OnDestroy() { FreeCommandCenter(); }

void SpaceProbe::LeaveGalaxy(Movable *, sf::Vec2, const bool arrivedTarget) {
  // Arrivals short of the target are ignored, and so is one reported after the probe was retired,
  // which would show the message and destroy it again.
  if (!arrivedTarget || isRemoved) {
    return;
  }
  if (IGalaxyMap *galaxy = IGalaxyMap::Of(Object())) {
    galaxy->DisplayMessage(MessageID::SpaceProbeOutOfGalaxy, MessageSeconds);
  }
  Destroy(0.0f);
}

void SpaceProbe::FreeCommandCenter() {
  Planet *planet = startPlanet.Get();
  if (planet == nullptr) {
    return;
  }
  // The planet may have launched again since; only this probe's record is cleared.
  CommandCenter &commandCenter = planet->GetCommandCenter();
  if (commandCenter.Probe() == this) {
    commandCenter.SetProbe({});
  }
}
