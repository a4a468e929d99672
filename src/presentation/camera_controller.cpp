/*
 * Turns touches, drags and the wheel into camera moves, once per frame in Update. Pan goes through
 * MoveTo, pinch and wheel through Zoom, so each change is clamped and then announced. CameraScale,
 * Zoom and Pan expect a camera on the same object.
 */
#include "presentation/camera_controller.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/scene_object.h"
#include "presentation/ui_helper.h"

CameraController *CameraController::Main() {
  sf::Camera *camera = sf::Camera::Main();
  return camera != nullptr ? camera->Object().Get<CameraController>() : nullptr;
}

void CameraController::Awake() {
  const sf::Camera *camera = Object().Get<sf::Camera>();
  initialOrthographicSize = camera != nullptr ? camera->orthographicSize : 1.0f;
}

sf::Camera &CameraController::MainCamera() const { return *Object().Get<sf::Camera>(); }

float CameraController::CameraScale() const { return MainCamera().orthographicSize / initialOrthographicSize; }

void CameraController::Zoom(const float increment) {
  if (increment == 0.0f) {
    return;
  }
  sf::Camera &camera = MainCamera();
  // A smaller half-height is closer in, hence the minus: 400 with an increment of 200 would give
  // 200 and is held at 300.
  camera.orthographicSize = std::clamp(camera.orthographicSize - increment, ZoomOutMin, ZoomOutMax);
  onOrthographicSizeChange.Raise();
}

void CameraController::MoveTo(const sf::Vec2 centre) {
  const sf::Rect r = UIHelper::MinimapCameraRect();
  Object().SetPosition(
      {std::clamp(centre.x, r.XMin(), r.XMax()), std::clamp(centre.y, r.YMin(), r.YMax()), Object().Position().z});
  onPositionChange.Raise();
}

// Shifts the camera so that the grabbed point comes back under the finger: grabbed at x 100,
// finger now over 130, a camera at 500 goes to 470.
void CameraController::Pan() {
  const sf::Vec2 w = MainCamera().ScreenToWorld(sf::Input::State().pointerPosition);
  const sf::Vec3 c = Object().Position();
  MoveTo({touchStart.x - w.x + c.x, touchStart.y - w.y + c.y});
}

void CameraController::Update() {
  if (Object().Get<sf::Camera>() == nullptr) {
    return;
  }
  const sf::InputState &input = sf::Input::State();
  if (input.pointerPressed) {
    // A drag that starts on a panel, slider or button belongs to the interface, not the map.
    panning = !sf::Input::PressStartedOverUI();
    touchStart = sf::Vec3(MainCamera().ScreenToWorld(input.pointerPosition), 0.0f);
  }
  // A second finger ends the drag until the next press, so lifting one finger does not make the
  // map jump.
  if (input.touches.size() > 1) {
    panning = false;
  }
  if (input.touches.size() == 2) {
    const sf::Touch &a = input.touches[0];
    const sf::Touch &b = input.touches[1];
    // Fingers on a panel pinch the panel, which has no zoom: the map stays as it is.
    if (!sf::Input::PressStartedOverUI() && !sf::Input::IsOverUI(a.position) && !sf::Input::IsOverUI(b.position)) {
      // Position minus delta is where a finger was before this move; a gap growing from 400 to 450
      // zooms in by 50.
      const float before = sf::Vec2::Distance(a.position - a.delta, b.position - b.delta);
      const float now = sf::Vec2::Distance(a.position, b.position);
      Zoom((now - before) * TouchZoomFactor);
    }
  } else if (panning && input.pointerHeld) {
    Pan();
  }
  // A wheel over a list scrolls it; over any other panel it does nothing.
  if (input.wheel != 0.0f && !sf::Input::WheelTakenByList() && !sf::Input::IsOverUI(input.pointerPosition)) {
    Zoom(input.wheel * ScrollZoomFactor);
  }
}
