/*
 * Declares the calls through which the galaxy's logic changes what the screen shows and asks what
 * lies under a pointer. Build is handed the containers and the warp destination, and the pointers
 * to the map's drawing parts are null in a newly made view. After that the const queries report
 * what is showing or where a position falls, while the other calls open, move, draw or remove
 * things. Actions for buttons come in as callbacks, so control returns to the caller's code when
 * one is pressed.
 */
#pragma once
// The galaxy screen's visual side of the galaxy's commands: it finds the popup buttons, windows
// and heads-up display the screen has built, and owns the map's visualizers, course lines and
// minimap icons. Sits on the galaxy's root; the controller reaches it as its IGalaxyView.
#include <array>
#include <string>

#include "galaxy/galaxy_view.h"
#include "platform/component.h"
#include "world/picture_names.h"
#include "world/types.h"

// Pointers and references are enough for these types here, so their headers stay out of the code
// that includes the view.
class AsteroidVisualizer;
class BlackHoleVisualizer;
class GuidanceController;
class PlanetVisualizer;
class WarpDestination;

class GalaxyScreenView : public sf::Component, public IGalaxyView {
public:
  // Makes the visualizers on the containers (kept when already there).
  void Build(sf::SceneObject &planets, sf::SceneObject &asteroids, sf::SceneObject &blackHoles,
             WarpDestination &warpDestination, sf::SceneObject &guidance) override;

  bool IsPopupButtonOn() const override;
  bool IsMovePopupButton() const override;
  bool PopupButtonsContains(sf::Vec2 worldPosition) const override;
  // The action is held until the button is pressed, so whatever it captures has to live that long.
  void ShowPopupButton(const std::string &word, sf::Vec2 position, bool side, std::function<void()> call) override;
  void DestroyAllPopupButtons() override;

  // Takes world coordinates, while the three tests below take screen coordinates. Both are plain
  // sf::Vec2, so a mix-up compiles and shows only as hits in the wrong place.
  bool IsOnPlanetWindow(sf::Vec2 worldPosition) const override;
  bool IsUnderShippingWindow(sf::Vec2 screenPosition) const override;
  bool IsOverWarshipInfo(sf::Vec2 screenPosition) const override;
  bool IsOverMoveBlockingControl(sf::Vec2 screenPosition) const override;
  void OpenPlanetWindow(Planet &planet) override;
  void PlacePlanetWindow() override;
  void ClosePlanetWindow() override;
  void ShowShippingWindow(Planet &planet) override;
  void CloseShippingWindow() override;
  void ShowWarshipInfo(const Warship &warship) override;
  void HideWarshipInfo() override;
  void ShowDefenseButton(std::function<void()> call) override;
  void KeepCameras() override;

  void DisplayMessage(MessageID messageID, float time) override;
  void ClearMessage(MessageID messageID, bool isTurnEndClear) override;
  bool IsMessageEmpty() const override;
  void KeepInSight(sf::Vec2 world) override;
  MessageID ShownMessage() const override;
  void UpdateSupply() override;
  void ShowObjectiveProgress() override;
  void SetObjectiveAccomplished(bool accomplished) override;
  void ShowResult(bool isVictory) override;
  // Returned as a pointer, so the type allows for there being no display.
  ITurnDisplay *TurnDisplay() override;

  void AddWarshipGuidance(const sf::SceneObject &warship, sf::Vec2 target) override;
  void DeleteWarshipGuidance() override;
  void DrawSpaceProbeGuidance(sf::Vec2 from, sf::Vec2 to) override;
  void DisableSpaceProbeGuidance() override;
  void AddCargoGuidance(const sf::SceneObject &from, const sf::SceneObject &to) override;
  // The ends go in the same order as when the route was added, since GuidanceController names a
  // line after from and then to.
  void DeleteCargoGuidance(const sf::SceneObject &from, const sf::SceneObject &to) override;

  sf::Rect MinimapCameraRect() const override;
  void SetMinimapIconScales(float halfHeight) override;
  void ScaleMoveTargetIcon(sf::SceneObject &moveTarget) const override;
  void UpdatePlanetDrawing(Planet &planet) override;
  void DrawWarpStation(Planet &planet) override;
  void DrawMinimapSpaceProbe(SpaceProbe &probe) override;
  void DrawMinimapWarship(Warship &warship) override;
  void PlayWarpActivate(sf::SceneObject &warship) override;

private:
  // Plain pointers: they keep nothing alive and do not turn null by themselves when their target
  // is destroyed, unlike an sf::ObjectRef.
  PlanetVisualizer *planetVisualizer = nullptr;
  AsteroidVisualizer *asteroidVisualizer = nullptr;
  BlackHoleVisualizer *blackHoleVisualizer = nullptr;
  WarpDestination *warpDestination = nullptr;
  GuidanceController *guidanceController = nullptr;

  // Indexed by Owner.
  std::array<std::string, 3> minimapSpaceProbeIcon{PictureNames::MinimapSpaceProbe(Owner::None),
                                                   PictureNames::MinimapSpaceProbe(Owner::Player),
                                                   PictureNames::MinimapSpaceProbe(Owner::Alien)};
  float minimapSpaceProbeIconScale = 1.0f;
  // Index 0 is the defence station icon, otherwise the warship's Owner.
  std::array<std::string, 3> minimapWarshipIcon{PictureNames::MinimapWarship(0), PictureNames::MinimapWarship(1),
                                                PictureNames::MinimapWarship(2)};
  float minimapWarshipIconScale = 1.0f;
  float minimapTargetIconScale = 1.0f;
};
