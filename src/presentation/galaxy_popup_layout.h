#pragma once
// The galaxy screen's popup layer "/PopupCanvas" in world units (popup buttons and the planet
// window) and the shipping window on the heads-up display.
#include "platform/ui.h"
#include "world/types.h"

namespace sf {
class SceneObject;
}

class GalaxyPopupLayout {
public:
  // Narrow enough to open beside the shipping window on a 4:3 screen at the largest interface size.
  static constexpr float WindowWidth = 520.0f;
  // Narrow enough to leave the minimap clear in a portrait window at the largest interface size.
  static constexpr float ShippingWidth = 580.0f;
  // The rows leave each side of the list the gutter of its scroll bar.
  static constexpr float ShippingListWidth = ShippingWidth - 2.0f * sf::ScrollView::Gutter;
  static constexpr float ShippingRowHeight = 122.0f;
  static constexpr float ShippingListTop = 148.0f;
  static constexpr float ShippingListBottom = 16.0f;
  // The title with the Send button, then every row.
  static constexpr float ShippingHeight =
      ShippingListTop + ShippingRowHeight * ResourceTypeCount + ShippingListBottom;
  // As tall as the whole rows that fit in the given height, at least one.
  static float ShippingHeightFor(float room);

  // "/PopupCanvas" with its PopupButtonManager and the hidden "PopupWindow".
  static sf::SceneObject &BuildPopupCanvas();
  // "ShippingWindow" under the given canvas, hidden.
  static sf::SceneObject &BuildShippingWindow(sf::SceneObject &canvas);
};
