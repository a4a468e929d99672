/*
 * Places the editor's UI anew on each Update, in canvas units, which are screen pixels divided by
 * the canvas scale. The tool bar goes first, because its height decides where everything below it
 * starts. A portrait screen gets the panel along the bottom with minimap and status above it;
 * otherwise the panel stands at the right and the status line takes one of three places, depending
 * on the room left.
 */
#include "editor/editor_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/input.h"
#include "platform/ui.h"
#include "presentation/ui_factory.h"

namespace {

constexpr float Touch = UIFactory::TouchSize;

// Puts the object's rectangle at (x, y) from its parent's bottom-left corner, in canvas units.
void Place(sf::SceneObject &object, const float x, const float y, const float width, const float height) {
  auto &rect = *object.Get<sf::RectTransform>();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
  rect.size = {width, height};
  object.SetLocalPosition({x, y, 0.0f});
}

int CountThatFit(const float room, const float each, const float gap) {
  // n items need n widths but only n - 1 gaps, so one gap is added to the room: 320 with items of
  // 100 and gaps of 10 gives 330 / 110 = 3. A room too narrow still gets one.
  return std::max(1, static_cast<int>(std::floor((room + gap) / (each + gap))));
}

} // namespace

float EditorLayout::PlaceTools(const float width, const float height) const {
  const int count = static_cast<int>(tools.size());
  const int fit = std::min(count, CountThatFit(width - 2.0f * Margin, MinToolWidth, Gap));
  const int rows = (count + fit - 1) / fit;
  // Spreads the tools evenly over the rows: 9 tools with 8 fitting need 2 rows, and 5 columns then
  // give 5 and 4 instead of 8 and 1.
  const int columns = (count + rows - 1) / rows;
  const float each = std::min(MaxToolWidth, (width - 2.0f * Margin - Gap * static_cast<float>(columns - 1)) / static_cast<float>(columns));
  const float barHeight = static_cast<float>(rows) * (Touch + Gap) + Gap;
  // As wide as its buttons, so the map shows beside a short bar.
  const float barWidth = 2.0f * Margin + static_cast<float>(columns) * each + static_cast<float>(columns - 1) * Gap;
  Place(*toolBar, 0.0f, height - barHeight, barWidth, barHeight);
  for (int i = 0; i < count; ++i) {
    const float x = Margin + static_cast<float>(i % columns) * (each + Gap);
    // y grows upwards, so row 0 is the highest, one gap below the bar's top edge.
    const float y = barHeight - static_cast<float>(i / columns + 1) * (Touch + Gap);
    Place(*tools[static_cast<size_t>(i)], x, y, each, Touch);
    tools[static_cast<size_t>(i)]->Find("Text")->Get<sf::RectTransform>()->size.x = each - 24.0f;
  }
  return barHeight;
}

float EditorLayout::PlacePalette(const float left, const float top, const int columns) const {
  const int count = static_cast<int>(palette.size());
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    const float x = left + static_cast<float>(i % columns) * (Touch + PaletteGap);
    const float y = top - static_cast<float>(i / columns + 1) * Touch - static_cast<float>(i / columns) * PaletteGap;
    Place(*palette[static_cast<size_t>(i)], x, y, Touch, Touch);
  }
  // The height without outer gaps: 10 items in 4 columns make 3 rows, so 3 buttons and 2 gaps.
  return static_cast<float>(rows) * Touch + static_cast<float>(rows - 1) * PaletteGap;
}

void EditorLayout::PlacePanel(const float x, const float y, const float width, const float height, const float foot) const {
  Place(*panel, x, y, width, height);
  // foot is the strip kept free under the list; on a very low panel the list shrinks to 0, not
  // below.
  list->Get<sf::RectTransform>()->size.y = std::max(0.0f, height - PanelHeadHeight - foot - 10.0f);
}

// The view's outline is drawn at the full size and scaled with the minimap.
void EditorLayout::PlaceMinimap(const float x, const float y, const float size) const {
  Place(*minimap, x, y, size, size);
  minimap->Find("CameraRect")->SetLocalScale(size / MinimapSize);
}

void EditorLayout::Update() {
  const float scale = sf::Canvas::ScaleFactor();
  if (scale <= 0.0f || toolBar == nullptr) {
    return;
  }
  const sf::InputState &in = sf::Input::State();
  const float width = static_cast<float>(in.screenWidth) / scale;
  const float height = static_cast<float>(in.screenHeight) / scale;
  const float bar = PlaceTools(width, height);
  const float belowBar = height - bar - Margin;
  const int paletteCount = static_cast<int>(palette.size());

  if (width < height) {
    const float sheet = std::round(height * SheetShare);
    // The minimap gives way first, so the status line beside it keeps at least StatusMinWidth.
    const float mapSize = std::min(MinimapSize, width - 3.0f * Margin - StatusMinWidth);
    const float above = Margin + sheet + Margin;
    PlacePanel(Margin, Margin, width - 2.0f * Margin, sheet, 0.0f);
    PlaceMinimap(Margin, above, mapSize);
    Place(*status, 2.0f * Margin + mapSize, above, width - 3.0f * Margin - mapSize, StatusHeight);
    PlacePalette(Margin, belowBar, std::min(paletteCount, CountThatFit(width - 2.0f * Margin, Touch, PaletteGap)));
    return;
  }

  const float column = width - PanelWidth - 3.0f * Margin;
  const float paletteHeight = PlacePalette(Margin, belowBar, std::min(4, CountThatFit(column, Touch, PaletteGap)));
  const float room = belowBar - paletteHeight - 2.0f * Margin;
  // On a low screen the palette can use up the height and make room negative, hence the lower
  // bound.
  const float mapSize = std::clamp(room, 0.0f, MinimapSize);
  PlaceMinimap(Margin, Margin, mapSize);
  const float beside = column - mapSize - Margin;
  if (beside >= StatusMinWidth) {
    PlacePanel(width - PanelWidth - Margin, Margin, PanelWidth, belowBar - Margin, 0.0f);
    Place(*status, 2.0f * Margin + mapSize, Margin, std::min(beside, StatusMaxWidth), StatusHeight);
  } else if (room >= StatusHeight + Margin + Touch) {
    // Above a smaller minimap.
    const float smaller = std::min(MinimapSize, room - StatusHeight - Margin);
    // Replaces the placement above. The branch's condition leaves the minimap at least Touch high,
    // unless MinimapSize is smaller.
    PlaceMinimap(Margin, Margin, smaller);
    PlacePanel(width - PanelWidth - Margin, Margin, PanelWidth, belowBar - Margin, 0.0f);
    Place(*status, Margin, 2.0f * Margin + smaller, column, StatusHeight);
  } else {
    const float foot = StatusHeight + 10.0f;
    PlacePanel(width - PanelWidth - Margin, Margin, PanelWidth, belowBar - Margin, foot);
    // Lies inside the panel, in the strip that foot kept free, one Margin in from each side.
    Place(*status, width - PanelWidth, Margin + 10.0f, PanelWidth - 2.0f * Margin, StatusHeight);
  }
}
