#pragma once
// What the end of turn shows on the galaxy screen: the question when ships could still attack,
// the panel that blinks while the turn runs, and why an autosave failed. The heads-up display
// implements it.
#include <string>

#include "platform/scene_object.h"
#include "world/message_id.h"

class ITurnDisplay {
public:
  // The display's object, so a turn holds it weakly across its pauses.
  virtual const sf::SceneObject &DisplayObject() const = 0;
  virtual void ShowConfirmNextTurn() = 0;
  virtual void ShowBlinkPanel(float alpha, bool showSaveText) = 0;
  virtual void HideBlinkPanel() = 0;
  virtual void DisplayMessage(MessageID messageID, float time, const std::string &detail) = 0;

protected:
  ~ITurnDisplay() = default;
};
