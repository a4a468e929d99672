/*
 * Answers whether a player-owned warship, probe or planet reaches a point. Outside a fixed step,
 * Sees walks the three lists directly. Inside one it calls Rebuild when the step count or a list
 * differs from the recorded one, then hands over to SeesFromIndex. That search narrows by x, then
 * by y, and ends in the same exact test the walk uses. Index fills the same storage without
 * widening, so SeesFromIndex can be asked directly afterwards.
 */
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
  sources.Clear();
  // Starts from zero, or a far-seeing source that has since gone would keep every later strip too
  // wide.
  maxReach = 0.0f;
  const auto add = [this](const sf::Vec2 at, const float reach, const Observer *observer, const Planet *planet) {
    sources.Add(at.x, {at.y, reach, observer, planet});
    maxReach = std::max(maxReach, reach);
  };
  const auto addObserver = [&add, widenByStep](const Observer &observer) {
    if (observer.Owner() != Owner::Player) {
      return;
    }
    // The index keeps the place a source had when it was entered, so its reach must also cover the
    // move it may make during the step. With speed 300, range 500 and a step of 0.02 s, the entry
    // gets 500 + 6 + 1 = 507.
    const float step = widenByStep ? observer.Speed() * sf::Time::FixedDeltaTime : 0.0f;
    add(observer.CurrentPosition(), observer.ObserveRange() + step + Slack, &observer, nullptr);
  };
  for (const Warship *warship : warships) {
    addObserver(*warship);
  }
  for (const Observer *probe : probes) {
    addObserver(*probe);
  }
  for (const Planet *planet : planets) {
    if (planet->Owner() == Owner::Player) {
      add(planet->Object().Position().XY(), planet->GlobalObserveRadius() + Slack, nullptr, planet);
    }
  }
  // The strip search is a binary search, so nothing may be asked between the adds and this sort.
  sources.Sort();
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
  // The strip is as wide as the longest reach; each source's own reach is asked across.
  return sources.Any(position.x, maxReach, [position](const Source &source) {
    // The distance is at least the offset along y, so an offset of 600 against a reach of 501
    // rules the source out without a square root.
    if (std::abs(source.y - position.y) > source.reach) {
      return false;
    }
    // Rebuild sets exactly one of the two pointers. Owner and position are read afresh here, so
    // the widened reach lets in more candidates but never turns a no into a yes.
    return source.observer != nullptr
               ? source.observer->Owner() == Owner::Player && ObserverSees(*source.observer, position)
               : source.planet->Owner() == Owner::Player && PlanetSees(*source.planet, position);
  });
}
