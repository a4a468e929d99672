#pragma once
// What happens when a one-shot effect animation enters its last state ("play"): an explosion removes
// or hands over the object it belongs to, a spark refreshes the health marker, and any other
// effect (a shot) simply goes away once it has played.
#include <string>

#include "platform/component.h"
#include "platform/scene_object.h"

// Removes an exploded space probe after the given delay; false when the object is no probe.
bool DestroyExplodedSpaceProbe(sf::SceneObject &exploded, float delay);

class OneTimeAnimHandler : public sf::Behaviour {
public:
  void Awake() override;

protected:
  // length: the length of the last state, in seconds.
  virtual void OnEnd(float length) = 0;

private:
  void OnStateEnter(const std::string &state, float length);
};

class OnExplosionEnd : public OneTimeAnimHandler {
protected:
  void OnEnd(float length) override;
};

class OnSparkEnd : public OneTimeAnimHandler {
protected:
  void OnEnd(float length) override;
};

class OnStopOneTimeAnim : public OneTimeAnimHandler {
protected:
  void OnEnd(float length) override;
};
