/*
 * Resizes a popup button and its text whenever the main camera's zoom changes. The subscription
 * begins in Start and ends when the button is disabled or destroyed, with a flag keeping the two
 * in step. PopupButtonManager also calls the resize directly on a new button, which has not yet
 * had a zoom event.
 */
#include "presentation/popup_button_control.h"

#include "platform/scene_object.h"
#include "platform/ui.h"
#include "presentation/camera_controller.h"
#include "presentation/popup_button_manager.h"

void PopupButtonControl::Start() {
  if (CameraController *camera = CameraController::Main(); camera != nullptr && !subscribed) {
    camera->onOrthographicSizeChange.Subscribe(this, &PopupButtonControl::UpdatePopupButtonScale);
    subscribed = true;
  }
}

void PopupButtonControl::Unsubscribe() {
  if (CameraController *camera = CameraController::Main(); camera != nullptr && subscribed) {
    camera->onOrthographicSizeChange.Unsubscribe(this, &PopupButtonControl::UpdatePopupButtonScale);
  }
  // Cleared even when the camera is gone, so the second call, from OnDestroy after OnDisable, does
  // nothing.
  subscribed = false;
}

void PopupButtonControl::OnDisable() { Unsubscribe(); }
void PopupButtonControl::OnDestroy() { Unsubscribe(); }

bool PopupButtonControl::Contains(const sf::Vec2 worldPosition) const {
  const sf::RectTransform *rect = Object().Get<sf::RectTransform>();
  return rect != nullptr && rect->WorldRect().Contains(worldPosition);
}

void PopupButtonControl::UpdatePopupButtonScale() {
  if (!Object().ActiveInHierarchy()) {
    return;
  }
  const CameraController *camera = CameraController::Main();
  const float scale = camera != nullptr ? camera->CameraScale() : 1.0f;
  // At scale 2 a 240 by 80 button becomes 480 by 160, and its font size is 118.
  const sf::Vec2 size = PopupButtonManager::ButtonSize * scale;
  if (auto *rect = Object().Get<sf::RectTransform>()) {
    rect->size = size;
  }
  sf::SceneObject *text = Object().Find("Text");
  if (text == nullptr) {
    return;
  }
  if (auto *rect = text->Get<sf::RectTransform>()) {
    rect->size = size;
  }
  if (auto *label = text->Get<sf::Label>()) {
    label->fontSize = static_cast<float>(FontSizeForScale(scale));
  }
}

int PopupButtonControl::FontSizeForScale(const float scale) {
  static constexpr struct {
    float below;
    int size;
  } rows[] = {{0.6f, 30}, {0.8f, 34}, {1.0f, 46}, {1.5f, 50}, {1.7f, 68}, {2.0f, 92}, {3.0f, 118}};
  // The rows must stay in rising order, since the first limit above the scale wins. A limit itself
  // belongs to the next row: 1.0 gives 50, and 3.0 or more falls through to 148.
  for (const auto &row : rows) {
    if (scale < row.below) {
      return row.size;
    }
  }
  return 148;
}
