/*
 * Maps points between screen pixels and world units for orthographic cameras, and finds cameras by
 * walking the scene tree. The viewport fraction becomes a pixel rectangle, which gives the aspect
 * unless one is fixed, and the aspect gives the world rectangle. Both point conversions go through
 * these two rectangles, so they undo each other while both have a positive size.
 */
#include "platform/camera.h"

#include "platform/input.h"
#include "platform/scene.h"

namespace sf {

namespace {
void Collect(SceneObject &object, std::vector<Camera *> &cameras) {
  if (auto *camera = object.Get<Camera>()) {
    cameras.push_back(camera);
  }
  for (auto *child : object.Children()) {
    Collect(*child, cameras);
  }
}
} // namespace

Rect Camera::PixelRect() const {
  const auto &in = Input::State();
  const float w = static_cast<float>(in.screenWidth);
  const float h = static_cast<float>(in.screenHeight);
  return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float Camera::Aspect() const {
  if (fixedAspect > 0.0f) {
    return fixedAspect;
  }
  const Rect px = PixelRect();
  // A viewport without height counts as square, which keeps WorldRect finite.
  return px.height > 0.0f ? px.width / px.height : 1.0f;
}

Rect Camera::WorldRect() const {
  const Vec2 center = Object().Position().XY();
  // With orthographicSize 1000 and a 1920x1080 viewport, halfWidth is about 1778, so the view is
  // about 3556 by 2000 units.
  const float halfWidth = orthographicSize * Aspect();
  return {center.x - halfWidth, center.y - orthographicSize, halfWidth * 2.0f, orthographicSize * 2.0f};
}

Vec2 Camera::ScreenToWorld(const Vec2 screenPixels) const {
  const Rect px = PixelRect();
  const Rect world = WorldRect();
  // An axis without extent maps to the rectangle's left or lower edge instead of dividing by zero.
  const float u = px.width > 0.0f ? (screenPixels.x - px.x) / px.width : 0.0f;
  const float v = px.height > 0.0f ? (screenPixels.y - px.y) / px.height : 0.0f;
  return {world.x + u * world.width, world.y + v * world.height};
}

Vec2 Camera::WorldToScreen(const Vec2 worldPoint) const {
  const Rect px = PixelRect();
  const Rect world = WorldRect();
  const float u = world.width > 0.0f ? (worldPoint.x - world.x) / world.width : 0.0f;
  const float v = world.height > 0.0f ? (worldPoint.y - world.y) / world.height : 0.0f;
  return {px.x + u * px.width, px.y + v * px.height};
}

std::vector<Camera *> Camera::All() {
  std::vector<Camera *> cameras;
  for (auto *root : Scene::Roots()) {
    Collect(*root, cameras);
  }
  return cameras;
}

Camera *Camera::Main() {
  // Parents come before their children in this list, so the first active match in tree order wins.
  for (auto *camera : All()) {
    if (camera->isMain && camera->Object().ActiveInHierarchy()) {
      return camera;
    }
  }
  return nullptr;
}

Camera *Camera::FindByName(const std::string &name) {
  for (auto *camera : All()) {
    if (camera->Object().Name() == name) {
      return camera;
    }
  }
  return nullptr;
}

} // namespace sf
