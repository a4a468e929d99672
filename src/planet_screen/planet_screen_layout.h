#pragma once
// Where the planet screen's parts go on a canvas of a given size, in canvas units measured from
// the top left, y down. A wide canvas puts the planet beside the building window; a narrow or
// portrait one stacks the header, the resource bar, the planet and the window.
#include "platform/vec.h"

struct PlanetScreenLayout {
  static constexpr float Margin = 30.0f;
  static constexpr float Gap = 20.0f;
  static constexpr float HeaderHeight = 140.0f;
  static constexpr float BarHeight = 120.0f;

  sf::Rect header;    // back control, name and type
  sf::Rect resources; // the resource bar
  sf::Rect planet;    // a square
  sf::Rect buildings; // the icon row over the building window

  static PlanetScreenLayout For(float canvasWidth, float canvasHeight);
  // The screen's size in canvas units, as it is now: the layout depends on nothing else.
  static sf::Vec2 CanvasSize();
};
