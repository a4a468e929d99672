#pragma once
// The galaxy screen's heads-up display on "/Canvas", built in code: top bar with the turn,
// supply and message line, the arrow button, the objective star, the minimap, the information
// panel, the dimming panel, the confirmation dialog and the result panel.
namespace sf {
class SceneObject;
}
class CameraController;

class GalaxyHudLayout {
public:
  static constexpr float TopBarHeight = 140.0f;
  static constexpr float MinimapSize = 270.0f;
  static constexpr float MessageHeight = 110.0f;
  // Where panels on the right may begin: under the bar and the message line below it.
  static constexpr float PanelsTop = TopBarHeight + 8.0f + MessageHeight + 8.0f;

  // Builds "/Canvas" with its GalaxyUIManager; the minimap outline follows the given camera.
  static sf::SceneObject &Build(CameraController *mainCamera);
};
