/*
 * Holds the fixed table from message identifiers to display texts and sorts the identifiers into
 * three independent groups. The message line takes its text from Text, its alert icon from
 * IsAction and its behaviour at the end of a turn from IsDoNotClearWhenTurnEnd. An identifier can
 * be in several groups or in none, and the default branches put an unlisted one in none.
 */
#include "galaxy/messages.h"

// For "Kepler 452" this gives "Send resources from Kepler 452 to new planet", which is the text
// the table holds for GuideShipping.
std::string Messages::GuideShippingText(const std::string &fromPlanetName) {
  return "Send resources from " + fromPlanetName + " to new planet";
}

// Texts should stay distinct, because GalaxyUIManager::ClearMessage recognises the message on the
// line by comparing texts, so two identifiers with one text would clear each other. The Empty
// entry must stay, since Text falls back on it.
const std::map<MessageID, std::string> Messages::Map = {
    {MessageID::Empty, ""},
    {MessageID::SpacecraftBlackHole, "Spacecraft was destroyed by black hole"},
    {MessageID::SpaceProbeAsteroid, "Space probe was destroyed by asteroid"},
    {MessageID::SpacecraftAsteroid, "Warship was damaged by asteroid"},
    {MessageID::SpaceProbeSettle, "Touch space probe if you want to settle down nearby planet"},
    {MessageID::OpenPlanetWindow, "Touch planet information window, if you want to go to planet"},
    {MessageID::LaunchSpaceProbe, "Touch where you want to launch space probe"},
    {MessageID::InitTouchPlanet, "Touch purple planet to see planet information"},
    {MessageID::GuideSpaceProbe, "Go to planet and launch space probe to explore galaxy"},
    {MessageID::GuideMine, "Go to planet and build mine to gain resources"},
    {MessageID::GuideNextTurn, "To finish turn, touch arrow button in the top-right corner"},
    {MessageID::GuideShipping, GuideShippingText("Kepler 452")},
    {MessageID::PlayerPlanetDestroyed, "Alien conquered your planet"},
    {MessageID::AlienPlanetDestroyed, "You conquered alien planet"},
    {MessageID::ProvidingTo, "Select shipping destination planet"},
    {MessageID::GuideAttack, "Touch alien warship or planet within range to attack"},
    {MessageID::FoundBlackHole, "Spacecraft will be destroyed if it approaches to black hole"},
    {MessageID::FoundAsteroidBySpaceProbe, "Space probe can be destroyed by damage from asteroid"},
    {MessageID::FoundAsteroidByWarship, "Warship will be damaged if it goes through asteroid belt"},
    {MessageID::SpaceProbeOutOfGalaxy, "Space probe disappeared out of galaxy"},
    {MessageID::WarpStationSetup, "Touch where you want to setup destination station"},
    {MessageID::ProgressNotSaved, "Progress could not be saved"},
    {MessageID::BackupNotKept, "Backup could not be kept"},
    {MessageID::NewerProgressKept, "Progress of a newer version kept aside"},
    {MessageID::TurnWaitsForProbeLaunch, "Launch space probe first: choose where, then touch Launch"},
    {MessageID::TurnWaitsForWarpSetup, "Place destination station first: choose where, touch Setup"},
    {MessageID::TurnWaitsForShipping, "Select shipping destination planet first"},
    {MessageID::TurnWaitsForPopupButton, "Touch the button on the map first, or elsewhere to cancel"},
    {MessageID::LastTurnNotSaved, "Last turn was not saved; resumed from the turn before"},
};

// SpaceProbeSettle is the one identifier here that is also a prompt, so it shows the alert icon
// and also counts as a request to touch something.
bool Messages::IsAction(const MessageID messageID) {
  switch (messageID) {
  case MessageID::SpacecraftBlackHole:
  case MessageID::SpaceProbeAsteroid:
  case MessageID::SpaceProbeSettle:
  case MessageID::PlayerPlanetDestroyed:
  case MessageID::AlienPlanetDestroyed:
  case MessageID::ProgressNotSaved:
  case MessageID::BackupNotKept:
  case MessageID::NewerProgressKept:
  case MessageID::LastTurnNotSaved:
    return true;
  default:
    return false;
  }
}

// Overlaps with IsAction without matching it: AlienPlanetDestroyed raises the alert yet goes at
// the end of the turn, while SpacecraftAsteroid stays without raising one. A new message that must
// outlast the turn has to be added here.
bool Messages::IsDoNotClearWhenTurnEnd(const MessageID messageID) {
  switch (messageID) {
  case MessageID::SpacecraftBlackHole:
  case MessageID::SpaceProbeAsteroid:
  case MessageID::SpacecraftAsteroid:
  case MessageID::PlayerPlanetDestroyed:
  case MessageID::FoundBlackHole:
  case MessageID::FoundAsteroidBySpaceProbe:
  case MessageID::FoundAsteroidByWarship:
  case MessageID::SpaceProbeOutOfGalaxy:
    return true;
  default:
    return false;
  }
}

// GuideSpaceProbe, GuideMine and GuideNextTurn fall to the default, so they do not count as
// prompts although their texts also tell the player what to do.
bool Messages::IsPrompt(const MessageID messageID) {
  switch (messageID) {
  case MessageID::SpaceProbeSettle:
  case MessageID::OpenPlanetWindow:
  case MessageID::LaunchSpaceProbe:
  case MessageID::InitTouchPlanet:
  case MessageID::GuideShipping:
  case MessageID::ProvidingTo:
  case MessageID::GuideAttack:
  case MessageID::WarpStationSetup:
  case MessageID::TurnWaitsForProbeLaunch:
  case MessageID::TurnWaitsForWarpSetup:
  case MessageID::TurnWaitsForShipping:
  case MessageID::TurnWaitsForPopupButton:
    return true;
  default:
    return false;
  }
}

// The reference points into the static table, so it stays valid after the call. If Empty were
// missing from the table, the fallback would throw std::out_of_range.
const std::string &Messages::Text(const MessageID messageID) {
  const auto it = Map.find(messageID);
  return it != Map.end() ? it->second : Map.at(MessageID::Empty);
}
