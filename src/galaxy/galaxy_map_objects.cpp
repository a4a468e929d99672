// The controller's dealings with space probes, cargo carriers and their routes, black holes, the
// warp destination and the explored map. Each of these kinds is in the build from its own step
// on; until then the controller simply has none of them.
#include "galaxy/anim_end_handlers.h"
#include "galaxy/galaxy_manager.h"
#include "galaxy/optional_parts.h"
#include "platform/random.h"
#include "presentation/ui_helper.h"
#include "world/asteroid.h"
#include "world/math_helper.h"
#include "world/planet.h"
#include "world/resource_map.h"

#if __has_include("world/space_probe.h")
#include "world/space_probe.h"
#define STARFOLD_HAS_SPACE_PROBE 1
#endif
#if __has_include("world/cargo.h") && __has_include("world/cargo_manager.h") && __has_include("world/route.h")
#include "world/cargo.h"
#include "world/cargo_manager.h"
#include "world/route.h"
#define STARFOLD_HAS_CARGO 1
#endif
#if __has_include("world/explored_texture.h")
#include "world/explored_texture.h"
#define STARFOLD_HAS_EXPLORED_TEXTURE 1
#endif
#if __has_include("world/black_hole.h")
#include "world/black_hole.h"
#define STARFOLD_HAS_BLACK_HOLE 1
#endif
#if __has_include("world/warp_destination.h")
#include "world/warp_destination.h"
#define STARFOLD_HAS_WARP_DESTINATION 1
#endif

namespace {
template <typename T> [[maybe_unused]] std::vector<T *> ComponentsOf(const sf::SceneObject *container) {
  std::vector<T *> found;
  if (container == nullptr) {
    return found;
  }
  for (sf::SceneObject *child : container->Children()) {
    if (T *component = child->IsDestroying() ? nullptr : child->Get<T>()) {
      found.push_back(component);
    }
  }
  return found;
}

template <typename T> [[maybe_unused]] void EnsureComponent(sf::SceneObject &object) {
  if (object.Get<T>() == nullptr) {
    object.Add<T>();
  }
}
} // namespace

std::shared_ptr<::ExploredTexture> GalaxyManager::MakeExploredTexture() {
#ifdef STARFOLD_HAS_EXPLORED_TEXTURE
  return std::make_shared<::ExploredTexture>();
#else
  return nullptr;
#endif
}

void GalaxyManager::BindMapObjectContainers() {
#ifdef STARFOLD_HAS_CARGO
  EnsureComponent<CargoManager>(*cargos);
  cargos->Get<CargoManager>()->planets = planets;
#endif
#ifdef STARFOLD_HAS_WARP_DESTINATION
  EnsureComponent<WarpDestination>(*warpDestination);
#endif
}

void GalaxyManager::ExploreOwnPlanets() {
#ifdef STARFOLD_HAS_EXPLORED_TEXTURE
  for (Planet *planet : Planets()) {
    if (planet->Owner() == Owner::Player) {
      exploredTexture->Explore(*planet);
    }
  }
#endif
}

// --- Space probes.

std::vector<SpaceProbe *> GalaxyManager::SpaceProbes() const {
#ifdef STARFOLD_HAS_SPACE_PROBE
  return ComponentsOf<SpaceProbe>(spaceProbes);
#else
  return {};
#endif
}

#ifdef STARFOLD_HAS_SPACE_PROBE
SpaceProbe *GalaxyManager::CreateSpaceProbe(Planet &planet, const ::Owner owner, const std::optional<sf::Vec2> position) {
  return &SpaceProbe::Create(*spaceProbes, planet, animSpaceProbe, owner, position);
}

void GalaxyManager::DrawMinimapSpaceProbe(SpaceProbe &probe) {
  UIHelper::SetMinimapCircle(probe.Object(), minimapSpaceProbeIconScale,
                             minimapSpaceProbeIcon[static_cast<size_t>(probe.Owner())]);
}
#endif

void GalaxyManager::MoveSpaceProbes() {
#ifdef STARFOLD_HAS_SPACE_PROBE
  for (SpaceProbe *probe : SpaceProbes()) {
    if (probe->MoveOneStep()) {
      AttachHazardChecks(*probe, true);
    }
  }
#endif
}

bool GalaxyManager::AnyPlayerProbeCanSettle() const {
#ifdef STARFOLD_HAS_SPACE_PROBE
  for (const SpaceProbe *probe : SpaceProbes()) {
    if (probe->Owner() == Owner::Player && probe->CanSettle()) {
      return true;
    }
  }
#endif
  return false;
}

void GalaxyManager::AsteroidAttackSpaceProbe([[maybe_unused]] Movable *movable, [[maybe_unused]] const sf::Vec2 moveStartPos,
                                             const bool) {
#ifdef STARFOLD_HAS_SPACE_PROBE
  auto *probe = dynamic_cast<SpaceProbe *>(movable);
  if (probe == nullptr || probe->Object().IsDestroying()) {
    return;
  }
  const sf::Vec2 end = probe->CurrentPosition();
  for (const sf::SceneObject *asteroid : asteroids->Children()) {
    if (MathHelper::PointToLineSegmentDistance(asteroid->Position().XY(), moveStartPos, end) > Asteroid::Range) {
      continue;
    }
    // Each belt crossed is a separate chance.
    if (sf::Random::Value() <= Asteroid::SpaceProbeDestroyChance) {
      if (probe->Owner() == Owner::Player) {
        DisplayMessage(MessageID::SpaceProbeAsteroid, 10.0f);
      }
      PlayAttackedAnimation(WeaponType::Shot, probe->Object(), true);
      return;
    }
  }
#endif
}

bool DestroyExplodedSpaceProbe([[maybe_unused]] sf::SceneObject &exploded, [[maybe_unused]] const float delay) {
#ifdef STARFOLD_HAS_SPACE_PROBE
  if (auto *probe = exploded.Get<SpaceProbe>()) {
    probe->Destroy(delay);
    return true;
  }
#endif
  return false;
}

// --- Cargo carriers.

std::vector<Cargo *> GalaxyManager::Cargos() const {
#ifdef STARFOLD_HAS_CARGO
  return ComponentsOf<Cargo>(cargos);
#else
  return {};
#endif
}

void GalaxyManager::MoveCargos() {
#ifdef STARFOLD_HAS_CARGO
  for (Cargo *cargo : Cargos()) {
    cargo->MoveOneStep();
  }
#endif
}

Cargo *GalaxyManager::CreateCargo([[maybe_unused]] Planet &fromPlanet, [[maybe_unused]] Planet &toPlanet,
                                  [[maybe_unused]] const ResourceMap &resources,
                                  [[maybe_unused]] const std::optional<sf::Vec2> position) {
#ifdef STARFOLD_HAS_CARGO
  CargoManager *manager = cargos->Get<CargoManager>();
  if (manager == nullptr) {
    return nullptr;
  }
  Route *route = manager->GetRoute(fromPlanet, toPlanet);
  if (route == nullptr) {
    return nullptr;
  }
  Cargo &cargo = Cargo::Create(*cargos, cargoSprite, *route, resources, position);
  cargo.SetTargetPosition(toPlanet.Object().Position().XY());
  cargo.onRouteDeactivated.Subscribe(this, "DeleteCargoGuidance", [this](Route *deactivated) {
    OptionalParts::DeleteCargoGuidance(guidanceController, deactivated->From(), deactivated->To());
  });
  if (route->CargoList().size() == 1) {
    OptionalParts::AddCargoGuidance(guidanceController, fromPlanet, toPlanet);
  }
  return &cargo;
#else
  return nullptr;
#endif
}

void GalaxyManager::DestroyAllCargosTo([[maybe_unused]] Planet &planet) {
#ifdef STARFOLD_HAS_CARGO
  if (CargoManager *manager = cargos->Get<CargoManager>()) {
    manager->DestoryAllCargosTo(planet);
  }
#endif
}

// --- Black holes.

bool GalaxyManager::IsInBlackHole([[maybe_unused]] const sf::Vec2 position) const {
#ifdef STARFOLD_HAS_BLACK_HOLE
  for (const sf::SceneObject *blackHole : blackHoles->Children()) {
    if (sf::Vec2::Distance(position, blackHole->Position().XY()) <= BlackHole::Range) {
      return true;
    }
  }
#endif
  return false;
}
