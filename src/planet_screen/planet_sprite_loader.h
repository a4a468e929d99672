#pragma once
// The shared store of planet pictures: the map and the planet screen take a planet's look from
// the same names, so a planet looks the same close up as on the map.
#include <array>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/instance.h"
#include "world/types.h"

class PlanetSpriteLoader : public sf::Behaviour {
public:
  static constexpr const char *ObjectName = "PlanetSpriteLoader";

  // One planet's pictures by PlanetType.
  using PlanetLooks = std::array<std::string, 3>;

  PlanetSpriteLoader();
  ~PlanetSpriteLoader() override;

  static PlanetSpriteLoader *Instance();
  // Gives the current screen the loader: a root object that survives screen changes when it is
  // the first, and removes itself otherwise.
  static void AddToScreen();

  void Awake() override;
  void OnDestroy() override;

  // Indexed by a planet's SpriteIndex.
  std::vector<PlanetLooks> planetSprites;

  // The picture of a sprite index in a type's look; indices outside the store wrap around.
  const std::string &Picture(int spriteIndex, PlanetType type) const;

private:
  static sf::InstanceSlot<PlanetSpriteLoader> &Slot();
};
