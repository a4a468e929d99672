#pragma once
// The texts of the message line's identifiers.
#include <map>
#include <string>

#include "world/message_id.h"

class Messages {
public:
  // Text of every message; Empty maps to the empty text.
  static const std::map<MessageID, std::string> Map;

  // The message reports something that happened to the player (shown with the alert icon).
  static bool IsAction(MessageID messageID);
  // The message stays on the line when the turn ends.
  static bool IsDoNotClearWhenTurnEnd(MessageID messageID);
  // The message asks the player to touch something; hints that can wait do not replace it.
  static bool IsPrompt(MessageID messageID);
  // The text of a message; the empty text for Size or values outside the table.
  static const std::string &Text(MessageID messageID);
  // The shipping guide names the planet to ship from; the table holds it for Kepler's home.
  static std::string GuideShippingText(const std::string &fromPlanetName);
};
