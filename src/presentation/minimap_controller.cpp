/*
 * Keeps a transparent texture over the minimap and redraws the main camera's outline in it. Awake
 * makes the texture, which the drawing uses without a check, so it has to run before Start draws
 * the first outline. From then on the camera controller's zoom and position events trigger each
 * redraw, until OnDestroy drops the subscriptions.
 */
#include "presentation/minimap_controller.h"

#include <cmath>

#include "platform/camera.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "presentation/camera_controller.h"
#include "presentation/drawing_helper.h"
#include "presentation/ui_helper.h"

MinimapController::MinimapController(CameraController *cameraController_) : cameraController(cameraController_) {}

void MinimapController::Awake() {
  const sf::RectTransform *rect = Object().Get<sf::RectTransform>();
  const sf::Vec2 size = rect != nullptr ? rect->size : sf::Vec2{256.0f, 256.0f};
  // One pixel per layout unit, with fractions cut off; without a rectangle the texture is 256 by
  // 256.
  minimapTexture = std::make_shared<sf::Texture>(static_cast<int>(std::floor(size.x)),
                                                 static_cast<int>(std::floor(size.y)), sf::Color::Clear());
  if (sf::Image *image = Object().Get<sf::Image>()) {
    image->texture = minimapTexture;
  }
}

void MinimapController::Start() {
  if (CameraController *camera = cameraController.Get()) {
    camera->onOrthographicSizeChange.Subscribe(this, &MinimapController::DrawMinimapCameraRect);
    camera->onPositionChange.Subscribe(this, &MinimapController::DrawMinimapCameraRect);
  }
  DrawMinimapCameraRect();
}

void MinimapController::OnDestroy() {
  // The camera controller may be gone before this object, hence the check on the reference.
  if (CameraController *camera = cameraController.Get()) {
    camera->onOrthographicSizeChange.UnsubscribeAll(this);
    camera->onPositionChange.UnsubscribeAll(this);
  }
}

sf::Rect MinimapController::ComputeMinimapCameraRect() const {
  const sf::Camera *camera = sf::Camera::Main();
  if (camera == nullptr) {
    return {};
  }
  const sf::Rect galaxy = UIHelper::MinimapCameraRect();
  const float h = camera->orthographicSize;
  const float a = camera->Aspect();
  const sf::Vec2 c = camera->Object().Position().XY();
  // The orthographic size is half the view's height, and times the aspect it is half the width.
  // With 700 and an aspect of 1.5 the view reaches 1050 to the left and right of the centre and
  // 700 up and down.
  const sf::Vec2 lowerLeft = UIHelper::RectToTexturePoint(galaxy, *minimapTexture, c.x - h * a, c.y - h);
  const sf::Vec2 upperRight = UIHelper::RectToTexturePoint(galaxy, *minimapTexture, c.x + h * a, c.y + h);
  return {lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
}

void MinimapController::DrawMinimapCameraRect() {
  sf::Texture &texture = *minimapTexture;
  // The old outline has to be wiped first, or each move would leave a trail.
  texture.Fill(sf::Color::Clear());
  const sf::Rect r = ComputeMinimapCameraRect();
  const int x0 = static_cast<int>(std::floor(r.XMin()));
  const int x1 = static_cast<int>(std::floor(r.XMax()));
  const int y0 = static_cast<int>(std::floor(r.YMin()));
  const int y1 = static_cast<int>(std::floor(r.YMax()));
  const sf::Color color = DrawingHelper::CameraRectColor;
  for (int x = x0; x <= x1; ++x) {
    // The second pixel lies inside the outline: with y0 = 10 and y1 = 20, rows 10, 11, 19 and 20
    // are filled.
    for (const int y : {y0, y0 + 1, y1 - 1, y1}) {
      texture.SetPixel(x, y, color);
    }
  }
  for (int y = y0; static_cast<float>(y) <= r.YMax(); ++y) {
    for (const int x : {x0, x0 + 1, x1 - 1, x1}) {
      texture.SetPixel(x, y, color);
    }
  }
  texture.Apply();
}
