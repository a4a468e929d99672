#include "world/player_sight.h"

#include <algorithm>
#include <cmath>

#include "platform/time.h"
#include "world/galaxy_map.h"
#include "world/observer.h"
#include "world/planet.h"
#include "world/warship.h"

namespace {
// Rounding room on top of a source's reach; the exact test decides.
constexpr float Slack = 1.0f;

bool ObserverSees(const Observer &observer, const sf::Vec2 position) {
  return sf::Vec2::Distance(observer.CurrentPosition(), position) <= observer.ObserveRange();
}

bool PlanetSees(const Planet &planet, const sf::Vec2 position) {
  return sf::Vec2::Distance(planet.Object().Position().XY(), position) <= planet.GlobalObserveRadius();
}
} // namespace

void PlayerSight::Rebuild(const sf::ComponentList<Warship> &warships, const sf::ComponentList<Observer> &probes,
                          const sf::ComponentList<Planet> &planets, const bool widenByStep) {
  sources.clear();
  const auto addObserver = [this, widenByStep](const Observer &observer) {
    if (observer.Owner() != Owner::Player) {
      return;
    }
    const sf::Vec2 at = observer.CurrentPosition();
    const float step = widenByStep ? observer.Speed() * sf::Time::FixedDeltaTime : 0.0f;
    sources.push_back({at.x, at.y, observer.ObserveRange() + step + Slack, &observer, nullptr});
  };
  for (const Warship *warship : warships) {
    addObserver(*warship);
  }
  for (const Observer *probe : probes) {
    addObserver(*probe);
  }
  for (const Planet *planet : planets) {
    if (planet->Owner() == Owner::Player) {
      const sf::Vec2 at = planet->Object().Position().XY();
      sources.push_back({at.x, at.y, planet->GlobalObserveRadius() + Slack, nullptr, planet});
    }
  }
  std::sort(sources.begin(), sources.end(), [](const Source &a, const Source &b) { return a.x < b.x; });
  maxReach = 0.0f;
  for (const Source &source : sources) {
    maxReach = std::max(maxReach, source.reach);
  }
  builtAtStep = sf::Time::FixedStepCount();
  builtWarships = warships;
  builtProbes = probes;
  builtPlanets = planets;
}

bool PlayerSight::Sees(const IGalaxyMap &galaxy, const sf::ComponentList<Observer> &probes, const sf::Vec2 position) {
  const sf::ComponentList<Warship> warships = galaxy.Warships();
  const sf::ComponentList<Planet> planets = galaxy.Planets();
  // Outside the movers' fixed step anything may have moved anywhere: ask every source.
  if (!sf::Time::InFixedStep()) {
    for (const Warship *warship : warships) {
      if (warship->Owner() == Owner::Player && ObserverSees(*warship, position)) {
        return true;
      }
    }
    for (const Observer *probe : probes) {
      if (probe->Owner() == Owner::Player && ObserverSees(*probe, position)) {
        return true;
      }
    }
    for (const Planet *planet : planets) {
      if (planet->Owner() == Owner::Player && PlanetSees(*planet, position)) {
        return true;
      }
    }
    return false;
  }
  if (builtAtStep != sf::Time::FixedStepCount() || !warships.SameAs(builtWarships) || !probes.SameAs(builtProbes) ||
      !planets.SameAs(builtPlanets)) {
    Rebuild(warships, probes, planets, true);
  }
  return SeesFromIndex(position);
}

void PlayerSight::Index(const IGalaxyMap &galaxy, const sf::ComponentList<Observer> &probes) {
  Rebuild(galaxy.Warships(), probes, galaxy.Planets(), false);
}

bool PlayerSight::SeesFromIndex(const sf::Vec2 position) const {
  const auto first = std::lower_bound(sources.begin(), sources.end(), position.x - maxReach,
                                      [](const Source &source, const float x) { return source.x < x; });
  for (auto it = first; it != sources.end() && it->x <= position.x + maxReach; ++it) {
    if (std::abs(it->x - position.x) > it->reach || std::abs(it->y - position.y) > it->reach) {
      continue;
    }
    if (it->observer != nullptr ? it->observer->Owner() == Owner::Player && ObserverSees(*it->observer, position)
                                : it->planet->Owner() == Owner::Player && PlanetSees(*it->planet, position)) {
      return true;
    }
  }
  return false;
}
