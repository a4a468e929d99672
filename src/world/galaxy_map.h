#pragma once
// What the world's objects need of the galaxy they belong to, and what they tell it when
// something happens to them. The galaxy controller implements it on the galaxy's root object;
// an object finds it among its parents, so the world knows neither the controller nor a screen.
#include <string>

#include "platform/child_components.h"
#include "platform/scene_object.h"
#include "platform/vec.h"
#include "world/message_id.h"

class ExploredTexture;
class Planet;
class ResourcesBase;
class SpaceProbe;
class Warship;

class IGalaxyMap {
public:
  // The galaxy of the object or of one of its parents; none outside a galaxy.
  static IGalaxyMap *Of(const sf::SceneObject &object) { return object.GetInParent<IGalaxyMap>(); }

  // --- What the galaxy holds.
  virtual sf::SceneObject *PlanetContainer() const = 0;
  virtual sf::SceneObject *AsteroidContainer() const = 0;
  virtual sf::SceneObject *BlackHoleContainer() const = 0;
  virtual sf::SceneObject *SpaceProbeContainer() const = 0;
  virtual sf::ComponentList<Planet> Planets() const = 0;
  virtual sf::ComponentList<Warship> Warships() const = 0;
  virtual ::ExploredTexture &ExploredTexture() const = 0;
  // The galaxy's extent.
  virtual sf::Rect MinimapCameraRect() const = 0;
  // The alien side's shared stock; none without an alien player.
  virtual ResourcesBase *AlienResources() const = 0;
  // The number of the next warship made without a name; each call takes one.
  virtual int TakeWarshipNumber() = 0;
  // The picture of a sight mask.
  virtual const std::string &MaskSprite() const = 0;

  // --- What happened: a message is due, an object needs its markers, a planet changed.
  virtual void DisplayMessage(MessageID messageID, float time) = 0;
  virtual sf::SceneObject &CreateHealthMarker(sf::SceneObject &parent, int health) = 0;
  virtual sf::SceneObject &CreateAttackReady(sf::SceneObject &parent) = 0;
  virtual sf::SceneObject &CreateProvidingPlanet(sf::SceneObject &parent) = 0;
  virtual void RunUpdateHealthMarker(sf::SceneObject *healthMarker, int health, float delay) = 0;
  virtual void DrawMinimapSpaceProbe(SpaceProbe &probe) = 0;
  virtual void DrawMinimapWarship(Warship &warship) = 0;
  // The planet's picture, range circle and minimap icon follow its type and owner.
  virtual void UpdatePlanetDrawing(Planet &planet) = 0;
  // A planet joins or leaves the alien side.
  virtual void AlienPlanetGained(Planet &planet) = 0;
  virtual void AlienPlanetLost(const Planet &planet) = 0;
  // A conquered planet loses the cargo on its way to it and its warp station.
  virtual void DestroyAllCargosTo(Planet &planet) = 0;
  virtual void DestoryWarpStation() = 0;
  // A planet changed sides: the galaxy may be decided.
  virtual void CheckObjective() = 0;

protected:
  ~IGalaxyMap() = default;
};
