/*
 * Turns a label into code points, splits them into lines held as index ranges, and for the two
 * shrinking modes repeats the split at smaller sizes until the block fits. Each split rebuilds the
 * lines from the codes and size stored in the layout, so both must be set before it runs. Lines
 * index into the codes of that same layout.
 */
#include "platform/gl/text_layout.h"

#include <algorithm>

namespace sf {

namespace {
float WidthOf(const Font &font, const std::vector<uint32_t> &codes, const size_t begin, const size_t end, const float size) {
  float width = 0.0f;
  for (size_t i = begin; i < end; ++i) {
    width += font.Find(codes[i]).advance * size;
    // Kerning counts only between two glyphs of the range, so a pair parted by a break adds
    // nothing.
    if (i + 1 < end) {
      width += font.Kerning(codes[i], codes[i + 1]) * size;
    }
  }
  return width;
}

// Breaks at newlines and, when wrapping, at the last space that keeps a line within the width.
void BreakLines(const Font &font, const bool wraps, const float width, TextLayout &layout) {
  const std::vector<uint32_t> &codes = layout.codes;
  const float s = layout.size;
  layout.lines.clear();
  size_t start = 0;
  // The end of the text acts as a final newline, so an empty text still gives one empty line.
  for (size_t i = 0; i <= codes.size(); ++i) {
    if (i != codes.size() && codes[i] != '\n') {
      continue;
    }
    size_t lineStart = start;
    while (wraps && lineStart < i && WidthOf(font, codes, lineStart, i, s) > width) {
      size_t cut = lineStart;
      size_t lastSpace = lineStart;
      for (size_t k = lineStart; k < i; ++k) {
        if (WidthOf(font, codes, lineStart, k + 1, s) > width) {
          break;
        }
        cut = k + 1;
        if (codes[k] == ' ') {
          lastSpace = k;
        }
      }
      // With room for "ab c" out of "ab cd", cut is 4 and lastSpace 2: the line is "ab" and the
      // next starts at 3, past the space. Without a usable space it breaks inside the word, and
      // takes at least one glyph so the loop advances.
      const size_t end = lastSpace > lineStart ? lastSpace : std::max(cut, lineStart + 1);
      layout.lines.push_back({lineStart, end, WidthOf(font, codes, lineStart, end, s)});
      lineStart = end < i && codes[end] == ' ' ? end + 1 : end;
    }
    layout.lines.push_back({lineStart, i, WidthOf(font, codes, lineStart, i, s)});
    start = i + 1;
  }
}
} // namespace

TextLayout LayOutText(const Font &font, const Label &label, const float width, const float height,
                      const float unitsPerCanvasUnit) {
  TextLayout layout;
  layout.codes = Font::DecodeUtf8(label.text);
  layout.size = label.fontSize * unitsPerCanvasUnit;
  const bool wraps = label.overflow == TextOverflow::Wrap || label.overflow == TextOverflow::Fit;
  BreakLines(font, wraps, width, layout);
  if (label.overflow != TextOverflow::Shrink && label.overflow != TextOverflow::Fit) {
    return layout;
  }
  // Twelve steps of 0.9 stop at about 28% of the starting size, even if the text is still too
  // large.
  for (int attempt = 0; attempt < 12; ++attempt) {
    float widest = 0.0f;
    for (const TextLine &line : layout.lines) {
      widest = std::max(widest, line.width);
    }
    const float blockHeight = static_cast<float>(layout.lines.size()) * font.LineHeight() * layout.size;
    if (widest <= width && blockHeight <= height) {
      break;
    }
    layout.size *= 0.9f;
    BreakLines(font, wraps, width, layout);
  }
  return layout;
}

} // namespace sf
