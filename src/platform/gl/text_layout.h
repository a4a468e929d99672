#pragma once
// Where a label's text goes in its rectangle: the lines after wrapping and the size after
// shrinking, as the draw list draws it. Plain data, so layouts can be checked without a window.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gl/font.h"
#include "platform/ui.h"

namespace sf {

struct TextLine {
  size_t begin = 0;
  size_t end = 0;
  float width = 0.0f;
};

struct TextLayout {
  std::vector<uint32_t> codes;
  std::vector<TextLine> lines;
  float size = 0.0f; // the em in the rectangle's units, after any shrinking
};

// Lays the label out in a rectangle of the given width and height, starting from the label's
// font size times the units per canvas unit.
TextLayout LayOutText(const Font &font, const Label &label, float width, float height, float unitsPerCanvasUnit);

} // namespace sf
