#pragma once
// Which parts of the galaxy the player has seen: a 400 x 400 grid laid over the galaxy's world
// rectangle, drawn on the minimap as a veil over the unexplored cells.
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/texture.h"
#include "platform/vec.h"

class Planet;

class ExploredTexture {
public:
  static constexpr sf::Vec2 Size{400.0f, 400.0f};
  // A full mask: the minimap and the main map each tint it to their own veil.
  static constexpr sf::Color NotExploredColor{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr sf::Color ExploredColor{0.0f, 0.0f, 0.0f, 0.0f};

  ExploredTexture();

  // Cell (x, y) starts explored when explored[y * 400 + x] is not 0; fewer than 2 entries mean
  // nothing is explored. galaxyRect is the world rectangle the grid covers.
  void Initialize(sf::Rect galaxyRect, std::span<const int16_t> explored = {});
  // 160000 entries, row by row from the bottom; 1 explored, 0 not.
  std::vector<int16_t> GetShortExploredTexture() const;

  void Explore(const Planet &planet);
  // Marks the cells strictly inside the disc explored; publishes the picture once if any changed.
  void Explore(sf::Vec2 position, float range);
  // Points outside the galaxy rectangle test its border cells.
  bool IsExplored(sf::Vec2 position) const;
  // Thousandths of the grid explored, rounded down.
  int ExploredPermille() const;

  // Any disc this wide covers the whole grid from any cell, so larger radii change nothing.
  static constexpr int64_t MaxCellRadius = 1024;

  // One pixel per cell, for the minimap's fog layer.
  const sf::TexturePtr &Texture() const { return texture; }
  const sf::Rect &MinimapCameraRect() const { return minimapCameraRect; }

private:
  static constexpr int Width = static_cast<int>(Size.x);
  static constexpr int Height = static_cast<int>(Size.y);
  static constexpr int WordsPerRow = (Width + 63) / 64;
  // Rows are summarised in bands, so a disc over seen ground is checked a band at a time.
  static constexpr int BandRows = 8;
  static constexpr int BandCount = (Height + BandRows - 1) / BandRows;

  bool HasArea() const;
  // Real-valued cell point of a world position, clamped to the grid.
  sf::Vec2 ToCellPoint(sf::Vec2 position) const;
  float ToCellLength(float length) const;
  bool IsCellExplored(int x, int y) const;
  // The columns first..last of a disc row whose widest offset from the centre is reach.
  static std::pair<int, int> RowSpan(int64_t centerColumn, int32_t reach);
  // The bits of one word of a row that fall within columns first..last.
  static uint64_t WordMask(int word, int first, int last);
  bool DiscHasUnexplored(int64_t ix, int64_t iy, int64_t firstRow, int64_t endRow) const;
  bool BandSpanExplored(int band, int first, int last) const;
  bool RowSpanHasUnexplored(int row, int first, int last) const;
  void UpdateBand(int band, int word);
  void MarkRowSpan(int row, int first, int last);
  void Reset();

  // The state itself, one bit per cell; the picture mirrors it.
  std::array<std::array<uint64_t, WordsPerRow>, Height> cells{};
  // Per band and word, the cells explored in every row of the band.
  std::array<std::array<uint64_t, WordsPerRow>, BandCount> bandExplored{};
  sf::TexturePtr texture;
  sf::Rect minimapCameraRect;
  // Per row offset |dy| of the last disc radius, the widest column offset inside the disc.
  std::array<int32_t, MaxCellRadius + 1> rowReach{};
  int64_t reachRadius = -1;
};
