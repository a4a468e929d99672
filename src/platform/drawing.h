#pragma once
// Drawing components: what the renderer reads from the scene.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/texture.h"
#include "platform/vec.h"

namespace sf {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// A picture by name (made by the art module) or a written texture, tinted; size in local units.
struct Sprite : Component {
  std::string picture;
  TexturePtr texture;
  Color tint = Color::White();
  Vec2 size{1.0f, 1.0f};
  MaskInteraction mask = MaskInteraction::None;
  int sortingOrder = 0;
  bool flipX = false;
};

// A shape that limits where masked sprites show (the sight circles of planets and observers).
struct SpriteMask : Component {
  std::string picture = "mask/circle";
  Vec2 size{1.0f, 1.0f};
};

struct Line : Component {
  // Hidden lines keep their points, so showing them again needs no redraw.
  bool enabled = true;
  std::vector<Vec3> points;
  bool loop = false;
  bool worldSpace = true;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  int sortingOrder = 0;
};

} // namespace sf
