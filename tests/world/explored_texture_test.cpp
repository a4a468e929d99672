// The explored map: cell conversion, the explored disc, point tests, the save encoding and the
// picture the minimap shows.
#include <gtest/gtest.h>
#include <cstdint>
#include <vector>

#include "platform/texture.h"
#include "presentation/drawing_helper.h"
#include "world/explored_texture.h"

namespace {

// A galaxy 8000 wide centred on the origin: one cell is 20 world units.
constexpr sf::Rect Galaxy8000{-4000.0f, -4000.0f, 8000.0f, 8000.0f};
constexpr float CellSize = 20.0f;

// World position of the lower-left corner of a cell, nudged inside it.
sf::Vec2 InCell(const int x, const int y) {
  return {Galaxy8000.x + (static_cast<float>(x) + 0.5f) * CellSize,
          Galaxy8000.y + (static_cast<float>(y) + 0.5f) * CellSize};
}

bool CellExplored(const ExploredTexture &map, const int x, const int y) {
  return map.GetShortExploredTexture()[static_cast<size_t>(y) * 400 + x] != 0;
}

ExploredTexture MakeMap() {
  ExploredTexture map;
  map.Initialize(Galaxy8000);
  return map;
}

TEST(ExploredTexture, PlanetSightOf400ExploresARadiusOf20CellsStrictlyInside) {
  ExploredTexture map = MakeMap();
  // The centre of cell (200, 200); observe radius 400 is 400 * 400 / 8000 = 20 cells.
  map.Explore(InCell(200, 200), 400.0f);

  struct Case {
    int dx;
    int dy;
    bool explored;
  };
  const Case cases[] = {
      {0, 0, true},    {19, 0, true},    {20, 0, false},  {-19, 0, true},  {-20, 0, false},
      {0, 19, true},   {0, 20, false},   {0, -19, true},  {0, -20, false}, {12, 15, true},
      {12, 16, false}, {-16, -12, false}, {14, 14, true}, {15, 15, false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(CellExplored(map, 200 + c.dx, 200 + c.dy), c.explored) << "offset " << c.dx << ", " << c.dy;
    EXPECT_EQ(map.IsExplored(InCell(200 + c.dx, 200 + c.dy)), c.explored) << "offset " << c.dx << ", " << c.dy;
  }
}

// Overlapping discs of many sizes, across word and border boundaries, against the plain rule:
// cell (j, i) is explored when (iy - i)^2 + (ix - j)^2 < ir^2 for some disc.
TEST(ExploredTexture, OverlappingDiscsMarkExactlyTheCellsOfTheRule) {
  struct Disc {
    int x;
    int y;
    float range;
  };
  const Disc discs[] = {
      {100, 300, 400.0f}, {63, 64, 230.0f}, {64, 63, 230.0f}, {127, 8, 90.0f},  {0, 399, 500.0f},
      {399, 0, 333.0f},   {200, 200, 61.0f}, {210, 196, 800.0f}, {320, 250, 20.0f}, {191, 7, 1650.0f},
  };
  ExploredTexture map = MakeMap();
  std::vector<int16_t> expected(160000, 0);
  for (const Disc &d : discs) {
    map.Explore(InCell(d.x, d.y), d.range);
    const int ir = static_cast<int>(d.range / CellSize);
    for (int i = 0; i < 400; ++i) {
      for (int j = 0; j < 400; ++j) {
        if ((d.y - i) * (d.y - i) + (d.x - j) * (d.x - j) < ir * ir) {
          expected[static_cast<size_t>(i) * 400 + j] = 1;
        }
      }
    }
    ASSERT_EQ(map.GetShortExploredTexture(), expected) << "after the disc at " << d.x << ", " << d.y;
  }
}

TEST(ExploredTexture, RangesBelowOneCellMarkNothing) {
  ExploredTexture map = MakeMap();
  map.Explore(InCell(50, 50), 19.9f);
  map.Explore(InCell(50, 50), 0.0f);
  map.Explore(InCell(50, 50), -100.0f);
  EXPECT_FALSE(map.IsExplored(InCell(50, 50)));
  // A radius of one cell marks the centre cell alone, the only one at a distance below 1.
  map.Explore(InCell(50, 50), CellSize);
  EXPECT_TRUE(map.IsExplored(InCell(50, 50)));
  EXPECT_FALSE(map.IsExplored(InCell(51, 50)));
}

TEST(ExploredTexture, DiscsAtTheBorderAreCutAndPointsOutsideTestTheBorderCells) {
  ExploredTexture map = MakeMap();
  // Far left of the galaxy: the centre clamps to column 0, row 10.
  map.Explore({Galaxy8000.x - 5000.0f, InCell(0, 10).y}, 100.0f);
  EXPECT_TRUE(CellExplored(map, 0, 10));
  EXPECT_TRUE(CellExplored(map, 4, 10));
  EXPECT_FALSE(CellExplored(map, 5, 10));
  EXPECT_TRUE(CellExplored(map, 0, 14));
  EXPECT_FALSE(CellExplored(map, 399, 10));

  struct Case {
    sf::Vec2 point;
    bool explored;
  };
  const Case cases[] = {
      {{Galaxy8000.x - 1.0f, InCell(0, 10).y}, true},
      {{Galaxy8000.x - 100000.0f, InCell(0, 12).y}, true},
      {{Galaxy8000.x - 1.0f, InCell(0, 30).y}, false},
      {{Galaxy8000.XMax() + 50.0f, InCell(0, 10).y}, false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(map.IsExplored(c.point), c.explored) << c.point.x << ", " << c.point.y;
  }

  // Beyond the top right corner: the last column and row.
  map.Explore({Galaxy8000.XMax() + 10.0f, Galaxy8000.YMax() + 10.0f}, 60.0f);
  EXPECT_TRUE(CellExplored(map, 399, 399));
  EXPECT_TRUE(map.IsExplored({Galaxy8000.XMax() + 999.0f, Galaxy8000.YMax() + 999.0f}));
}

TEST(ExploredTexture, ExploringNeverUnexploresAndHugeRangesCoverTheWholeGrid) {
  ExploredTexture map = MakeMap();
  map.Explore(InCell(10, 10), 400.0f);
  map.Explore(InCell(10, 10), 40.0f);
  EXPECT_TRUE(CellExplored(map, 29, 10));
  map.Explore(InCell(0, 0), 1e30f);
  for (const int16_t cell : map.GetShortExploredTexture()) {
    ASSERT_EQ(cell, 1);
  }
}

TEST(ExploredTexture, SaveEncodingRoundTrips) {
  ExploredTexture fresh = MakeMap();
  const std::vector<int16_t> zeros = fresh.GetShortExploredTexture();
  ASSERT_EQ(zeros.size(), 160000u);
  for (const int16_t cell : zeros) {
    ASSERT_EQ(cell, 0);
  }

  ExploredTexture map = MakeMap();
  map.Explore(InCell(30, 370), 300.0f);
  map.Explore(InCell(390, 5), 200.0f);
  const std::vector<int16_t> saved = map.GetShortExploredTexture();
  // Row by row from the bottom: cell (x, y) is entry y * 400 + x.
  EXPECT_EQ(saved[370 * 400 + 30], 1);
  EXPECT_EQ(saved[5 * 400 + 390], 1);
  EXPECT_EQ(saved[30 * 400 + 370], 0);

  ExploredTexture loaded;
  loaded.Initialize(Galaxy8000, saved);
  EXPECT_EQ(loaded.GetShortExploredTexture(), saved);
  EXPECT_TRUE(loaded.IsExplored(InCell(30, 370)));

  ExploredTexture fromZeros;
  fromZeros.Initialize(Galaxy8000, zeros);
  EXPECT_EQ(fromZeros.GetShortExploredTexture(), zeros);
}

TEST(ExploredTexture, ReadingTreatsAnyNonZeroAsExploredAndShortArraysSafely) {
  std::vector<int16_t> data(160000, 0);
  data[0] = 7;
  data[401] = -1;
  ExploredTexture map;
  map.Initialize(Galaxy8000, data);
  EXPECT_TRUE(CellExplored(map, 0, 0));
  EXPECT_TRUE(CellExplored(map, 1, 1));

  // Fewer than 2 entries: nothing explored, even a lone 1.
  const std::vector<int16_t> single{1};
  map.Initialize(Galaxy8000, single);
  EXPECT_FALSE(CellExplored(map, 0, 0));

  // A truncated array explores what it holds and leaves the rest unexplored.
  const std::vector<int16_t> firstRow(400, 1);
  map.Initialize(Galaxy8000, firstRow);
  EXPECT_TRUE(CellExplored(map, 399, 0));
  EXPECT_FALSE(CellExplored(map, 0, 1));
}

TEST(ExploredTexture, PictureVeilsUnexploredCellsAndShowsExploredOnesClear) {
  ExploredTexture map = MakeMap();
  map.Explore(InCell(200, 200), 400.0f);
  const sf::Texture &picture = *map.Texture();
  ASSERT_EQ(picture.Width(), 400);
  ASSERT_EQ(picture.Height(), 400);
  const sf::Color veil = picture.GetPixel(220, 200);
  EXPECT_NEAR(veil.r, ExploredTexture::NotExploredColor.r, 0.01f);
  EXPECT_NEAR(veil.a, ExploredTexture::NotExploredColor.a, 0.01f);
  EXPECT_EQ(picture.GetPixel(219, 200), ExploredTexture::ExploredColor);
  EXPECT_EQ(picture.GetPixel(200, 200), ExploredTexture::ExploredColor);

  // The picture is addressed like the grid: cell (x, y) is pixel (x, y), y up.
  ExploredTexture corner = MakeMap();
  corner.Explore(InCell(0, 399), 60.0f);
  EXPECT_EQ(corner.Texture()->GetPixel(0, 399), ExploredTexture::ExploredColor);
  EXPECT_NE(corner.Texture()->GetPixel(0, 0), ExploredTexture::ExploredColor);
}

TEST(ExploredTexture, PublishesThePictureAtMostOncePerCall) {
  ExploredTexture map = MakeMap();
  const uint64_t start = map.Texture()->Version();
  map.Explore(InCell(100, 100), 800.0f);
  EXPECT_EQ(map.Texture()->Version(), start + 1);
  // The same disc again changes no cell and needs no new upload.
  map.Explore(InCell(100, 100), 800.0f);
  EXPECT_EQ(map.Texture()->Version(), start + 1);
  // A bigger disc over it publishes once more.
  map.Explore(InCell(100, 100), 1200.0f);
  EXPECT_EQ(map.Texture()->Version(), start + 2);
  map.Initialize(Galaxy8000);
  EXPECT_EQ(map.Texture()->Version(), start + 3);
}

TEST(ExploredTexture, NothingIsExploredBeforeTheGalaxyRectangleIsKnown) {
  ExploredTexture map;
  map.Explore({0.0f, 0.0f}, 5000.0f);
  EXPECT_FALSE(map.IsExplored({0.0f, 0.0f}));
  map.Initialize(Galaxy8000);
  map.Explore({0.0f, 0.0f}, 400.0f);
  EXPECT_TRUE(map.IsExplored({0.0f, 0.0f}));
}

} // namespace
