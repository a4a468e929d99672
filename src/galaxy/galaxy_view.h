#pragma once
// What the galaxy's commands show on the galaxy screen and ask of it: the popup buttons that
// commit a command, the planet and shipping windows, the warship panel, the course lines, and
// the pictures the map draws for planets, warp stations and minimap icons. The rules decide;
// the galaxy screen's visual side implements this and draws what they decided.
#include <functional>
#include <string>

#include "platform/scene_object.h"
#include "platform/vec.h"
#include "world/message_id.h"

class ITurnDisplay;
class Planet;
class SpaceProbe;
class WarpDestination;
class Warship;

class IGalaxyView {
public:
  // --- Set-up, once the controller has made its containers: the map's pictures on them, the
  // warp destination marker, the course lines under guidance, and the animations whose lengths
  // time the effects the rules wait for.
  virtual void Build(sf::SceneObject &planets, sf::SceneObject &asteroids, sf::SceneObject &blackHoles,
                     WarpDestination &warpDestination, sf::SceneObject &guidance) = 0;

  // --- Popup buttons; the label is the button's word.
  virtual bool IsPopupButtonOn() const = 0;
  // The only popup button shown is a warship's Move.
  virtual bool IsMovePopupButton() const = 0;
  virtual bool PopupButtonsContains(sf::Vec2 worldPosition) const = 0;
  virtual void ShowPopupButton(const std::string &word, sf::Vec2 position, bool side, std::function<void()> call) = 0;
  virtual void DestroyAllPopupButtons() = 0;

  // --- Windows and panels. Screen positions are in pixels, world positions in map units.
  virtual bool IsOnPlanetWindow(sf::Vec2 worldPosition) const = 0;
  virtual bool IsUnderShippingWindow(sf::Vec2 screenPosition) const = 0;
  virtual bool IsOverWarshipInfo(sf::Vec2 screenPosition) const = 0;
  // The controls a warship's move must not be proposed under: Next Turn and Defense.
  virtual bool IsOverMoveBlockingControl(sf::Vec2 screenPosition) const = 0;
  // The planet window filled for the planet, with its information panel.
  virtual void OpenPlanetWindow(Planet &planet) = 0;
  // Placed clear of every panel the same tap opened; called last.
  virtual void PlacePlanetWindow() = 0;
  virtual void ClosePlanetWindow() = 0;
  virtual void ShowShippingWindow(Planet &planet) = 0;
  virtual void CloseShippingWindow() = 0;
  virtual void ShowWarshipInfo(const Warship &warship) = 0;
  virtual void HideWarshipInfo() = 0;
  // Shown only while a warship panel has room for it; pressed runs the call.
  virtual void ShowDefenseButton(std::function<void()> call) = 0;
  // Keeps where the cameras look for the way back from the planet screen.
  virtual void KeepCameras() = 0;

  // --- Course lines.
  virtual void AddWarshipGuidance(const sf::SceneObject &warship, sf::Vec2 target) = 0;
  virtual void DeleteWarshipGuidance() = 0;
  virtual void DrawSpaceProbeGuidance(sf::Vec2 from, sf::Vec2 to) = 0;
  virtual void DisableSpaceProbeGuidance() = 0;
  virtual void AddCargoGuidance(const sf::SceneObject &from, const sf::SceneObject &to) = 0;
  virtual void DeleteCargoGuidance(const sf::SceneObject &from, const sf::SceneObject &to) = 0;

  // --- The heads-up display and the objective panel; each does nothing while the screen has none.
  virtual void DisplayMessage(MessageID messageID, float time) = 0;
  virtual void ClearMessage(MessageID messageID, bool isTurnEndClear) = 0;
  virtual bool IsMessageEmpty() const = 0;
  // Pans the view the least it takes to show a map point that a prompt asks to touch clear of
  // the interface.
  virtual void KeepInSight(sf::Vec2 world) = 0;
  // The message on the line; Empty when none shows.
  virtual MessageID ShownMessage() const = 0;
  virtual void UpdateSupply() = 0;
  virtual void ShowObjectiveProgress() = 0;
  virtual void SetObjectiveAccomplished(bool accomplished) = 0;
  // The result panel of a decided galaxy.
  virtual void ShowResult(bool isVictory) = 0;
  // The same display as the end of turn sees it, or none.
  virtual ITurnDisplay *TurnDisplay() = 0;

  // --- Map pictures.
  // What the minimap camera frames: the galaxy's extent, none while the screen has no minimap.
  virtual sf::Rect MinimapCameraRect() const = 0;
  // The minimap icons of every kind of map object, sized for a galaxy of this half-height.
  virtual void SetMinimapIconScales(float halfHeight) = 0;
  // The move target's minimap icon at the size set for this galaxy.
  virtual void ScaleMoveTargetIcon(sf::SceneObject &moveTarget) const = 0;
  // A planet's minimap circle, glowing icon and range circle, after it changed sides or grew.
  virtual void UpdatePlanetDrawing(Planet &planet) = 0;
  virtual void DrawWarpStation(Planet &planet) = 0;
  virtual void DrawMinimapSpaceProbe(SpaceProbe &probe) = 0;
  virtual void DrawMinimapWarship(Warship &warship) = 0;
  // The flash on a warship that has just set off through a warp station.
  virtual void PlayWarpActivate(sf::SceneObject &warship) = 0;

protected:
  ~IGalaxyView() = default;
};
