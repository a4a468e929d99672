// Plane geometry and the random subset drawn from the shared random source.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <vector>

#include "platform/random.h"
#include "world/math_helper.h"

namespace {

// Exercises the plane geometry and the random helpers of MathHelper through direct calls, with no
// scene or backend. The geometry tests run tables of inputs against results worked out by hand and
// mostly compare within a small tolerance, because the functions return floats. The random tests
// seed the shared sf::Random before drawing, so a run repeats the same sequence, and they check
// properties such as length, range and distinctness instead of particular values.
struct SegmentCase {
  sf::Vec2 point;
  sf::Vec2 point1;
  sf::Vec2 point2;
  float distance;
};

TEST(MathHelper, PointToLineSegmentDistanceUsesTheNearestPointOfTheSegment) {
  // In the last case the foot of the perpendicular lies inside the diagonal: (4*8 + 6*8) / 128 =
  // 0.625 of the way, which is (5, 5), and from there to (4, 6) is the square root of 2.
  const SegmentCase cases[] = {
      {{5, 5}, {0, 0}, {10, 0}, 5.0f},   // above the middle
      {{-3, 4}, {0, 0}, {10, 0}, 5.0f},  // before the start: nearest is the start
      {{13, 4}, {0, 0}, {10, 0}, 5.0f},  // past the end: nearest is the end
      {{10, 3}, {0, 0}, {10, 0}, 3.0f},  // exactly above the end
      {{3, 4}, {0, 0}, {0, 0}, 5.0f},    // a segment without length is its point
      {{0, 0}, {2, -5}, {2, 5}, 2.0f},   // vertical segment, order of ends irrelevant
      {{0, 0}, {2, 5}, {2, -5}, 2.0f},
      {{4, 6}, {0, 0}, {8, 8}, std::sqrt(2.0f)},
  };
  for (const auto &c : cases) {
    EXPECT_NEAR(MathHelper::PointToLineSegmentDistance(c.point, c.point1, c.point2), c.distance, 1e-5f)
        << "point (" << c.point.x << ", " << c.point.y << ")";
  }
}

struct RayCase {
  sf::Rect rect;
  sf::Vec2 point;
  sf::Vec2 unit;
  sf::Vec2 expected;
};

TEST(MathHelper, RayAndRectIntersectionMeetsTheBorderFirstReached) {
  const sf::Rect box{0, 0, 100, 50};
  // For the unit (0.6, 0.8) the top is 25 away, reached after 25 / 0.8 = 31.25, while the right
  // side would take 50 / 0.6 = 83.3. The top wins, at x = 50 + 0.6 * 31.25 = 68.75.
  const RayCase cases[] = {
      {box, {50, 25}, {1, 0}, {100, 25}},
      {box, {50, 25}, {0.6f, 0.8f}, {68.75f, 50}},
      {box, {50, 25}, {-1, 0}, {0, 25}},
      {box, {50, 25}, {0, -1}, {50, 0}},
      {box, {50, 25}, {-0.6f, -0.8f}, {31.25f, 0}},
      {box, {90, 25}, {0.8f, 0.6f}, {100, 32.5f}},       // the side is reached before the top
      {{-200, 100, 400, 400}, {0, 300}, {0, 1}, {0, 500}}, // a rectangle away from the origin
      {box, {50, 25}, {0, 0}, {50, 25}},                  // no direction: stays at the start
  };
  for (const auto &c : cases) {
    const sf::Vec2 hit = MathHelper::RayAndRectIntersection(c.rect, c.point, c.unit);
    EXPECT_NEAR(hit.x, c.expected.x, 1e-4f) << "unit (" << c.unit.x << ", " << c.unit.y << ")";
    EXPECT_NEAR(hit.y, c.expected.y, 1e-4f) << "unit (" << c.unit.x << ", " << c.unit.y << ")";
  }
}

TEST(MathHelper, RotateDirectionVectorTurnsCounterClockwise) {
  const float quarter = MathHelper::TwoPi / 4.0f;
  const sf::Vec2 up = MathHelper::RotateDirectionVector({1, 0}, quarter);
  EXPECT_NEAR(up.x, 0.0f, 1e-6f);
  EXPECT_NEAR(up.y, 1.0f, 1e-6f);
  const sf::Vec2 left = MathHelper::RotateDirectionVector({0, 1}, quarter);
  EXPECT_NEAR(left.x, -1.0f, 1e-6f);
  EXPECT_NEAR(left.y, 0.0f, 1e-6f);
  // A negative angle turns clockwise, taking (x, y) to (y, -x), and the length of 5 is kept.
  const sf::Vec2 back = MathHelper::RotateDirectionVector({3, 4}, -quarter);
  EXPECT_NEAR(back.x, 4.0f, 1e-5f);
  EXPECT_NEAR(back.y, -3.0f, 1e-5f);
  // Compared exactly: the sine of 0 is 0 and the cosine is 1, so no rounding enters.
  EXPECT_EQ(MathHelper::RotateDirectionVector({0.3f, -0.7f}, 0.0f), sf::Vec2(0.3f, -0.7f));
}

TEST(MathHelper, RandomDirectionsAreUnitVectorsAllAround) {
  sf::Random::Seed(7);
  std::set<int> quadrants;
  for (int i = 0; i < 200; ++i) {
    const sf::Vec2 d = MathHelper::GetRandomDirectionVector();
    EXPECT_NEAR(d.Length(), 1.0f, 1e-5f);
    // Numbers the quadrants 0 to 3 by the signs of x and y, for example 3 when both are negative.
    quadrants.insert((d.x >= 0 ? 0 : 1) + (d.y >= 0 ? 0 : 2));
  }
  EXPECT_EQ(quadrants.size(), 4u);
}

TEST(MathHelper, RandomIndicesAreDistinctAndInRange) {
  struct Case {
    int size;
    int n;
    size_t count;
  };
  // The last two cases fix the limits: asking for 9 of 4 yields the 4 there are, and a negative n
  // yields none.
  const Case cases[] = {{5, 5, 5}, {10, 3, 3}, {5, 0, 0}, {1, 1, 1}, {0, 0, 0}, {4, 9, 4}, {3, -1, 0}};
  sf::Random::Seed(11);
  for (const auto &c : cases) {
    const std::vector<int> indices = MathHelper::GetRandomIndices(c.size, c.n);
    ASSERT_EQ(indices.size(), c.count) << "size " << c.size << ", n " << c.n;
    // A set drops duplicates, so an equal size proves the indices distinct.
    EXPECT_EQ(std::set<int>(indices.begin(), indices.end()).size(), c.count);
    for (const int index : indices) {
      EXPECT_GE(index, 0);
      EXPECT_LT(index, c.size);
    }
  }
}

TEST(MathHelper, RandomIndicesOfTheWholeListAreAShuffledPermutation) {
  std::vector<int> identity(5);
  std::iota(identity.begin(), identity.end(), 0);
  std::set<std::vector<int>> seen;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    sf::Random::Seed(seed);
    std::vector<int> indices = MathHelper::GetRandomIndices(5, 5);
    // Stored before the sort below, which would reduce each order to the same list.
    seen.insert(indices);
    std::sort(indices.begin(), indices.end());
    EXPECT_EQ(indices, identity);
  }
  // A real shuffle gives many different orders, not one fixed order.
  EXPECT_GT(seen.size(), 10u);
}

TEST(MathHelper, RandomIndicesFollowTheSharedSeed) {
  sf::Random::Seed(99);
  const std::vector<int> first = MathHelper::GetRandomIndices(20, 6);
  sf::Random::Seed(99);
  EXPECT_EQ(MathHelper::GetRandomIndices(20, 6), first);
}

} // namespace
