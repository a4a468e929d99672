/*
 * Raises an event while the pointer is pressed or held over the control, timing the repeats from
 * the press.
 */
#include "presentation/hold_button_controller.h"

#include "platform/input.h"
#include "platform/scene_object.h"
#include "platform/time.h"
#include "platform/ui.h"

void HoldButtonController::Update() {
  const sf::InputState &input = sf::Input::State();
  if (!input.pointerPressed && !input.pointerHeld) {
    return;
  }
  const sf::RectTransform *rect = Object().Get<sf::RectTransform>();
  if (rect == nullptr || !rect->ShowsScreenPoint(input.pointerPosition)) {
    return;
  }
  const double now = sf::Time::Now();
  if (input.pointerPressed) {
    onTrigger.Raise();
    downTime = now;
    previousTriggerTime = now;
    return;
  }
  // Small tolerance: frame times summed in floating point land a hair short of the interval.
  constexpr double epsilon = 1e-6;
  // Both delays must have passed: a press at 10.0 fires at once, next at 10.5, then at 10.6.
  if (now - downTime + epsilon >= startTrigger && now - previousTriggerTime + epsilon >= deltaTrigger) {
    onTrigger.Raise();
    previousTriggerTime = now;
  }
}
