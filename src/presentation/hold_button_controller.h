#pragma once
// Turns a held-down control into a stream of repeated actions: once at the press, then from
// startTrigger on at most once a frame and at least deltaTrigger apart.
#include "platform/component.h"
#include "platform/event.h"

class HoldButtonController : public sf::Behaviour {
public:
  static constexpr float startTrigger = 0.5f;
  static constexpr float deltaTrigger = 0.1f;

  void Update() override;

  sf::Event<> onTrigger;

private:
  double downTime = 0.0;
  double previousTriggerTime = 0.0;
};
