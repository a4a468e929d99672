/*
 * Builds a belt as a plain child object; its position is the centre from which cargo lines measure
 * their distance against Range.
 */
#include "world/asteroid.h"

#include "platform/drawing.h"

sf::SceneObject &Asteroid::Create(sf::SceneObject &parent, const sf::Vec2 position, const float rotation,
                                  const std::string &sprite) {
  sf::SceneObject &asteroid = parent.CreateChild("Asteroid");
  asteroid.Add<sf::Sprite>().picture = sprite;
  asteroid.SetLocalScale({Size, Size, 1.0f});
  asteroid.SetPosition({position, 0.0f});
  asteroid.SetRotation(rotation);
  return asteroid;
}
