/*
 * Lays one dark square sprite over the galaxy, which the sight masks cut open.
 */
#include "presentation/sight_shade.h"

#include <algorithm>

#include "platform/drawing.h"
#include "platform/scene.h"
#include "world/picture_names.h"

void SightShade::Build(const sf::Rect &galaxy) {
  sf::SceneObject &shade = sf::Scene::CreateRoot(ObjectName);
  const sf::Vec2 center = galaxy.width > 0.0f ? galaxy.Center() : sf::Vec2{};
  // A small or empty galaxy counts as 4000 units: a side of 3000 gives 6000, one of 5000 gives
  // 7500.
  const float side = std::max({galaxy.width, galaxy.height, 4000.0f}) * Overscan;
  shade.SetPosition({center.x, center.y, ShadeZ});
  auto &sprite = shade.Add<sf::Sprite>();
  sprite.picture = PictureNames::White;
  sprite.size = {side, side};
  sprite.tint = ShadeColor;
  sprite.mask = sf::MaskInteraction::VisibleOutsideMask;
}
