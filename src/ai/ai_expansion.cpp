// Alien expansion: one probe at a time, sent from a planet that can afford it to the nearest free
// planet with a clear way, settling the planet as soon as it comes within the probe's reach.
#include <limits>
#include <string>

#include "ai/ai_manager.h"
#include "ai/ai_map_view.h"
#include "galaxy/galaxy_manager.h"
#include "platform/drawing.h"
#include "platform/float_text.h"
#include "platform/random.h"
#include "world/building.h"
#include "world/planet.h"
#include "world/space_probe.h"

namespace {
sf::Vec2 PositionOf(const Planet &planet) { return planet.Object().Position().XY(); }

// The alien probe is gold and shows no range circle.
void DressAlienProbe(SpaceProbe &probe) {
  sf::SceneObject *sprite = probe.Object().Find("Sprite");
  if (sprite == nullptr) {
    return;
  }
  if (auto *picture = sprite->Get<sf::Sprite>()) {
    picture->tint = SpaceProbe::AlienColor;
  }
  if (auto *line = sprite->Get<sf::Line>()) {
    line->enabled = false;
  }
}
} // namespace

std::vector<Planet *> AIManager::GetSpaceProbeLaunchCandidatePlanets() const {
  std::vector<Planet *> candidates;
  const AIMapView view(galaxy);
  for (Planet *planet : planets) {
    const CommandCenter &center = planet->GetCommandCenter();
    if (center.Probe() != nullptr || !resources.HasEnoughCost(center.SpaceProbeLaunchCost())) {
      continue;
    }
    const sf::Vec2 from = PositionOf(*planet);
    for (const AIMapView::PlanetEntry &other : view.Planets()) {
      if (other.owner == Owner::None && view.IsPathClearOfHazards(from, other.position)) {
        candidates.push_back(planet);
        break;
      }
    }
  }
  return candidates;
}

Planet *AIManager::FindNearestEmptyPlanet(const sf::Vec2 position) const {
  return FindNearestEmptyPlanet(AIMapView(galaxy), position);
}

Planet *AIManager::FindNearestEmptyPlanet(const AIMapView &view, const sf::Vec2 position) const {
  Planet *nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (const AIMapView::PlanetEntry &entry : view.Planets()) {
    if (entry.owner != Owner::None) {
      continue;
    }
    const std::string &name = entry.planet->Object().Name();
    AILog("Checking " + name + " to settle");
    if (!view.IsPathClearOfHazards(position, entry.position)) {
      continue;
    }
    const float distance = sf::Vec2::Distance(position, entry.position);
    AILog("Distance to " + name + ": " + sf::FloatToText(distance) + "/" + sf::FloatToText(nearestDistance));
    if (distance < nearestDistance) {
      nearest = entry.planet;
      nearestDistance = distance;
    }
  }
  return nearest;
}

bool AIManager::IsSettlingProbeUnderWay() const {
  for (const SpaceProbe *probe : galaxy.SpaceProbes()) {
    if (probe->Owner() == Owner::Alien && !probe->IsArrived() && !probe->IsRemoved()) {
      return true;
    }
  }
  return false;
}

void AIManager::LaunchOnePossibleSpaceProbe() {
  // At most one settling probe under way.
  if (SettlingTargetPlanet() != nullptr) {
    if (IsSettlingProbeUnderWay()) {
      return;
    }
    // Its probe went with a conquered launching planet: a reserved target would block expansion for good.
    settlingTargetPlanet = nullptr;
  }
  const std::vector<Planet *> candidates = GetSpaceProbeLaunchCandidatePlanets();
  if (candidates.empty()) {
    return;
  }
  Planet &launcher = *candidates[static_cast<size_t>(sf::Random::Range(0, static_cast<int>(candidates.size())))];
  AILog("Launching planet selected: " + launcher.Object().Name());
  Planet *target = FindNearestEmptyPlanet(PositionOf(launcher));
  if (target == nullptr) {
    return;
  }
  SpaceProbe *probe = galaxy.CreateSpaceProbe(launcher, Owner::Alien);
  if (probe == nullptr) {
    return;
  }
  DressAlienProbe(*probe);
  CommandCenter &center = launcher.GetCommandCenter();
  center.SetProbe(probe);
  resources.Use(center.SpaceProbeLaunchCost());
  // Aimed at the planet itself rather than on to the galaxy's edge: a probe whose target was taken
  // stops there instead of flying off the map.
  probe->Movable::SetTargetPosition(PositionOf(*target));
  probe->onArrive.Subscribe(this, &AIManager::Settle);
  settlingTargetPlanet = target;
  AILog("Launch a space probe from " + launcher.Object().Name() + " to " + target->Object().Name(), &resources);
}

void AIManager::Settle(Movable *movable, const sf::Vec2 /*moveStartPos*/, const bool arrivedTarget) {
  Planet *target = SettlingTargetPlanet();
  auto *probe = dynamic_cast<SpaceProbe *>(movable);
  // A step reported without a target (none was loaded, or it is gone) changes nothing.
  if (target == nullptr || probe == nullptr) {
    return;
  }
  const float distance = sf::Vec2::Distance(probe->CurrentPosition(), PositionOf(*target));
  if (distance <= probe->Range() && target->Owner() == Owner::None) {
    target->Settle(Owner::Alien);
    AddPlanet(*target);
    probe->Destroy(0.0f);
    galaxy.UpdatePlanetDrawing(*target);
    AILog("Settle to " + target->Object().Name());
    settlingTargetPlanet = nullptr;
  } else if (arrivedTarget) {
    // Taken by the player first: give the target up; the probe stays where it stopped.
    settlingTargetPlanet = nullptr;
  }
}
