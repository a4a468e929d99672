#pragma once
// A space probe: launched from a settled planet, it flies straight on to the galaxy's edge,
// exploring on the way, unless a hazard destroys it or it is used up to settle a planet.
#include <optional>
#include <string>

#include "platform/scene_object.h"
#include "platform/vec.h"
#include "world/observer.h"
#include "world/types.h"

class Planet;

class SpaceProbe : public Observer {
public:
  static constexpr float DefaultSpeed = 300.0f;
  // Settling reach.
  static constexpr float DefaultRange = 500.0f;
  static constexpr float DefaultObserveRange = 500.0f;
  static constexpr sf::Color RangeColor{0.5f, 0.5f, 1.0f, 0.7f};
  // The alien's probes are tinted so they read as the alien's.
  static constexpr sf::Color AlienColor{1.0f, 0.829f, 0.0f, 1.0f};

  static std::string MakeName(const Planet &planet);
  // A probe under parent, at position or else at the start planet, drawn just behind the planet.
  static SpaceProbe &Create(sf::SceneObject &parent, Planet &startPlanet, const std::string &animSpaceProbe,
                            ::Owner owner, std::optional<sf::Vec2> position = {});

  SpaceProbe();

  // The touched point gives only the direction: the probe flies through it to the galaxy's edge.
  void SetTargetPosition(sf::Vec2 targetPosition) override;
  // Out of play: frees the start planet's command center; it neither flies on nor settles.
  void Retire();
  // Retires the probe at once; the object goes after delay seconds.
  void Destroy(float delay);
  bool IsRemoved() const { return isRemoved; }
  // Some unowned planet, hidden or not, lies within Range.
  bool CanSettle() const;

  Planet *StartPlanet() const { return startPlanet.Get(); }
  void SetStartPlanet(Planet *planet) { startPlanet = planet; }

  void OnDestroy() override;

private:
  void LeaveGalaxy(Movable *mover, sf::Vec2 stepStart, bool arrivedTarget);
  void FreeCommandCenter();

  sf::Ref<Planet> startPlanet;
  bool isRemoved = false;
};
