#pragma once
// The galaxy screen's popup layer "/PopupCanvas" in world units (popup buttons and the planet
// window) and the shipping window on the heads-up display.
namespace sf {
class SceneObject;
}

class GalaxyPopupLayout {
public:
  static constexpr float WindowWidth = 560.0f;

  // "/PopupCanvas" with its PopupButtonManager and the hidden "PopupWindow".
  static sf::SceneObject &BuildPopupCanvas();
  // "ShippingWindow" under the given canvas, hidden.
  static sf::SceneObject &BuildShippingWindow(sf::SceneObject &canvas);
};
