#pragma once
// The galaxy controller's calls into parts of the game that are built in later steps: the
// presentation of the map (planet drawing, guidance lines, popup buttons, the objective panel) and
// the autosave. Each call goes to its part when that part is in the build and
// does nothing (or finds nothing) while it is not, so the rules run and are tested before it lands.
#include <functional>
#include <string>

#include "platform/scene_object.h"
#include "platform/vec.h"

class GuidanceController;
class Planet;

namespace OptionalParts {

// --- Map presentation.
void AddPlanetVisualizer(sf::SceneObject &planets);
void RedrawPlanet(sf::SceneObject &planets, sf::SceneObject &planet);
GuidanceController *AddGuidanceController(sf::SceneObject &object);
void AddCargoGuidance(GuidanceController *guidance, Planet &from, Planet &to);
void DeleteCargoGuidance(GuidanceController *guidance, Planet &from, Planet &to);
void DeleteWarshipGuidance(GuidanceController *guidance);
void ShowObjectiveProgress();
void SetObjectiveAccomplished(bool accomplished);

// --- Popup buttons on "/PopupCanvas".
void ShowPopupButton(const std::string &postfix, const std::string &text, sf::Vec2 position, bool side,
                     std::function<void()> call);
void DestroyAllPopupButtons();
bool PopupButtonsContains(sf::Vec2 worldPosition);

// --- The autosave on "/GalaxySaveAndLoad" and the cleared-galaxies record.
void SaveGalaxy();
void RecordCleared(const std::string &galaxyName);

} // namespace OptionalParts
