#pragma once
// The message line's identifiers and their texts.
#include <map>
#include <string>

enum class MessageID {
  Empty = 0,
  SpacecraftBlackHole = 1,
  SpaceProbeAsteroid = 2,
  SpacecraftAsteroid = 3,
  SpaceProbeSettle = 4,
  OpenPlanetWindow = 5,
  LaunchSpaceProbe = 6,
  InitTouchPlanet = 7,
  GuideSpaceProbe = 8,
  GuideMine = 9,
  GuideNextTurn = 10,
  GuideShipping = 11,
  PlayerPlanetDestroyed = 12,
  AlienPlanetDestroyed = 13,
  ProvidingTo = 14,
  GuideAttack = 15,
  FoundBlackHole = 16,
  FoundAsteroidBySpaceProbe = 17,
  FoundAsteroidByWarship = 18,
  SpaceProbeOutOfGalaxy = 19,
  WarpStationSetup = 20,
  // The autosave failed; the line names the reason.
  ProgressNotSaved = 21,
  Size = 22
};

class Messages {
public:
  // Text of every message; Empty maps to the empty text.
  static const std::map<MessageID, std::string> Map;

  // The message reports something that happened to the player (shown with the alert icon).
  static bool IsAction(MessageID messageID);
  // The message stays on the line when the turn ends.
  static bool IsDoNotClearWhenTurnEnd(MessageID messageID);
  // The text of a message; the empty text for Size or values outside the table.
  static const std::string &Text(MessageID messageID);
  // The shipping guide names the planet to ship from; the table holds it for Kepler's home.
  static std::string GuideShippingText(const std::string &fromPlanetName);
};
