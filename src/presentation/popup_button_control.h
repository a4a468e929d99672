#pragma once
// Keeps one popup button's size and font in step with the camera's zoom and tests touches.
#include "platform/component.h"
#include "platform/vec.h"

class PopupButtonControl : public sf::Behaviour {
public:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool Contains(sf::Vec2 worldPosition) const;
  void UpdatePopupButtonScale();

private:
  void Unsubscribe();
  bool subscribed = false;
};
