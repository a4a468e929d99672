/*
 * Gives an object one minimap icon, reusing the child on later calls so that icons never pile up.
 */
#include "world/minimap_icon.h"

#include "platform/drawing.h"

sf::SceneObject &MinimapIcon::Set(sf::SceneObject &parent, const float scale, const std::string &picture) {
  sf::SceneObject *circle = parent.Find(Name);
  if (circle == nullptr) {
    circle = &parent.CreateChild(Name);
    circle->SetLayer(sf::Layer::Minimap);
  }
  sf::Sprite *sprite = circle->Get<sf::Sprite>();
  if (sprite == nullptr) {
    sprite = &circle->Add<sf::Sprite>();
  }
  // Position, scale and picture are refreshed on every call.
  circle->SetPosition(parent.Position());
  circle->SetLocalScale(sf::Vec3{scale, scale, 1.0f});
  sprite->picture = picture;
  return *circle;
}
