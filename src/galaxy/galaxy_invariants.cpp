/*
 * Checks a galaxy for values out of range and for links to objects that are gone, and returns the
 * findings as text. BrokenInvariants takes the planet and warship lists once and passes them, with
 * one shared InvariantReport, through the checks in turn. A check never stops at a finding, so one
 * call reports every breach it meets. Nothing in the galaxy is changed.
 */
#include "galaxy/galaxy_invariants.h"

#include <algorithm>

#include "galaxy/alien_player.h"
#include "galaxy/galaxy_manager.h"
#include "world/cargo.h"
#include "world/planet.h"
#include "world/resources_base.h"
#include "world/resources_collective.h"
#include "world/route.h"
#include "world/space_probe.h"
#include "world/warship.h"

namespace {

constexpr int MaxHealth = 100;

class InvariantReport {
public:
  // Both ends are allowed: with 0..100 a health of 100 passes, while 101 adds a line ending in "is
  // 101, outside 0..100".
  void Range(const std::string &what, const int value, const int low, const int high) {
    if (value < low || value > high) {
      lines.push_back(what + " is " + std::to_string(value) + ", outside " + std::to_string(low) + ".." +
                      std::to_string(high));
    }
  }

  // The index goes into the name, so a line tells which resource is off; a negative stock is a
  // breach as well as one above high.
  void Stocks(const std::string &what, const ResourceArray &stocks, const int high) {
    for (size_t k = 0; k < stocks.size(); ++k) {
      Range(what + "[" + std::to_string(k) + "]", stocks[k], 0, high);
    }
  }

  void Broken(std::string line) { lines.push_back(std::move(line)); }

  std::vector<std::string> lines;
};

// The address is looked up first and the object read only once found, so a link to a deleted
// object is never followed. An object still listed but being destroyed counts as gone. Callers
// sort out null beforehand, because for them it means "no link", not a broken one.
template <typename T> bool Holds(const std::vector<T *> &living, const T *object) {
  return std::find(living.begin(), living.end(), object) != living.end() && !object->Object().IsDestroying();
}

std::string PlanetName(const Planet &planet) { return "planet \"" + planet.Object().Name() + "\""; }

void CheckPlanets(InvariantReport &report, const std::vector<Planet *> &planets) {
  for (const Planet *planet : planets) {
    const std::string name = PlanetName(*planet);
    report.Range(name + " health", planet->Health(), 0, MaxHealth);
    // A planet's stock is held to the limited maximum; the alien pool below is measured against
    // the unlimited one.
    report.Stocks(name + " inventory", planet->Resources().Inventory(), ResourcesBase::LimitedMaxCount);
    if (const Planet *target = planet->ProvidingTo(); target != nullptr && !Holds(planets, target)) {
      report.Broken(name + " provides to a planet that is gone");
    }
  }
}

void CheckWarships(InvariantReport &report, const std::vector<Warship *> &warships) {
  for (const Warship *warship : warships) {
    // A ship on its way out no longer has to keep its ranges.
    if (warship->Object().IsDestroying()) {
      continue;
    }
    const std::string name = "warship \"" + warship->Object().Name() + "\"";
    report.Range(name + " health", warship->Health(), 0, MaxHealth);
    report.Range(name + " level", warship->Level(), 0, Warship::MaxLevel);
  }
}

void CheckMovers(InvariantReport &report, const GalaxyManager &galaxy, const std::vector<Planet *> &planets) {
  for (const Cargo *cargo : galaxy.Cargos()) {
    const Route *route = cargo->Route();
    // A cargo without a route is fine. One with both ends gone still gives a single line.
    if (route != nullptr && (!Holds(planets, &route->From()) || !Holds(planets, &route->To()))) {
      report.Broken("cargo \"" + cargo->Object().Name() + "\" is on a route to or from a planet that is gone");
    }
  }
  for (const SpaceProbe *probe : galaxy.SpaceProbes()) {
    if (const Planet *start = probe->StartPlanet(); start != nullptr && !Holds(planets, start)) {
      report.Broken("probe \"" + probe->Object().Name() + "\" starts from a planet that is gone");
    }
  }
}

void CheckAlien(InvariantReport &report, const IAlienPlayer &ai, const std::vector<Planet *> &planets,
                const std::vector<Warship *> &warships) {
  report.Stocks("alien pool", ai.Resources().Inventory(), ResourcesBase::UnlimitedMaxCount);
  if (const Planet *target = ai.SettlingTargetPlanet(); target != nullptr && !Holds(planets, target)) {
    report.Broken("the alien settling target is a planet that is gone");
  }
  if (const Planet *mission = ai.AttackMission(); mission != nullptr && !Holds(planets, mission)) {
    report.Broken("the alien attack mission is a planet that is gone");
  }
  for (const Warship *warship : ai.AttackMissionWarships()) {
    // This test must come before the owner test: only a warship found in the list may be asked for
    // its owner and name.
    if (!Holds(warships, warship)) {
      report.Broken("the alien attack mission holds a warship that is gone");
    } else if (warship->Owner() != Owner::Alien) {
      report.Broken("the alien attack mission holds the player's warship \"" + warship->Object().Name() + "\"");
    }
  }
}

} // namespace

std::vector<std::string> BrokenInvariants(const GalaxyManager &galaxy) {
  InvariantReport report;
  const std::vector<Planet *> planets = galaxy.Planets();
  const std::vector<Warship *> warships = galaxy.Warships();
  CheckPlanets(report, planets);
  CheckWarships(report, warships);
  CheckMovers(report, galaxy, planets);
  if (const IAlienPlayer *ai = galaxy.AlienPlayer()) {
    CheckAlien(report, *ai, planets, warships);
  }
  return report.lines;
}
