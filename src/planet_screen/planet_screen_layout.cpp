#include "planet_screen/planet_screen_layout.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/ui.h"

namespace {
constexpr float MaxColumnWidth = 1000.0f;
constexpr float MinColumnWidth = 800.0f;
// Narrower than this, the planet goes above the window rather than beside it.
constexpr float MinPlanetWidth = 300.0f;
// Wide enough for the name beside the back control, the header shares the planet's column.
constexpr float MinHeaderWidth = 560.0f;
// In portrait the window keeps at least this much height, and takes what a planet this wide
// leaves, so that long lists show more of their rows.
constexpr float MinStackedWindowHeight = 800.0f;
constexpr float MaxStackedPlanetSide = 700.0f;

sf::Rect Square(const float x, const float y, const float width, const float height) {
  const float side = std::max(0.0f, std::min(width, height));
  return {x + (width - side) * 0.5f, y + (height - side) * 0.5f, side, side};
}
} // namespace

PlanetScreenLayout PlanetScreenLayout::For(const float w, const float h) {
  constexpr float m = Margin;
  PlanetScreenLayout layout;
  const float column =
      std::clamp(w - 3.0f * m - MinPlanetWidth, MinColumnWidth, std::min(MaxColumnWidth, w - 2.0f * m));
  const float side = w - column - 3.0f * m;
  const float columnX = w - m - column;
  if (side >= MinHeaderWidth) {
    layout.header = {m, m, side, HeaderHeight};
    const float planetTop = m + HeaderHeight + Gap;
    layout.planet = Square(m, planetTop, side, h - planetTop - m);
    layout.resources = {columnX, m, column, BarHeight};
    const float top = m + BarHeight + Gap;
    layout.buildings = {columnX, top, column, h - top - m};
    return layout;
  }
  layout.header = {m, m, w - 2.0f * m, HeaderHeight};
  const float barTop = m + HeaderHeight + Gap;
  const float top = barTop + BarHeight + Gap;
  const float rest = h - top - m;
  if (side >= MinPlanetWidth) {
    layout.resources = {columnX, barTop, column, BarHeight};
    layout.planet = Square(m, top, side, rest);
    layout.buildings = {columnX, top, column, rest};
    return layout;
  }
  const float full = w - 2.0f * m;
  const float width = std::min(full, MaxColumnWidth);
  const float x = (w - width) * 0.5f;
  layout.resources = {x, barTop, width, BarHeight};
  const float windowHeight =
      std::min(rest, std::max(MinStackedWindowHeight, rest - Gap - std::min(full, MaxStackedPlanetSide)));
  layout.planet = Square(m, top, full, rest - windowHeight - Gap);
  layout.buildings = {x, h - m - windowHeight, width, windowHeight};
  return layout;
}

sf::Vec2 PlanetScreenLayout::CanvasSize() {
  const sf::InputState &in = sf::Input::State();
  const float scale = sf::Canvas::ScaleFactor();
  return {static_cast<float>(in.screenWidth) / scale, static_cast<float>(in.screenHeight) / scale};
}
