#pragma once
// The main camera's pan with one finger and zoom with two (or the wheel on a desktop); tells
// listeners when the view moved or zoomed.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/vec.h"

namespace sf {
struct Camera;
}

class CameraController : public sf::Behaviour {
public:
  static constexpr float ZoomOutMin = 300.0f;
  static constexpr float ZoomOutMax = 2000.0f;
  static constexpr float ScrollZoomFactor = 200.0f;
  static constexpr float TouchZoomFactor = 1.0f;

  // The controller on the main camera, or none while there is no main camera.
  static CameraController *Main();

  void Awake() override;
  void Update() override;

  // Current half-height over the starting one: 1 at the start, larger when zoomed out.
  float CameraScale() const;
  // Zooms in by a positive increment of half-height, clamped; listeners hear it even when the
  // clamp kept the value.
  void Zoom(float increment);
  // Centres the view on a point, kept inside the galaxy's extent; listeners hear it.
  void MoveTo(sf::Vec2 centre);

  sf::Event<> onOrthographicSizeChange;
  sf::Event<> onPositionChange;

private:
  sf::Camera &MainCamera() const;
  void Pan();

  sf::Vec3 touchStart;
  bool panning = false;
  float initialOrthographicSize = 1.0f;
};
