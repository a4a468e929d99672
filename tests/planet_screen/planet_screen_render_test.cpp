// The planet screen drawn by the real GL backend at a phone's shape: a screenshot for people to
// look at, and checks that the planet, its buildings, the window and the bars are on screen.
#include <gtest/gtest.h>

#include <string>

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

  // A colony with a mine upgraded and a residence, shown on the planet screen.
  void ShowColony() {
    sf::SceneObject &root = sf::Scene::CreateRoot("Galaxy");
    GalaxyManager &galaxy = AddGalaxyController(root);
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
    Planet &planet = Planet::Create(*galaxy.planets, data);
    DrawFrames(1);
    galaxy.SetActivePlanet(&planet);
    root.SetActive(false);
    BuildPlanetScreen();
    DrawFrames(3);
  }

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

} // namespace
