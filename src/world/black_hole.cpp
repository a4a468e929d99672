/*
 * Builds the scene object alone; its scale of 200 is what turns a LocalRadius() of 1.5 back into
 * the Range of 300.
 */
#include "world/black_hole.h"

#include "platform/animation.h"
#include "platform/drawing.h"

sf::SceneObject &BlackHole::Create(sf::SceneObject &parent, const sf::Vec2 position, const std::string &anim) {
  sf::SceneObject &blackHole = parent.CreateChild("BlackHole");
  blackHole.Add<sf::Sprite>().tint = OverlayColor;
  blackHole.Add<sf::Animator>().SetAnimationSet(anim);
  blackHole.SetLocalScale({Size, Size, 1.0f});
  blackHole.SetPosition({position, 0.0f});
  return blackHole;
}
