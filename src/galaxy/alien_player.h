#pragma once
// The alien side as the galaxy's rules see it: its pooled stock, its planets and warships, its
// moves at the end of a turn, and what it aims at. The alien player (ai/) implements it; whoever
// puts a galaxy on the screen gives the controller one.
#include <vector>

class Planet;
class ResourcesCollective;
class Warship;

class IAlienPlayer {
public:
  virtual ~IAlienPlayer() = default;

  virtual ResourcesCollective &Resources() = 0;
  virtual const ResourcesCollective &Resources() const = 0;
  // In order of registration; a planet is listed only while the alien owns it.
  virtual const std::vector<Planet *> &Planets() const = 0;
  virtual const std::vector<Warship *> &Warships() const = 0;

  // A planet the alien has just gained or lost; a warship that has left play.
  virtual void AddPlanet(Planet &planet) = 0;
  virtual void RemovePlanet(const Planet &planet) = 0;
  virtual void RemoveWarship(const Warship &warship) = 0;

  // Its economy, production, missions and fleet orders, after the automatic attacks.
  virtual void TakeTurn() = 0;

  // What it aims at; none when it has no settling target or no attack mission.
  virtual Planet *SettlingTargetPlanet() const = 0;
  virtual Planet *AttackMission() const = 0;
  virtual const std::vector<Warship *> &AttackMissionWarships() const = 0;
};
