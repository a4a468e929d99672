#pragma once
// Whether any of the player's warships, probes or planets sees a point, for the many questions
// asked while alien ships move. The player's sight sources are kept sorted along x, so each
// question looks only at those near the point. Within the movers' fixed step the list is made
// again at every step and whenever one of the galaxy's lists changes; every mover moves at most
// one frame's distance within a step, which the search is widened by, and each candidate is
// checked at its current position, so the answer is the one a walk over all of them gives.
// A batch of questions between which nothing moves (revealing every alien at once) indexes the
// sources once, where they are at that moment.
#include <cstdint>
#include <memory>

#include "platform/child_components.h"
#include "platform/vec.h"
#include "world/sorted_by_x.h"

class IGalaxyMap;
class Observer;
class Planet;
class Warship;

class PlayerSight {
public:
  bool Sees(const IGalaxyMap &galaxy, const sf::ComponentList<Observer> &probes, sf::Vec2 position);

  // Indexes the sources where they are now, for SeesFromIndex.
  void Index(const IGalaxyMap &galaxy, const sf::ComponentList<Observer> &probes);
  // The answer for sources that have not moved since Index.
  bool SeesFromIndex(sf::Vec2 position) const;

private:
  struct Source {
    float y = 0.0f;
    float reach = 0.0f;
    const Observer *observer = nullptr;
    const Planet *planet = nullptr;
  };

  // widenByStep: room for a frame's move of every mover, for questions during a fixed step.
  void Rebuild(const sf::ComponentList<Warship> &warships, const sf::ComponentList<Observer> &probes,
               const sf::ComponentList<Planet> &planets, bool widenByStep);

  SortedByX<Source> sources;
  float maxReach = 0.0f;
  uint64_t builtAtStep = 0;
  // The lists it was made from; held, so a later list can never be taken for one of them.
  sf::ComponentList<Warship> builtWarships;
  sf::ComponentList<Observer> builtProbes;
  sf::ComponentList<Planet> builtPlanets;
};
