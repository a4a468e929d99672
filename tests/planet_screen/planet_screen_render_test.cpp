// The planet screen drawn by the real GL backend at a phone's shape: a screenshot for people to
// look at, and checks that the planet, its buildings, the window and the bars are on screen, and
// that a list longer than the window shows its scroll bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "galaxy/galaxy_manager.h"
#include "planet_screen/buildings_manager.h"
#include "planet_screen/planet_screen.h"
#include "platform/gl/gl_backend.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/audio_manager.h"
#include "presentation/galaxy_screen.h"
#include "support/gl_fixture.h"
#include "world/planet.h"

namespace {
constexpr int Width = 1280;
constexpr int Height = 720;

class PlanetScreenRender : public GLFixture {
protected:
  bool Open(const int width, const int height) { return OpenWindow(width, height, "Starfold planet screen"); }

  // A colony with a mine upgraded and a residence.
  static PlanetData Colony() {
    PlanetData data;
    data.name = "Aurelia";
    data.type = PlanetType::Habitable;
    data.owner = Owner::Player;
    data.spriteIndex = 3;
    data.inventory = {120, 80, 40, 30, 90};
    data.yields = data.defaultYields = {3, 2, 1, 0, 4};
    data.buildingsUnlocked.fill(true);
    data.buildingsUnlocked[ToIndex(BuildingType::WarpStation)] = false;
    for (const BuildingType type : {BuildingType::CommandCenter, BuildingType::Mine, BuildingType::Residence}) {
      data.buildings[ToIndex(type)] = true;
    }
    data.upgrades[ToIndex(BuildingType::Mine)] = true;
    return data;
  }

  // The planet on the planet screen, in a galaxy of the given package level where the player
  // owns the other planets too.
  void Show(const PlanetData &data, const std::vector<PlanetData> &others = {}, const int package = 0) {
    sf::SceneObject &root = sf::Scene::CreateRoot("Galaxy");
    GalaxyManager &galaxy = AddGalaxyController(root);
    galaxy.SetPackage(package);
    Planet &planet = Planet::Create(*galaxy.planets, data);
    for (const PlanetData &other : others) {
      Planet::Create(*galaxy.planets, other);
    }
    DrawFrames(1);
    galaxy.SetActivePlanet(&planet);
    root.SetActive(false);
    BuildPlanetScreen();
    DrawFrames(3);
  }
  void ShowColony() { Show(Colony()); }

  // Share of bright pixels inside a screen-space object's rectangle.
  double BrightShareOf(const std::string &path, const int level) const {
    const sf::SceneObject *object = sf::Scene::Find(path);
    if (object == nullptr) {
      return 0.0;
    }
    const sf::Rect r = object->Get<sf::RectTransform>()->WorldRect();
    const auto &in = sf::Input::State();
    const float w = static_cast<float>(in.screenWidth);
    const float h = static_cast<float>(in.screenHeight);
    return BrightShare(r.x / w, r.y / h, r.XMax() / w, r.YMax() / h, level);
  }

  // Share of pixels in a rectangle (fractions of the frame from the lower left) brighter than a level.
  double BrightShare(const float x0, const float y0, const float x1, const float y1, const int level) const {
    const int w = backend->FramebufferWidth();
    const int h = backend->FramebufferHeight();
    int bright = 0;
    int total = 0;
    for (int y = static_cast<int>(y0 * h); y < static_cast<int>(y1 * h); ++y) {
      for (int x = static_cast<int>(x0 * w); x < static_cast<int>(x1 * w); ++x) {
        bright += At(x, y).Brightness() > level ? 1 : 0;
        ++total;
      }
    }
    return total > 0 ? static_cast<double>(bright) / total : 0.0;
  }
};

TEST_F(PlanetScreenRender, ShowsThePlanetWithBuildingsTheWindowAndTheBars) {
  if (!Open(Width, Height)) {
    GTEST_SKIP() << "no display (run under xvfb-run)";
  }
  ShowColony();
  // Kept beside the test program for people to look at.
  EXPECT_TRUE(sf::GLBackend::WritePng("planet_screen.png", backend->FramebufferWidth(), backend->FramebufferHeight(),
                                      backend->LastFrame()));

  EXPECT_GT(BrightShare(0.15f, 0.25f, 0.35f, 0.65f, 150), 0.5) << "the planet fills the left half";
  EXPECT_GT(BrightShare(0.55f, 0.05f, 0.98f, 0.65f, 60), 0.05) << "the building window with its rows";
  EXPECT_GT(BrightShare(0.5f, 0.86f, 0.98f, 0.98f, 300), 0.01) << "the resource bar's figures";
  EXPECT_GT(BrightShare(0.02f, 0.82f, 0.45f, 0.98f, 300), 0.01) << "the back control, name and type";
}

struct PhoneShape {
  const char *name;
  int width;
  int height;
};
class PlanetScreenPhoneRender : public PlanetScreenRender, public testing::WithParamInterface<PhoneShape> {};

// A phone held sideways and one held upright: the planet, the header, the bar and the window
// each in their own part of the screen, the window open on the mine with its yields.
TEST_P(PlanetScreenPhoneRender, ShowsEveryPart) {
  const PhoneShape shape = GetParam();
  if (!Open(shape.width, shape.height)) {
    GTEST_SKIP() << "no display (run under xvfb-run)";
  }
  ShowColony();
  sf::Scene::Find("/PlanetCanvas/Buildings")->Get<BuildingsManager>()->SelectActiveBuilding(BuildingType::Mine);
  DrawFrames(2);
  EXPECT_TRUE(sf::GLBackend::WritePng(std::string("planet_screen_") + shape.name + ".png", backend->FramebufferWidth(),
                                      backend->FramebufferHeight(), backend->LastFrame()));
  EXPECT_GT(BrightShareOf("/PlanetCanvas/PlanetView", 150), 0.35) << "the planet";
  EXPECT_GT(BrightShareOf("/PlanetCanvas/Buildings/Window", 60), 0.05) << "the building window with its rows";
  EXPECT_GT(BrightShareOf("/PlanetCanvas/Resources", 300), 0.01) << "the resource bar's figures";
  EXPECT_GT(BrightShareOf("/PlanetCanvas/PlanetUI", 300), 0.01) << "the back control, name and type";
}

INSTANTIATE_TEST_SUITE_P(Phones, PlanetScreenPhoneRender,
                         testing::Values(PhoneShape{"19_5x9", 1560, 720}, PhoneShape{"portrait", 720, 1560}),
                         [](const testing::TestParamInfo<PhoneShape> &info) { return std::string(info.param.name); });

// The building list at phone and tablet shapes: a list longer than its window shows a scroll bar
// in the gutter beside it, and one that shows every row shows none.
struct ListCase {
  const char *name;
  int width;
  int height;
  BuildingType shown;
  bool scrolls;
};
class PlanetListRender : public PlanetScreenRender, public testing::WithParamInterface<ListCase> {
protected:
  // Every building up on a rich terraformable planet with a second one, so every list is at
  // its longest: the providing row under the probe's, five warship rows.
  void ShowRichColony(const BuildingType shown) {
    PlanetData data = Colony();
    data.type = PlanetType::Terraformable;
    data.inventory = {900, 900, 900, 900, 900};
    data.buildingsUnlocked.fill(true);
    data.buildings[ToIndex(BuildingType::MilitaryBase)] = true;
    data.upgrades = {};
    PlanetData other = data;
    other.name = "Brisa";
    Show(data, {other}, 4);
    sf::Scene::Find("/PlanetCanvas/Buildings")->Get<BuildingsManager>()->SelectActiveBuilding(shown);
    DrawFrames(2);
  }

  // Share of the gutter right of the list that the bar's bright thumb fills.
  double ThumbShare() const {
    const sf::SceneObject *list = sf::Scene::Find("/PlanetCanvas/Buildings/Window/List");
    const sf::Rect r = list->Get<sf::RectTransform>()->WorldRect();
    const float unit = sf::Canvas::ScaleFactor();
    const int x0 = static_cast<int>(r.XMax() + (sf::ScrollView::BarGap + 3.0f) * unit);
    const int x1 = static_cast<int>(r.XMax() + (sf::ScrollView::BarGap + sf::ScrollView::BarWidth - 3.0f) * unit);
    int thumb = 0;
    int total = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.YMax()); ++y) {
      for (int x = x0; x <= x1; ++x) {
        const Pixel p = At(x, y);
        thumb += p.b > 200 && p.Brightness() > 480 ? 1 : 0;
        ++total;
      }
    }
    return total > 0 ? static_cast<double>(thumb) / total : 0.0;
  }
};

TEST_P(PlanetListRender, ALongListShowsItsBar) {
  const ListCase c = GetParam();
  if (!Open(c.width, c.height)) {
    GTEST_SKIP() << "no display (run under xvfb-run)";
  }
  ShowRichColony(c.shown);
  EXPECT_TRUE(sf::GLBackend::WritePng(std::string("planet_list_") + c.name + ".png", backend->FramebufferWidth(),
                                      backend->FramebufferHeight(), backend->LastFrame()));
  if (c.scrolls) {
    // The thumb at the top of the track, as long as the share of the rows that shows.
    EXPECT_GT(ThumbShare(), 0.1) << "the bar beside a list longer than its window";
    EXPECT_LT(ThumbShare(), 0.9);
  } else {
    EXPECT_LT(ThumbShare(), 0.01) << "no bar beside a list that shows every row";
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlanetListRender,
                         testing::Values(ListCase{"base_844x390", 844, 390, BuildingType::MilitaryBase, true},
                                         ListCase{"base_390x844", 390, 844, BuildingType::MilitaryBase, true},
                                         ListCase{"centre_1024x768", 1024, 768, BuildingType::CommandCenter, true},
                                         ListCase{"residence_2520x1080", 2520, 1080, BuildingType::Residence, false},
                                         ListCase{"centre_390x844", 390, 844, BuildingType::CommandCenter, false}),
                         [](const testing::TestParamInfo<ListCase> &info) { return std::string(info.param.name); });

} // namespace
