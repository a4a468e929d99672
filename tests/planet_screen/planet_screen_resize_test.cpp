// The planet screen follows the window: resized or turned while it is open, it lays its parts
// out again for the new shape and keeps the building the player was looking at.
#include <gtest/gtest.h>

#include <string>

#include "planet_screen/planet_screen_layout.h"
#include "planet_screen_fixture.h"
#include "platform/input.h"

namespace {

using PlanetScreenResize = PlanetScreenFixture;

// The window size in pixels that each case starts from and is then changed to.
struct Shape {
  int width;
  int height;
};

// Only the shared input state changes here. Nothing is laid out again until the next frames run,
// so callers step frames before they look at the parts.
void Resize(const Shape shape) {
  sf::InputState &in = sf::Input::Mutable();
  in.screenWidth = shape.width;
  in.screenHeight = shape.height;
}

// A rectangle of the layout (canvas units from the top left, y down) in screen pixels, y up.
sf::Rect OnScreen(const sf::Rect &r) {
  const float unit = sf::Canvas::ScaleFactor();
  const float height = static_cast<float>(sf::Input::State().screenHeight);
  // The flip takes the rectangle's bottom edge, not its top, because a y-up rectangle starts at
  // the bottom. With a scale of 0.5 on a screen 1080 high, a part at y 100 and 200 tall gets y =
  // 1080 - 300 * 0.5 = 930.
  return {r.x * unit, height - (r.y + r.height) * unit, r.width * unit, r.height * unit};
}

// Counts direct children only, so nested objects of the same name do not matter. Finding a part by
// name would not reveal a second one beside it.
int CountNamed(const sf::SceneObject &parent, const std::string &name) {
  int count = 0;
  for (const sf::SceneObject *child : parent.Children()) {
    count += child->Name() == name ? 1 : 0;
  }
  return count;
}

TEST_F(PlanetScreenResize, PartsFollowTheNewShapeAndTheShownBuildingStays) {
  struct Case {
    const char *what;
    Shape from;
    Shape to;
  };
  const Case cases[] = {
      {"a phone turned upright", {2340, 1080}, {1080, 2340}},
      {"a phone turned sideways", {1080, 2340}, {2340, 1080}},
      {"a window made narrower", {1920, 1080}, {1440, 1080}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Resize(c.from);
    // The case's name goes into the planet's name, so the header check below cannot pass on the
    // home of an earlier case.
    Planet &home = AddHome(std::string("Home ") + c.what);
    Open(home);
    TapIcon(BuildingType::Mine);
    ASSERT_EQ(TextAt("/PlanetCanvas/Buildings/Window/Title"), "Mine");
    // Kept from before the resize, to show that the window has the same rows afterwards and not
    // just the same title.
    const std::vector<std::string> mineRows = Descriptions();

    Resize(c.to);
    backend.RunFrames(2);
    const sf::Vec2 canvas = PlanetScreenLayout::CanvasSize();
    const PlanetScreenLayout layout = PlanetScreenLayout::For(canvas.x, canvas.y);
    const std::pair<const char *, sf::Rect> parts[] = {{"PlanetView", layout.planet},
                                                       {"PlanetUI", layout.header},
                                                       {"Resources", layout.resources},
                                                       {"Buildings", layout.buildings}};
    const sf::SceneObject &root = *sf::Scene::Find("/PlanetCanvas");
    for (const auto &[name, rect] : parts) {
      SCOPED_TRACE(name);
      // Two would mean the old part still lies beside the new one, and none that it was never laid
      // out again.
      EXPECT_EQ(CountNamed(root, name), 1) << "the part laid out for the old shape is gone";
      const sf::Rect shown = root.Find(name)->Get<sf::RectTransform>()->WorldRect();
      const sf::Rect expected = OnScreen(rect);
      EXPECT_NEAR(shown.x, expected.x, 0.5f);
      EXPECT_NEAR(shown.y, expected.y, 0.5f);
      EXPECT_NEAR(shown.width, expected.width, 0.5f);
      EXPECT_NEAR(shown.height, expected.height, 0.5f);
    }
    // Taken from the part now under the root, since a pointer from before the resize may belong to
    // the part that was replaced.
    manager = root.Find("Buildings")->Get<BuildingsManager>();
    EXPECT_EQ(TextAt("/PlanetCanvas/Buildings/Window/Title"), "Mine");
    EXPECT_EQ(Descriptions(), mineRows);
    EXPECT_EQ(TextAt("/PlanetCanvas/PlanetUI/PlanetName"), home.Object().Name());

    // The new parts answer taps: the command center's window opens from its icon.
    TapIcon(BuildingType::CommandCenter);
    EXPECT_EQ(TextAt("/PlanetCanvas/Buildings/Window/Title"), "Command Center");
    // Leaves the planet screen and lets frames pass, so the next case opens it afresh at its own
    // starting shape.
    BuildingsManager::ToGalaxyScene();
    backend.RunFrames(2);
  }
}

TEST_F(PlanetScreenResize, AnUnchangedSizeKeepsTheSameParts) {
  Planet &home = AddHome();
  Open(home);
  // The address serves as the part's identity: a newly made part with the same name and place
  // would still differ.
  const sf::SceneObject *buildings = sf::Scene::Find("/PlanetCanvas/Buildings");
  backend.RunFrames(5);
  EXPECT_EQ(sf::Scene::Find("/PlanetCanvas/Buildings"), buildings);
}

} // namespace
