/*
 * Converts the minimap's rectangle into the window fractions that the camera's viewport uses.
 */
#include "presentation/minimap_viewport.h"

#include "platform/input.h"
#include "platform/scene_object.h"
#include "platform/ui.h"
#include "presentation/ui_helper.h"

void MinimapViewport::Fit() const {
  sf::Camera *camera = UIHelper::GetMinimapCamera();
  const sf::RectTransform *rect = Object().Get<sf::RectTransform>();
  const sf::InputState &screen = sf::Input::State();
  if (camera == nullptr || rect == nullptr || screen.screenWidth <= 0 || screen.screenHeight <= 0) {
    return;
  }
  const sf::Rect pixels = rect->WorldRect();
  const float w = static_cast<float>(screen.screenWidth);
  const float h = static_cast<float>(screen.screenHeight);
  // Dividing by the window's size makes fractions: 200 pixels across an 800-pixel window become
  // 0.25. The size check above prevents a division by zero.
  camera->viewport = {pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h};
}

void MinimapViewport::OnDisable() {
  // The camera may already be gone.
  if (sf::Camera *camera = UIHelper::GetMinimapCamera()) {
    camera->viewport = {0.0f, 0.0f, 0.0f, 0.0f};
  }
}
