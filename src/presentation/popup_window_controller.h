#pragma once
// The planet window that opens beside a planet on the popup layer: owner, name, type, yields,
// and for owned planets their inventory and buildings. Pressing it opens the planet screen.
#include <array>
#include <string>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/vec.h"

class Planet;

class PopupWindowController : public sf::Behaviour {
public:
  static constexpr const char *ObjectName = "PopupWindow";
  static constexpr std::array<const char *, 3> FrameNames{"FrameS", "FrameM", "FrameL"};
  static constexpr const char *InformationPanelPath = "/Canvas/WarshipInfo";
  static constexpr const char *MessagePath = "/Canvas/Message";
  static constexpr const char *MinimapPath = "/Canvas/Minimap";
  static constexpr const char *ObjectivePath = "/Canvas/ObjectiveStars";
  // The objective's progress panel hangs from the star and reaches far beyond it.
  static constexpr const char *ObjectiveProgressPath = "/Canvas/ObjectiveStars/Progress";
  // What gives way to the window only while it is open.
  static constexpr std::array<const char *, 3> HiddenWhileOpen{MessagePath, MinimapPath, ObjectivePath};

  // Gap in canvas units between the window and the planet or the view's edge.
  float popupMargin = 16.0f;

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void FillPlanetInfo(Planet &planet);
  void UpdatePopupScaleAndPosition();
  void OpenPlanetScene();
  sf::Rect GetActiveFrameWorldRect() const;

private:
  void FillYields(const Planet &planet) const;
  void FillInventory(const Planet &planet) const;
  void FillBuildings(const Planet &planet, sf::SceneObject *buildings) const;
  void Unsubscribe();
  // Puts the window beside the planet where it covers the least of the heads-up display's panels
  // that stay, then of the planet, then of the panels that give way.
  void PlaceBeside(sf::Vec2 planet, const sf::Rect &view, const sf::SceneObject &frame);

  sf::Ref<Planet> selectedPlanet;
  sf::ObjectRef activeFrame;
  std::array<sf::ObjectRef, HiddenWhileOpen.size()> hidden; // by HiddenWhileOpen, while the window lies over them
  bool subscribed = false;
};
