#pragma once
// The menu's sliding panel: a control slides it in, and it slides back out by itself after a
// few seconds. Its animation's bool "show" says where it should be; the panel glides there.
#include "platform/animation.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "platform/vec.h"

class GalaxySetupController : public sf::Behaviour {
public:
  static constexpr float ShowSeconds = 5.0f;
  // Fraction of the remaining way covered per second while gliding.
  static constexpr float GlideRate = 12.0f;

  void Update() override;

  void ShowSetup();
  sf::Routine HideSetup();
  // Sends the panel back at once, as a touch on the shade does.
  void HideNow();

  // The sliding panel's animation.
  sf::Animator *animator = nullptr;
  // Shown with the panel over the rest of the menu.
  sf::SceneObject *shade = nullptr;
  // The panel's local positions when shown and when hidden, set by the layout.
  sf::Vec3 shownPosition;
  sf::Vec3 hiddenPosition;

  bool IsShown() const;
};
