#pragma once
// Orthographic cameras with position (their object's), half-height and aspect.
#include <set>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/vec.h"

namespace sf {

struct Camera : Component {
  Camera();
  ~Camera() override;

  float orthographicSize = 1000.0f; // half-height in world units
  // Fraction of the screen drawn into, lower-left origin.
  Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
  // Fixed aspect (width / height), or 0 to follow the viewport's shape on screen.
  float fixedAspect = 0.0f;
  std::set<Layer> layers{Layer::Default};
  int depth = 0;
  Color background = Color::Black();
  bool clear = true;
  bool isMain = false;

  float Aspect() const;
  // Viewport in pixels.
  Rect PixelRect() const;
  // World rectangle seen by the camera.
  Rect WorldRect() const;
  Vec2 ScreenToWorld(Vec2 screenPixels) const;
  Vec2 WorldToScreen(Vec2 world) const;

  static Camera *Main();
  // Every camera on a scene object, in the order they were made.
  static std::vector<Camera *> All();
  static Camera *FindByName(const std::string &name);
};

} // namespace sf
