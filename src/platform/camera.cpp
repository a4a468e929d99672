/*
 * Converts between screen pixels and world units, and finds cameras in the engine state's
 * registry. Both conversions pass through a relative position inside PixelRect and WorldRect,
 * which are worked out anew on each call, so a resized screen or a moved camera counts at once.
 */
#include "platform/camera.h"

#include "platform/input.h"
#include "platform/engine_state.h"

namespace sf {

Camera::Camera() { State().cameras.Add(*this); }
Camera::~Camera() { State().cameras.Remove(*this); }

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
  // A viewport of zero height counts as square, which avoids dividing by zero.
  return px.height > 0.0f ? px.width / px.height : 1.0f;
}

Rect Camera::WorldRect() const {
  const Vec2 center = Object().Position().XY();
  // With size 1000 and a 1600 by 800 viewport the aspect is 2, so the view is 4000 wide and 2000
  // high.
  const float halfWidth = orthographicSize * Aspect();
  return {center.x - halfWidth, center.y - orthographicSize, halfWidth * 2.0f, orthographicSize * 2.0f};
}

Vec2 Camera::ScreenToWorld(const Vec2 screenPixels) const {
  const Rect px = PixelRect();
  const Rect world = WorldRect();
  // Not clamped: pixels outside the viewport give points outside the view.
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
  State().cameras.ForEach([&cameras](Camera &camera) { cameras.push_back(&camera); });
  return cameras;
}

Camera *Camera::Main() {
  Camera *main = nullptr;
  State().cameras.ForEach([&main](Camera &camera) {
    // The walk goes on after a match, so the null test keeps the first one.
    if (main == nullptr && camera.isMain && camera.Object().ActiveInHierarchy()) {
      main = &camera;
    }
  });
  return main;
}

Camera *Camera::FindByName(const std::string &name) {
  Camera *found = nullptr;
  State().cameras.ForEach([&found, &name](Camera &camera) {
    // Inactive cameras are found too, unlike in Main.
    if (found == nullptr && camera.Object().Name() == name) {
      found = &camera;
    }
  });
  return found;
}

} // namespace sf
