#pragma once
// The objective star of the heads-up display and the panel it opens with the galaxy's name and
// the objective's progress. Sits on "/Canvas" child "ObjectiveStars".
#include <array>
#include <string>

#include "platform/component.h"

class ObjectiveUIController : public sf::Behaviour {
public:
  // Children of the star object.
  static constexpr const char *ProgressName = "Progress";
  static constexpr const char *GalaxyNameName = "Progress/GalaxyName";
  static constexpr const char *MessageName = "Progress/Message";
  static constexpr const char *GuideName = "Progress/Guide";
  // The guide line goes once the panel has been closed after this many openings.
  static constexpr int GuideOpenings = 2;

  // Index 0: objective not met; 1: met.
  std::array<std::string, 2> stars;

  // The star of the screen's heads-up display, or none while it has none.
  static ObjectiveUIController *Find();

  void Awake() override;

  void ToggleProgress();
  void ShowProgress();
  void HideProgress();
  void SetAccomplished(bool accomplished);

private:
  int openCount = 0;
};
