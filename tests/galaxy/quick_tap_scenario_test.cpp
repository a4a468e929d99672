// A press and its release in one frame, as a quick finger on a busy phone gives, act as a slower
// tap does on every control of the galaxy and planet screens that opens a window or a panel, or
// leaves for the other screen.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "galaxy/screen_fixture.h"

namespace {

enum class TapSpeed { Slow, Quick };
// What is in place before the tap.
enum class Before { None, SecondPlanet, PlanetWindow, PlanetScreen };
// What the tap lands on: a planet or a warship by name, or a control by path.
enum class On { Planet, Ship, Control };

struct QuickTapCase {
  const char *name;
  Before before;
  On on;
  const char *target;
  std::function<void()> check;
};

bool Shown(const std::string &path) {
  const sf::SceneObject *object = sf::Scene::Find(path);
  return object != nullptr && object->ActiveInHierarchy();
}

const QuickTapCase Cases[] = {
    {"WarshipPanel", Before::None, On::Ship, "Fighter_P_0",
     [] {
       EXPECT_NE(GalaxyManager::Instance()->ActiveWarship(), nullptr);
       EXPECT_TRUE(Shown("/Canvas/WarshipInfo"));
     }},
    {"PlanetWindow", Before::None, On::Planet, "Kepler 452",
     [] {
       EXPECT_TRUE(Shown("/PopupCanvas/PopupWindow"));
       EXPECT_TRUE(Shown("/Canvas/WarshipInfo"));
     }},
    {"ShippingWindow", Before::SecondPlanet, On::Planet, "Kepler 452",
     [] { EXPECT_TRUE(Shown("/Canvas/ShippingWindow")); }},
    {"ObjectivePanel", Before::None, On::Control, "/Canvas/ObjectiveStars",
     [] { EXPECT_TRUE(Shown("/Canvas/ObjectiveStars/Progress")); }},
    {"ExitDialog", Before::None, On::Control, "/Canvas/TopBar/Home", [] { EXPECT_TRUE(Shown("/Canvas/Dialog")); }},
    {"PlanetScreen", Before::PlanetWindow, On::Control, "/PopupCanvas/PopupWindow/FrameL",
     [] { EXPECT_EQ(sf::Screens::Current(), "Planet"); }},
    {"BuildingWindow", Before::PlanetScreen, On::Control, "/PlanetCanvas/Buildings/Icon1",
     [] {
       const sf::Label *title = sf::Scene::Find("/PlanetCanvas/Buildings/Window/Title")->Get<sf::Label>();
       EXPECT_EQ(title->text, "Mine");
     }},
    {"BackToTheGalaxy", Before::PlanetScreen, On::Control, "/PlanetCanvas/PlanetUI/Back",
     [] {
       EXPECT_EQ(sf::Screens::Current(), "Galaxy");
       // The galaxy's Home button sits where Back was; the tap that left is not its too.
       EXPECT_FALSE(Shown("/Canvas/Dialog"));
     }},
};

void PrintTo(const QuickTapCase &tapCase, std::ostream *out) { *out << tapCase.name; }

class QuickTapScenario : public GalaxyScreenFixture,
                         public testing::WithParamInterface<std::tuple<QuickTapCase, TapSpeed>> {
protected:
  void Prepare(const Before setup) {
    if (setup == Before::SecondPlanet) {
      Settle(Second);
    } else if (setup == Before::PlanetWindow) {
      TapPlanet(Home);
    } else if (setup == Before::PlanetScreen) {
      OpenPlanetScreen(Home);
    }
  }
  static sf::Vec2 PointOf(const On on, const std::string &target) {
    if (on == On::Planet) {
      return ScreenOf(At(PlanetNamed(target).Object()));
    }
    if (on == On::Ship) {
      return ScreenOf(At(ShipNamed(target).Object()));
    }
    return CentreOf(*sf::Scene::Find(target));
  }
};

TEST_P(QuickTapScenario, ActsAsASlowTap) {
  const auto &[tapCase, speed] = GetParam();
  Prepare(tapCase.before);
  const sf::Vec2 point = PointOf(tapCase.on, tapCase.target);
  if (speed == TapSpeed::Quick) {
    backend.QuickTap(point);
  } else {
    backend.Tap(point);
  }
  backend.RunFrames(2);
  tapCase.check();
}

INSTANTIATE_TEST_SUITE_P(Screens, QuickTapScenario,
                         testing::Combine(testing::ValuesIn(Cases), testing::Values(TapSpeed::Slow, TapSpeed::Quick)),
                         [](const auto &info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == TapSpeed::Quick ? "Quick" : "Slow");
                         });

} // namespace
