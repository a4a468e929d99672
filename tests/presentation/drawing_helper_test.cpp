// Circles and lines on line components, and filled discs on writable textures.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "platform/drawing.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene.h"
#include "presentation/drawing_helper.h"

namespace {

// Each channel is 0 or 1, so pixels can be compared with it for exact equality.
constexpr sf::Color Paint{1, 0, 0, 1};

// Returns the coordinates as a set, so one comparison catches both missing and surplus pixels.
std::set<std::pair<int, int>> PaintedPixels(const sf::Texture &texture) {
  std::set<std::pair<int, int>> painted;
  for (int y = 0; y < texture.Height(); ++y) {
    for (int x = 0; x < texture.Width(); ++x) {
      if (texture.GetPixel(x, y) == Paint) {
        painted.insert({x, y});
      }
    }
  }
  return painted;
}

// Centre and radius are floored first, then a pixel is painted when dx * dx + dy * dy < r * r. For
// centre (5.9, 5.2) and radius 1.99 that means (5, 5) and 1, so only distance 0 qualifies. For
// centre (-1, 3) and radius 2, column 0 has dx = 1 and takes rows 2 to 4 (at most 2 < 4), while
// column 1 has dx = 2 and fails with 4.
TEST(DrawingHelperTexture, FilledCircleColoursPixelsStrictlyInsideTheFlooredRadius) {
  using Pixels = std::set<std::pair<int, int>>;
  struct Case {
    sf::Vec2 center;
    float radius;
    Pixels painted;
  };
  const Case cases[] = {
      {{5.5f, 5.5f}, 0.9f, {}},               // below one pixel: nothing
      {{5.5f, 5.5f}, 1.0f, {{5, 5}}},         // exactly one: the centre only
      {{5.9f, 5.2f}, 1.99f, {{5, 5}}},        // the radius is floored too
      {{5, 5}, 2.0f,                          // the 3 x 3 block: corners are at 2 < 4
       {{4, 4}, {5, 4}, {6, 4}, {4, 5}, {5, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}}},
      {{0, 0}, 2.0f, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, // clipped at the lower-left corner
      {{9, 9}, 2.0f, {{8, 8}, {9, 8}, {8, 9}, {9, 9}}}, // clipped at the upper-right corner
      {{-1, 3}, 2.0f, {{0, 2}, {0, 3}, {0, 4}}},        // centre outside the texture
      {{20, 20}, 3.0f, {}},                             // wholly outside
  };
  for (const auto &c : cases) {
    // A fresh texture for each case keeps earlier discs out of the comparison.
    sf::Texture texture(10, 10);
    const uint64_t version = texture.Version();
    DrawingHelper::DrawFilledCircleOnTexture(texture, c.center, c.radius, Paint);
    EXPECT_EQ(PaintedPixels(texture), c.painted) << "centre (" << c.center.x << ", " << c.center.y
                                                 << "), radius " << c.radius;
    // The version must rise even in the cases that paint nothing.
    EXPECT_GT(texture.Version(), version) << "the texture's changes are applied";
  }
}

TEST(DrawingHelperTexture, FilledCircleMatchesTheExploredDiscOfTwentyCells) {
  sf::Texture texture(400, 400);
  DrawingHelper::DrawFilledCircleOnTexture(texture, {200, 200}, 20.0f, Paint);
  // The comparison is strict: 19 * 19 = 361 is below 20 * 20 = 400 and is painted, while a
  // distance of exactly 20 is not. The disc thus reaches 19 pixels from its centre along each
  // axis.
  EXPECT_EQ(texture.GetPixel(219, 200), Paint);
  EXPECT_NE(texture.GetPixel(220, 200), Paint);
  EXPECT_EQ(texture.GetPixel(200, 181), Paint);
  EXPECT_NE(texture.GetPixel(200, 180), Paint);
}

TEST(DrawingHelperLines, DrawCircleRunsClockwiseFromTheTopInLocalSpace) {
  sf::HeadlessBackend backend;
  auto &planet = sf::Scene::CreateRoot("Planet");
  // An object away from the origin tells local points from world points: the top must come out as
  // (0, 3), not (500, 503).
  planet.SetPosition({500, 500, 0});
  // Set to the opposite of what DrawCircle needs, to prove that it switches an existing line to
  // local space.
  planet.Add<sf::Line>().worldSpace = true;
  const sf::Color color{0.25f, 0.23f, 0.9f, 1};

  DrawingHelper::DrawCircle(planet, 3.0f, color, 4.0f);
  const sf::Line &line = *planet.Get<sf::Line>();
  // Ninety points are 4 degrees apart, which puts point 45 at 180 degrees, the bottom. The loop
  // flag closes the gap between the last point and the first.
  ASSERT_EQ(line.points.size(), 90u);
  EXPECT_TRUE(line.loop);
  EXPECT_FALSE(line.worldSpace);
  EXPECT_EQ(line.startWidth, 4.0f);
  EXPECT_EQ(line.endWidth, 4.0f);
  EXPECT_EQ(line.startColor, color);
  EXPECT_EQ(line.endColor, color);
  EXPECT_NEAR(line.points[0].x, 0.0f, 1e-5f);
  EXPECT_NEAR(line.points[0].y, 3.0f, 1e-5f);
  EXPECT_GT(line.points[1].x, 0.0f) << "clockwise: the second point lies right of the top";
  EXPECT_NEAR(line.points[45].x, 0.0f, 1e-5f);
  EXPECT_NEAR(line.points[45].y, -3.0f, 1e-5f);
  for (const sf::Vec3 &p : line.points) {
    EXPECT_NEAR(std::hypot(p.x, p.y), 3.0f, 1e-5f);
    EXPECT_EQ(p.z, 0.0f);
  }

  // Redrawing replaces the points on the same line.
  DrawingHelper::DrawCircle(planet, 1.0f, color, 2.0f);
  // The line reference taken above stays valid because the second call reuses the component
  // instead of adding another.
  EXPECT_EQ(planet.Components().size(), 1u);
  EXPECT_EQ(line.points.size(), 90u);
  EXPECT_NEAR(line.points[0].y, 1.0f, 1e-5f);
}

TEST(DrawingHelperLines, DrawLineIsAnOpenTwoPointLine) {
  sf::HeadlessBackend backend;
  auto &guidance = sf::Scene::CreateRoot("Guidance");
  // The object starts without a line component, so the helper has to add one. Drawing a circle
  // first leaves a closed line of 90 points, and DrawLine must then clear the loop flag and
  // replace all the points.
  DrawingHelper::DrawCircle(guidance, 10.0f, DrawingHelper::GuidanceColor, 1.0f);
  DrawingHelper::DrawLine(guidance, {1, 2}, {30, -40}, DrawingHelper::GuidanceCargoColor,
                          DrawingHelper::GuidanceCargoWidth);
  const sf::Line *line = guidance.Get<sf::Line>();
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->loop);
  ASSERT_EQ(line->points.size(), 2u);
  EXPECT_EQ(line->points[0], sf::Vec3(1, 2, 0));
  EXPECT_EQ(line->points[1], sf::Vec3(30, -40, 0));
  EXPECT_EQ(line->startColor, DrawingHelper::GuidanceCargoColor);
  EXPECT_EQ(line->endWidth, DrawingHelper::GuidanceCargoWidth);
}

} // namespace
