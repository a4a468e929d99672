/*
 * Builds the names of all planet pictures once and hands them out by sprite index and planet type.
 * One loader is shared through an instance slot, claimed in Awake and released on destruction.
 */
#include "planet_screen/planet_sprite_loader.h"

#include <algorithm>

#include "platform/scene.h"
#include "world/picture_names.h"

PlanetSpriteLoader::PlanetSpriteLoader() {
  planetSprites.reserve(PictureNames::PlanetSpriteCount);
  for (int index = 0; index < PictureNames::PlanetSpriteCount; ++index) {
    // The order must follow PlanetType's numeric values, because Picture uses the type as the
    // index.
    planetSprites.push_back({PictureNames::Planet(index, PlanetType::Uninhabitable),
                             PictureNames::Planet(index, PlanetType::Terraformable),
                             PictureNames::Planet(index, PlanetType::Habitable)});
  }
}

PlanetSpriteLoader::~PlanetSpriteLoader() { Slot().Release(*this); }

sf::InstanceSlot<PlanetSpriteLoader> &PlanetSpriteLoader::Slot() {
  static sf::InstanceSlot<PlanetSpriteLoader> slot;
  return slot;
}

PlanetSpriteLoader *PlanetSpriteLoader::Instance() { return Slot().Get(); }

void PlanetSpriteLoader::AddToScreen() {
  if (Instance() == nullptr) {
    sf::Scene::CreateRoot(ObjectName).Add<PlanetSpriteLoader>();
  }
}

void PlanetSpriteLoader::Awake() { Slot().Claim(*this); }

void PlanetSpriteLoader::OnDestroy() { Slot().Release(*this); }

const std::string &PlanetSpriteLoader::Picture(const int spriteIndex, const PlanetType type) const {
  const int count = static_cast<int>(planetSprites.size());
  // The remainder keeps the sign of a negative index, so count is added before the second one:
  // with 10 sprites, -3 gives 7 and 23 gives 3.
  const int index = ((spriteIndex % count) + count) % count;
  const int look = std::clamp(static_cast<int>(type), 0, 2);
  return planetSprites[static_cast<size_t>(index)][static_cast<size_t>(look)];
}
