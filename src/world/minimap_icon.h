#pragma once
// The icon a map object shows on the minimap: its child "Circle", a picture on the minimap layer
// that the minimap camera alone draws.
#include <string>

#include "platform/scene_object.h"

struct MinimapIcon {
  static constexpr const char *Name = "Circle";
  // Finds or makes the child, places it on the object and gives it the picture at that scale.
  static sf::SceneObject &Set(sf::SceneObject &parent, float scale, const std::string &picture);
};
