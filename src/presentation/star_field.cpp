/*
 * Builds a backdrop root with one nebula sprite and a square grid of star tiles in front of it,
 * sized from the galaxy's longer side.
 */
#include "presentation/star_field.h"

#include <algorithm>
#include <cmath>

#include "platform/drawing.h"
#include "platform/scene.h"
#include "world/picture_names.h"

namespace {
sf::SceneObject &AddLayer(sf::SceneObject &parent, const char *name, const char *picture, const sf::Vec2 size, const float z) {
  sf::SceneObject &layer = parent.CreateChild(name);
  layer.SetLocalPosition({0.0f, 0.0f, z});
  auto &sprite = layer.Add<sf::Sprite>();
  sprite.picture = picture;
  sprite.size = size;
  // Below the -50 of UnexploredVeil, so that the veil darkens the stars too.
  sprite.sortingOrder = -100;
  return layer;
}
} // namespace

void StarField::Build(const sf::Rect &galaxy) {
  sf::SceneObject &backdrop = sf::Scene::CreateRoot("Backdrop");
  const sf::Vec2 center = galaxy.width > 0.0f ? galaxy.Center() : sf::Vec2{};
  const float side = std::max({galaxy.width, galaxy.height, 4000.0f}) * Overscan;
  backdrop.SetPosition({center.x, center.y, BackdropZ});
  AddLayer(backdrop, "Nebula", PictureNames::BackgroundNebula, {side, side}, 1.0f);
  // The star picture wraps at its edges; tiles keep its stars small and sharp.
  const float tileSize = std::max(StarTileSize, side / static_cast<float>(MaxTilesPerSide));
  // Rounding up covers the whole side: 4000 units become 5600 with the overscan, which takes 4
  // tiles of 1600.
  const int tiles = static_cast<int>(std::ceil(side / tileSize));
  // Centre of the first tile, which puts the grid's middle on the backdrop: 4 tiles of 1600 lie at
  // -2400, -800, 800 and 2400.
  const float start = -tileSize * static_cast<float>(tiles - 1) / 2.0f;
  for (int y = 0; y < tiles; ++y) {
    for (int x = 0; x < tiles; ++x) {
      sf::SceneObject &tile = AddLayer(backdrop, "Stars", PictureNames::BackgroundStars, {tileSize, tileSize}, 0.0f);
      tile.SetLocalPosition({start + tileSize * static_cast<float>(x), start + tileSize * static_cast<float>(y), 0.0f});
    }
  }
}
