// The building list drawn by the real GL backend at phone and tablet shapes: a list longer than
// its window shows a scroll bar beside it, and one that fits shows none.
#include <gtest/gtest.h>

#include <string>

#include "galaxy/galaxy_manager.h"
#include "planet_screen/buildings_manager.h"
#include "planet_screen/planet_screen.h"
#include "platform/gl/gl_backend.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "presentation/galaxy_screen.h"
#include "support/gl_fixture.h"
#include "world/planet.h"

namespace {

struct ListCase {
  const char *name;
  int width;
  int height;
  BuildingType shown;
  bool scrolls;
};

class PlanetListRender : public GLFixture, public testing::WithParamInterface<ListCase> {
protected:
  // A rich colony with every building up and a second planet, so every list is at its longest.
  void ShowColony(const BuildingType shown) {
    sf::SceneObject &root = sf::Scene::CreateRoot("Galaxy");
    GalaxyManager &galaxy = AddGalaxyController(root);
    galaxy.SetPackage(4);
    PlanetData data;
    data.name = "Aurelia";
    data.type = PlanetType::Terraformable;
    data.owner = Owner::Player;
    data.spriteIndex = 3;
    data.inventory = {900, 900, 900, 900, 900};
    data.yields = data.defaultYields = {3, 2, 1, 1, 4};
    data.buildingsUnlocked.fill(true);
    for (const BuildingType type : {BuildingType::CommandCenter, BuildingType::Mine, BuildingType::Residence,
                                    BuildingType::MilitaryBase}) {
      data.buildings[ToIndex(type)] = true;
    }
    Planet &planet = Planet::Create(*galaxy.planets, data);
    PlanetData other = data;
    other.name = "Brisa";
    Planet::Create(*galaxy.planets, other);
    DrawFrames(1);
    galaxy.SetActivePlanet(&planet);
    root.SetActive(false);
    BuildPlanetScreen();
    DrawFrames(2);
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
  if (!OpenWindow(c.width, c.height, "Starfold building list")) {
    GTEST_SKIP() << "no display (run under xvfb-run)";
  }
  ShowColony(c.shown);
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
