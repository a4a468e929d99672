/*
 * Keeps the explored cells as bits in 64-bit words and mirrors each newly set bit as a texture
 * pixel. A disc becomes one column span per row through the reach table, and the spans are then
 * tested and marked a word at a time. The test runs first and skips bands that are already full,
 * so a disc over seen ground leaves both bits and picture alone. Code that changes cells must also
 * bring bandExplored up to date. Until Initialize supplies a rectangle with area, exploring does
 * nothing and every point reads as unexplored.
 */
#include "world/explored_texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

#include "world/planet.h"

namespace {

// reach[|dy|] = the largest d with d * d + dy * dy < radius * radius, or -1 when there is none.
// The reach only shrinks as |dy| grows, so one walk down from radius - 1 finds every row's.
void FillRowReach(const int64_t radius, std::array<int32_t, ExploredTexture::MaxCellRadius + 1> &reach) {
  // The comparison is strict, so radius 5 gives the reaches 4, 4, 4, 3, 2, -1 for dy 0 to 5: at dy
  // 3, 16 + 9 is not below 25 and d drops to 3. Entries past the radius keep older values, which
  // is harmless because callers ask only for rows within it.
  const int64_t limit = radius * radius;
  int64_t d = radius - 1;
  for (int64_t dy = 0; dy <= radius; ++dy) {
    while (d >= 0 && d * d + dy * dy >= limit) {
      --d;
    }
    reach[dy] = static_cast<int32_t>(d);
  }
}

} // namespace

ExploredTexture::ExploredTexture()
    : texture(std::make_shared<sf::Texture>(Width, Height, NotExploredColor)) {}

void ExploredTexture::Initialize(const sf::Rect galaxyRect, const std::span<const int16_t> explored) {
  Reset();
  if (explored.size() >= 2) {
    // A short array leaves the cells it does not reach unexplored.
    const size_t count = std::min(explored.size(), static_cast<size_t>(Width) * Height);
    for (size_t index = 0; index < count; ++index) {
      if (explored[index] != 0) {
        const int x = static_cast<int>(index % Width);
        const int y = static_cast<int>(index / Width);
        // Index 500 is column 100 of row 1, which is bit 36 of word 1.
        cells[y][x / 64] |= uint64_t{1} << (x % 64);
        texture->SetPixel(x, y, ExploredColor);
      }
    }
    // The loop above sets bits directly, so the band summaries are built once here, after the last
    // bit is in.
    for (int band = 0; band < BandCount; ++band) {
      for (int word = 0; word < WordsPerRow; ++word) {
        UpdateBand(band, word);
      }
    }
  }
  // Applied even when nothing was loaded, because Reset has already repainted the pixels.
  texture->Apply();
  minimapCameraRect = galaxyRect;
}

std::vector<int16_t> ExploredTexture::GetShortExploredTexture() const {
  std::vector<int16_t> encoded(static_cast<size_t>(Width) * Height, 0);
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      if (IsCellExplored(x, y)) {
        encoded[static_cast<size_t>(y) * Width + x] = 1;
      }
    }
  }
  return encoded;
}

int ExploredTexture::ExploredPermille() const {
  int64_t explored = 0;
  for (const auto &row : cells) {
    for (const uint64_t word : row) {
      explored += std::popcount(word);
    }
  }
  // Multiplying before the integer division keeps the fraction: 160 explored cells give 1, while
  // 159 still give 0.
  return static_cast<int>(explored * 1000 / (static_cast<int64_t>(Width) * Height));
}

void ExploredTexture::Explore(const Planet &planet) {
  Explore(planet.Object().Position().XY(), planet.GlobalObserveRadius());
}

void ExploredTexture::Explore(const sf::Vec2 position, const float range) {
  if (!HasArea() || !std::isfinite(position.x) || !std::isfinite(position.y)) {
    return;
  }
  const float cellRange = ToCellLength(range);
  // Written as a negation so that a NaN range is turned away too. A range of exactly one cell
  // passes and marks just the centre cell.
  if (!(cellRange >= 1.0f)) {
    return;
  }
  // A position outside the rectangle is clamped, so its disc is centred on the nearest border
  // cell.
  const sf::Vec2 center = ToCellPoint(position);
  const int64_t ix = static_cast<int64_t>(std::floor(center.x));
  const int64_t iy = static_cast<int64_t>(std::floor(center.y));
  // The limit is applied before the cast, so an infinite range becomes 1024 instead of overflowing
  // the integer. It also keeps every row offset within rowReach.
  const auto ir = static_cast<int64_t>(std::floor(std::min(cellRange, static_cast<float>(MaxCellRadius))));
  const int64_t firstRow = std::max<int64_t>(iy - ir, 0);
  const int64_t endRow = std::min<int64_t>(iy + ir + 1, Height);
  if (ir != reachRadius) {
    // Movers explore with the same few sight ranges again and again.
    FillRowReach(ir, rowReach);
    reachRadius = ir;
  }
  // Ground already seen is the common case: look for a new cell before writing anything.
  if (!DiscHasUnexplored(ix, iy, firstRow, endRow)) {
    return;
  }
  for (int64_t row = firstRow; row < endRow; ++row) {
    const auto [first, last] = RowSpan(ix, rowReach[std::abs(iy - row)]);
    if (first <= last) {
      MarkRowSpan(static_cast<int>(row), first, last);
    }
  }
  texture->Apply();
}

bool ExploredTexture::IsExplored(const sf::Vec2 position) const {
  if (!HasArea() || !std::isfinite(position.x) || !std::isfinite(position.y)) {
    return false;
  }
  const sf::Vec2 cell = ToCellPoint(position);
  return IsCellExplored(static_cast<int>(std::floor(cell.x)), static_cast<int>(std::floor(cell.y)));
}

bool ExploredTexture::HasArea() const {
  // ToCellPoint and ToCellLength divide by these sizes, so callers check this first.
  return minimapCameraRect.width > 0.0f && minimapCameraRect.height > 0.0f;
}

sf::Vec2 ExploredTexture::ToCellPoint(const sf::Vec2 position) const {
  const float cx = (position.x - minimapCameraRect.x) * static_cast<float>(Width) / minimapCameraRect.width;
  const float cy = (position.y - minimapCameraRect.y) * static_cast<float>(Height) / minimapCameraRect.height;
  // The upper limit is the last index, not the size, so flooring the result gives a valid cell
  // even on the far border.
  return {std::clamp(cx, 0.0f, static_cast<float>(Width - 1)), std::clamp(cy, 0.0f, static_cast<float>(Height - 1))};
}

float ExploredTexture::ToCellLength(const float length) const {
  // The width serves both axes, as the grid is drawn square.
  return length * static_cast<float>(Width) / minimapCameraRect.width;
}

bool ExploredTexture::IsCellExplored(const int x, const int y) const {
  return (cells[y][x / 64] >> (x % 64) & 1u) != 0;
}

std::pair<int, int> ExploredTexture::RowSpan(const int64_t centerColumn, const int32_t reach) {
  // A negative reach leaves first > last: the row has no cell inside the disc.
  const int64_t first = std::max<int64_t>(centerColumn - reach, 0);
  // Centre 2 with reach 4 gives columns 0..6, cut off at the left border.
  const int64_t last = std::min<int64_t>(centerColumn + reach, Width - 1);
  return {static_cast<int>(first), reach < 0 ? -1 : static_cast<int>(last)};
}

uint64_t ExploredTexture::WordMask(const int word, const int first, const int last) {
  // For columns 60..70, word 0 yields bits 60..63 and word 1 yields bits 0..6. The word must lie
  // between first / 64 and last / 64; outside that range a shift count could be negative or exceed
  // 63.
  const int lo = std::max(first - word * 64, 0);
  const int hi = std::min(last - word * 64, 63);
  return (~uint64_t{0} >> (63 - hi)) & (~uint64_t{0} << lo);
}

bool ExploredTexture::DiscHasUnexplored(const int64_t ix, const int64_t iy, const int64_t firstRow,
                                        const int64_t endRow) const {
  for (int64_t band = firstRow / BandRows; band <= (endRow - 1) / BandRows; ++band) {
    const int64_t bandFirst = std::max(band * BandRows, firstRow);
    const int64_t bandLast = std::min(band * BandRows + BandRows - 1, endRow - 1);
    // The row nearest the centre is the widest; its span covers every row of the band.
    const int64_t widest = std::clamp(iy, bandFirst, bandLast);
    const auto [first, last] = RowSpan(ix, rowReach[std::abs(iy - widest)]);
    // If even the widest row is empty or fully explored in the summary, no row of the band can
    // hold a new cell.
    if (first > last || BandSpanExplored(static_cast<int>(band), first, last)) {
      continue;
    }
    // A gap in the summary proves nothing yet: it may lie in a narrower row outside the disc, so
    // each row is checked with its own span.
    for (int64_t row = bandFirst; row <= bandLast; ++row) {
      const auto [rowFirst, rowLast] = RowSpan(ix, rowReach[std::abs(iy - row)]);
      if (rowFirst <= rowLast && RowSpanHasUnexplored(static_cast<int>(row), rowFirst, rowLast)) {
        return true;
      }
    }
  }
  return false;
}

bool ExploredTexture::BandSpanExplored(const int band, const int first, const int last) const {
  for (int word = first / 64; word <= last / 64; ++word) {
    if ((WordMask(word, first, last) & ~bandExplored[band][word]) != 0) {
      return false;
    }
  }
  return true;
}

bool ExploredTexture::RowSpanHasUnexplored(const int row, const int first, const int last) const {
  const auto &words = cells[row];
  for (int word = first / 64; word <= last / 64; ++word) {
    if ((WordMask(word, first, last) & ~words[word]) != 0) {
      return true;
    }
  }
  return false;
}

void ExploredTexture::MarkRowSpan(const int row, const int first, const int last) {
  auto &words = cells[row];
  for (int word = first / 64; word <= last / 64; ++word) {
    uint64_t fresh = WordMask(word, first, last) & ~words[word];
    if (fresh == 0) {
      continue;
    }
    words[word] |= fresh;
    // The summary is computed from cells, so it has to follow the store above.
    UpdateBand(row / BandRows, word);
    while (fresh != 0) {
      texture->SetPixel(word * 64 + std::countr_zero(fresh), row, ExploredColor);
      // Clears the lowest set bit, so bits 2 and 3 paint columns 2 and 3 of the word and then the
      // loop ends.
      fresh &= fresh - 1;
    }
  }
}

void ExploredTexture::UpdateBand(const int band, const int word) {
  // Starts with all bits set because each row can only take bits away.
  uint64_t common = ~uint64_t{0};
  for (int row = band * BandRows; row < std::min((band + 1) * BandRows, Height); ++row) {
    common &= cells[row][word];
  }
  bandExplored[band][word] = common;
}

void ExploredTexture::Reset() {
  // The summary must be cleared along with the cells: a bit left set here would make the disc test
  // skip unexplored ground. The caller applies the picture.
  for (auto &band : bandExplored) {
    band.fill(0);
  }
  for (auto &row : cells) {
    row.fill(0);
  }
  texture->Fill(NotExploredColor);
}
