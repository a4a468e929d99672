#pragma once
// A mover with an owner, an action range and a sight range. Player observers explore the map and
// discover hidden objects along their steps; alien ones are visible only while the player sees them.
#include "platform/event.h"
#include "platform/scene_object.h"
#include "world/movable.h"
#include "world/types.h"

class IGalaxyMap;
class Planet;

class Observer : public Movable {
public:
  static constexpr float DefaultRange = 200.0f;
  static constexpr float DefaultObserveRange = 300.0f;

  // Sets the owner and wires sight to the mover's own events.
  void Initialize(::Owner owner);

  ::Owner Owner() const { return owner; }
  void SetOwner(const ::Owner value) { owner = value; }
  float Range() const { return range; }
  void SetRange(const float value) { range = value; }
  float ObserveRange() const { return observeRange; }
  void SetObserveRange(const float value) { observeRange = value; }

  // The ranges in the object's own (scaled) units, for drawing.
  float LocalRange() const;
  float LocalObserveRange() const;

  // Discovery of hidden objects along the last step.
  void RevealPlanets();
  void RevealAsteroids();
  void RevealBlackHoles();

  void RevealToPlayer();
  // Shows an alien mover while some player warship, probe or planet sees it, hides it otherwise.
  static void RevealToPlayer(Observer &alienObserver);
  // Shows or hides the mover's visible parts; the object itself stays active and goes on acting.
  static void setVisibility(Observer &observer, bool visible);
  static void RevealAliens(const IGalaxyMap &galaxy);
  // While one is held, alien movers made or moved are not revealed one by one: a galaxy being
  // built reveals them all together with RevealAliens once every sight source is in place.
  class RevealsHeld {
  public:
    RevealsHeld();
    ~RevealsHeld();
    RevealsHeld(const RevealsHeld &) = delete;
    RevealsHeld &operator=(const RevealsHeld &) = delete;

  private:
    friend class Observer;
    static int holders;
  };
  // Adds the sight mask "Mask" of the given local radius to an object.
  static void CreateMask(sf::SceneObject &parentTransform, float localRange);

  // (observer, discovered planet)
  sf::Event<Observer *, Planet *> onPlanetFind;

protected:
  // Only the concrete observers are made.
  Observer() = default;

private:
  void OnOwnMove(Movable *mover, sf::Vec2 position);
  void OnOwnArrive(Movable *mover, sf::Vec2 stepStart, bool arrivedTarget);
  bool IsSeenByPlayer() const;
  // Marks the player's explored map around a position.
  void ExploreAround(sf::Vec2 position) const;

  ::Owner owner = ::Owner::None;
  float range = DefaultRange;
  float observeRange = DefaultObserveRange;
};
