/*
 * Rescales one popup button whenever the camera's orthographic size changes, and answers whether a
 * world point lies on it. Start subscribes to the camera's event; OnDisable and OnDestroy both end
 * in Unsubscribe, where the subscribed flag turns the second call into a no-op.
 */
#include "presentation/popup_button_control.h"

#include "platform/scene_object.h"
#include "platform/ui.h"
#include "presentation/camera_controller.h"
#include "presentation/popup_button_manager.h"
#include "presentation/ui_helper.h"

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
  // Cleared even when the camera is already gone, as there is then no event left to leave.
  subscribed = false;
}

void PopupButtonControl::OnDisable() { Unsubscribe(); }
void PopupButtonControl::OnDestroy() { Unsubscribe(); }

bool PopupButtonControl::Contains(const sf::Vec2 worldPosition) const {
  const sf::RectTransform *rect = Object().Get<sf::RectTransform>();
  return rect != nullptr && rect->WorldRect().Contains(worldPosition);
}

// Sized in canvas units, so a button reads and touches the same at any zoom.
void PopupButtonControl::UpdatePopupButtonScale() {
  if (!Object().ActiveInHierarchy()) {
    return;
  }
  const float scale = UIHelper::WorldUnitsPerCanvasUnit();
  // At 0.02 world units per canvas unit, the 250 by 120 button becomes 5 by 2.4 and the font size
  // 46 becomes 0.92.
  const sf::Vec2 size = PopupButtonManager::ButtonSize * scale;
  if (auto *rect = Object().Get<sf::RectTransform>()) {
    rect->size = size;
  }
  // The label's rectangle does not follow the button's by itself, so it gets the same size here.
  // The child's name must match the one ShowPopupButton gives it.
  sf::SceneObject *text = Object().Find("Text");
  if (text == nullptr) {
    return;
  }
  if (auto *rect = text->Get<sf::RectTransform>()) {
    rect->size = size;
  }
  if (auto *label = text->Get<sf::Label>()) {
    label->fontSize = PopupButtonManager::FontSize * scale;
  }
}
