/*
 * Stretches the explored map's texture over the galaxy as one tinted sprite.
 */
#include "presentation/unexplored_veil.h"

#include "platform/drawing.h"
#include "platform/scene.h"
#include "world/explored_texture.h"

void UnexploredVeil::Build(const sf::Rect &galaxy, const ExploredTexture &explored) {
  sf::SceneObject &veil = sf::Scene::CreateRoot(ObjectName);
  veil.SetPosition({galaxy.Center().x, galaxy.Center().y, 0.0f});
  auto &sprite = veil.Add<sf::Sprite>();
  sprite.texture = explored.Texture();
  // Exactly the galaxy's extent with no overscan, or the explored spots would no longer lie over
  // their places.
  sprite.size = {galaxy.width, galaxy.height};
  sprite.tint = VeilColor;
  sprite.sortingOrder = SortingOrder;
}
