// The controller's dealings with space probes, cargo carriers and their routes, black holes, the
// warp destination and the explored map.
#include "galaxy/anim_end_handlers.h"
#include "galaxy/galaxy_manager.h"
#include "galaxy/galaxy_view.h"
#include "platform/random.h"
#include "world/asteroid.h"
#include "world/black_hole.h"
#include "world/cargo.h"
#include "world/cargo_manager.h"
#include "world/explored_texture.h"
#include "world/math_helper.h"
#include "world/picture_names.h"
#include "world/planet.h"
#include "world/resource_map.h"
#include "world/route.h"
#include "world/space_probe.h"
#include "world/warp_destination.h"

void GalaxyManager::SetMinimapIconScales(const float halfHeight) { view->SetMinimapIconScales(halfHeight); }

std::shared_ptr<::ExploredTexture> GalaxyManager::MakeExploredTexture() {
  return std::make_shared<::ExploredTexture>();
}

// CreateCargo only looks the CargoManager up and gives up without one, so this has to run before
// the first carrier is made. GetOrAdd lets a repeated call reuse the components already there.
void GalaxyManager::BindMapObjectContainers() {
  cargos->GetOrAdd<CargoManager>();
  cargos->Get<CargoManager>()->planets = planets;
  warpDestination->GetOrAdd<WarpDestination>();
}

void GalaxyManager::ExploreOwnPlanets() {
  for (Planet *planet : Planets()) {
    if (planet->Owner() == Owner::Player) {
      exploredTexture->Explore(*planet);
    }
  }
}

// --- Space probes.

sf::ComponentList<SpaceProbe> GalaxyManager::SpaceProbes() const { return spaceProbeList.Of(spaceProbes); }

// The result is never null, as Create returns a reference; CreateCargo, by contrast, can fail.
SpaceProbe *GalaxyManager::CreateSpaceProbe(Planet &planet, const ::Owner owner,
                                            const std::optional<sf::Vec2> position) {
  return &SpaceProbe::Create(*spaceProbes, planet, animSpaceProbe, owner, position);
}

void GalaxyManager::DrawMinimapSpaceProbe(SpaceProbe &probe) { view->DrawMinimapSpaceProbe(probe); }

void GalaxyManager::MoveSpaceProbes() {
  for (SpaceProbe *probe : SpaceProbes()) {
    // The checks are hooked only for a probe whose step reports true. They are one-shot and run at
    // its next arrival, black hole first, not inside this loop.
    if (probe->MoveOneStep()) {
      AttachHazardChecks(*probe, true);
    }
  }
}

// Gives the first match in list order, or null. The turn end prompts for that one probe and brings
// it into sight.
SpaceProbe *GalaxyManager::PlayerProbeThatCanSettle() const {
  for (SpaceProbe *probe : SpaceProbes()) {
    if (probe->Owner() == Owner::Player && probe->CanSettle()) {
      return probe;
    }
  }
  return nullptr;
}

void GalaxyManager::AsteroidAttackSpaceProbe(Movable *movable, const sf::Vec2 moveStartPos, const bool) {
  auto *probe = dynamic_cast<SpaceProbe *>(movable);
  // The black hole check is subscribed ahead of this one for the same arrival, so the probe is not
  // assumed to be still in play.
  if (probe == nullptr || !IsInPlay(probe->Object())) {
    return;
  }
  const sf::Vec2 end = probe->CurrentPosition();
  for (const sf::SceneObject *asteroid : asteroidsByX.NearSegment(*asteroids, moveStartPos, end, Asteroid::Range)) {
    // Distance is measured to the whole step, not just its ends: on a step from (0, 0) to (10, 0),
    // an asteroid at (5, 1) is 1 away, though both ends are over 5 from it.
    if (MathHelper::PointToLineSegmentDistance(asteroid->Position().XY(), moveStartPos, end) > Asteroid::Range) {
      continue;
    }
    // Each belt crossed is a separate chance.
    if (sf::Random::Value() <= Asteroid::SpaceProbeDestroyChance) {
      if (probe->Owner() == Owner::Player) {
        DisplayMessage(MessageID::SpaceProbeAsteroid, 10.0f);
      }
      ResolveHit(WeaponType::Shot, probe->Object(), true);
      // One hit settles it, so the remaining asteroids get no roll. With a chance p for each, a
      // probe crossing two gets through with (1 - p) * (1 - p).
      return;
    }
  }
}

bool DestroyExplodedSpaceProbe(sf::SceneObject &exploded, const float delay) {
  if (auto *probe = exploded.Get<SpaceProbe>()) {
    probe->Destroy(delay);
    return true;
  }
  return false;
}

// --- Cargo carriers.

sf::ComponentList<Cargo> GalaxyManager::Cargos() const { return cargoList.Of(cargos); }

void GalaxyManager::MoveCargos() {
  for (Cargo *cargo : Cargos()) {
    // Carriers get no hazard checks, so the result of the step is not needed.
    cargo->MoveOneStep();
  }
}

Cargo *GalaxyManager::CreateCargo(Planet &fromPlanet, Planet &toPlanet, const ResourceMap &resources,
                                  const std::optional<sf::Vec2> position) {
  CargoManager *manager = cargos->Get<CargoManager>();
  if (manager == nullptr) {
    return nullptr;
  }
  Route *route = manager->GetRoute(fromPlanet, toPlanet);
  if (route == nullptr) {
    // Nothing has been created yet, so there is nothing to undo; on null, SendAllResources puts
    // the load back on the planet.
    return nullptr;
  }
  Cargo &cargo = Cargo::Create(*cargos, PictureNames::Cargo, *route, resources, position);
  cargo.SetTargetPosition(toPlanet.Object().Position().XY());
  cargo.onRouteDeactivated.Subscribe(this, "DeleteCargoGuidance", [this](Route *deactivated) {
    view->DeleteCargoGuidance(deactivated->From().Object(), deactivated->To().Object());
  });
  // Counted after Create: 1 means this is the route's first carrier, so the guidance is added once
  // and later carriers share it.
  if (route->CargoList().size() == 1) {
    view->AddCargoGuidance(fromPlanet.Object(), toPlanet.Object());
  }
  return &cargo;
}

void GalaxyManager::DestroyAllCargosTo(Planet &planet) {
  if (CargoManager *manager = cargos->Get<CargoManager>()) {
    manager->DestoryAllCargosTo(planet);
  }
}

// --- Black holes.

bool GalaxyManager::IsInBlackHole(const sf::Vec2 position) const {
  for (const sf::SceneObject *blackHole : blackHolesByX.Near(*blackHoles, position.x, BlackHole::Range)) {
    // The lookup narrows by x alone, so the true distance still decides. With a range of 4, a hole
    // offset by (3, 4) passes on x but is 5 away. The edge itself counts as inside.
    if (sf::Vec2::Distance(position, blackHole->Position().XY()) <= BlackHole::Range) {
      return true;
    }
  }
  return false;
}
