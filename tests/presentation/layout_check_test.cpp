// Every screen laid out at every window shape and interface size, with each window and dialog
// open in turn: nothing partly off the screen, nothing overlapping but a modal layer above, every
// touch target at least 7 mm and every text at least 2.5 mm on the 6-inch reference phone, no
// row cut by a resting list, and room for the bar of every list that scrolls.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "front_end/start_control.h"
#include "front_end/start_screen_layout.h"
#include "front_end/tutorial_controller.h"
#include "front_end/tutorial_screen_layout.h"
#include "galaxy/galaxy_manager.h"
#include "galaxy/messages.h"
#include "persistence/achievement_save_and_load.h"
#include "persistence/fixture_text.h"
#include "persistence/galaxy_load_info.h"
#include "persistence/temp_data_dir.h"
#include "planet_screen/planet_screen.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/screens.h"
#include "presentation/galaxy_screen.h"
#include "presentation/galaxy_ui_manager.h"
#include "presentation/volume_controller.h"
#include "support/layout_audit.h"
#include "support/layout_shapes.h"
#include "world/planet.h"
#include "world/warship.h"

namespace {

enum class Area { FrontEnd, Galaxy, PlanetScreen };

struct LayoutCase {
  Area area;
  LayoutShape shape;
  float size;
};

std::string CaseName(const testing::TestParamInfo<LayoutCase> &info) {
  static const char *areas[] = {"FrontEnd", "Galaxy", "PlanetScreen"};
  const int percent = static_cast<int>(info.param.size * 100.0f + 0.5f);
  return std::string(areas[static_cast<int>(info.param.area)]) + "_" + info.param.shape.name + "_Size" +
         std::to_string(percent);
}

std::vector<LayoutCase> AllCases() {
  std::vector<LayoutCase> cases;
  for (const Area area : {Area::FrontEnd, Area::Galaxy, Area::PlanetScreen}) {
    for (const LayoutShape &shape : LayoutShapes) {
      for (const float size : LayoutSizes) {
        cases.push_back({area, shape, size});
      }
    }
  }
  return cases;
}

class LayoutCheck : public testing::TestWithParam<LayoutCase> {
protected:
  void SetUp() override {
    sf::Log::SetEcho(false);
    Begin();
  }
  // A clean engine with the window and the interface size of the case.
  void Begin() {
    // The old backend goes first: closing, it gives the input state back to its defaults.
    backend.reset();
    sf::Engine::Reset();
    backend = std::make_unique<sf::HeadlessBackend>(GetParam().shape.width, GetParam().shape.height);
    sf::Preferences::Reload();
    sf::Preferences::SetFloat(VolumeController::UIScalePrefName, GetParam().size);
    sf::Screens::Register("Start", BuildStartScreen);
    sf::Screens::Register("Tutorial", BuildTutorialScreen);
    sf::Screens::Register("Galaxy", BuildGalaxyScreen);
    sf::Screens::Register("Planet", BuildPlanetScreen);
  }

  void Load(const std::string &screen) {
    sf::Screens::Load(screen);
    backend->RunFrames(3);
  }
  void Tap(const std::string &path) {
    const sf::SceneObject *control = sf::Scene::Find(path);
    ASSERT_NE(control, nullptr) << path;
    ASSERT_TRUE(control->ActiveInHierarchy()) << path;
    const sf::RectTransform &rect = *control->Get<sf::RectTransform>();
    sf::Vec2 centre = rect.WorldRect().Center();
    if (!rect.InScreenSpace()) {
      centre = sf::Camera::Main()->WorldToScreen(centre);
    }
    backend->Tap(centre);
    backend->RunFrames(2);
  }
  void TapWorld(const sf::Vec2 world) {
    backend->Tap(sf::Camera::Main()->WorldToScreen(world));
    backend->RunFrames(2);
  }
  // A narrow view may not reach the planet from where the galaxy opens; the player would pan to it.
  void TapPlanet(const std::string &name) {
    const sf::Vec2 at = GalaxyManager::Instance()->FindPlanet(name)->Object().Position().XY();
    if (!sf::Camera::Main()->WorldRect().Contains(at)) {
      CentreOn(name);
    }
    TapWorld(at);
  }

  // Measures what is on the screen now; a failure names the state and the worst offenders. The
  // state is first checked to show what it names.
  void Check(const std::string &state, const std::vector<std::string> &shown = {}) {
    ASSERT_EQ(sf::Input::State().screenWidth, GetParam().shape.width) << state;
    ASSERT_EQ(sf::Input::State().screenHeight, GetParam().shape.height) << state;
    for (const std::string &path : shown) {
      const sf::SceneObject *object = sf::Scene::Find(path);
      ASSERT_TRUE(object != nullptr && object->ActiveInHierarchy()) << state << ": " << path << " is not shown";
    }
    backend->Advance(1.0f);
    const LayoutAudit::Result result = LayoutAudit::Run(true, true);
    EXPECT_TRUE(result.Clean()) << state << ":\n" << result.Describe();
  }

  void CentreOn(const std::string &name) {
    sf::SceneObject &camera = sf::Camera::Main()->Object();
    const sf::Vec2 at = GalaxyManager::Instance()->FindPlanet(name)->Object().Position().XY();
    camera.SetPosition({at.x, at.y, camera.Position().z});
    backend->RunFrames(2);
  }
  static void ScrollShippingListToEnd() {
    sf::ScrollView &list = *sf::Scene::Find("/Canvas/ShippingWindow/List")->Get<sf::ScrollView>();
    list.ScrollBy(list.contentHeight, list.ViewHeight());
  }

  // Drags the menu's strip of galaxies right to left, again and again, farther than it reaches.
  void DragStripToItsEnd() {
    const auto &in = sf::Input::State();
    const float width = static_cast<float>(in.screenWidth);
    const float y = static_cast<float>(in.screenHeight) * 0.5f;
    for (int drag = 0; drag < 12; ++drag) {
      backend->Press({width * 0.9f, y});
      backend->RunFrames(1);
      for (int step = 1; step <= 8; ++step) {
        backend->MoveTo({width * (0.9f - 0.1f * static_cast<float>(step)), y});
        backend->RunFrames(1);
      }
      backend->Release();
      backend->RunFrames(30);
    }
  }

  // The message line wraps its text; the longest one must keep its size.
  static void ShowLongestMessage() {
    const auto longest = std::max_element(Messages::Map.begin(), Messages::Map.end(), [](const auto &a, const auto &b) {
      return a.second.size() < b.second.size();
    });
    GalaxyUIManager::Find()->DisplayMessage(longest->first, 10.0f);
  }

  // The menu picks its tip at random; the longest one must fit.
  static void ShowLongestTip() {
    const auto longest =
        std::max_element(StartControl::Tips.begin(), StartControl::Tips.end(),
                         [](const char *a, const char *b) { return std::string(a).size() < std::string(b).size(); });
    sf::Scene::Find("/Canvas/Tip")->Get<sf::Label>()->text = std::string("Tip: ") + *longest;
  }

  // A new galaxy screen, with nothing kept from the one before.
  void OpenGalaxy() {
    Begin();
    GalaxyLoadInfo::LoadFileString = FixtureText("commands_galaxy.json");
    GalaxyLoadInfo::LoadFileSource.clear();
    Load("Galaxy");
    ASSERT_NE(GalaxyManager::Instance(), nullptr);
  }
  void Settle(const std::string &name) {
    Planet &planet = *GalaxyManager::Instance()->FindPlanet(name);
    planet.Settle(Owner::Player);
    planet.Object().SetActive(true);
    GalaxyManager::Instance()->UpdatePlanetDrawing(planet);
  }
  // The planet window describes a planet it must leave in sight: no part of its disc lies under it.
  static void ExpectWindowBesidePlanet(const std::string &name, const std::string &frame) {
    const Planet &planet = *GalaxyManager::Instance()->FindPlanet(name);
    const sf::Vec2 at = planet.Object().Position().XY();
    const float radius = planet.Object().WorldScale().x * 0.5f;
    const sf::Rect disc{at.x - radius, at.y - radius, 2.0f * radius, 2.0f * radius};
    const sf::Rect window =
        sf::Scene::Find("/PopupCanvas/PopupWindow/" + frame)->Get<sf::RectTransform>()->WorldRect();
    const float w = std::min(disc.XMax(), window.XMax()) - std::max(disc.x, window.x);
    const float h = std::min(disc.YMax(), window.YMax()) - std::max(disc.y, window.y);
    EXPECT_FALSE(w > 0.0f && h > 0.0f) << name << "'s window covers " << w << " x " << h << " of its disc";
  }
  static void MakeRich(const std::string &name) {
    Planet &planet = *GalaxyManager::Instance()->FindPlanet(name);
    for (const BuildingType type : {BuildingType::Mine, BuildingType::Residence, BuildingType::MilitaryBase}) {
      planet.Buildings(type).SetIsBuilt(true);
    }
    for (int i = 0; i < ResourceTypeCount; ++i) {
      planet.Resources().Add(static_cast<ResourceType>(i), 900);
    }
  }
  TempDataDir dataDir;
  std::unique_ptr<sf::HeadlessBackend> backend;
};

TEST_P(LayoutCheck, EveryWindowFitsTheScreen) {
  switch (GetParam().area) {
  case Area::FrontEnd:
    AchievementSaveAndLoad::SaveCleared("Cradle");
    Load("Start");
    ShowLongestTip();
    Check("menu with a cleared galaxy");
    Tap("/Canvas/Indicators/InfoButton");
    Check("menu with the feature legend");
    Load("Start");
    ShowLongestTip();
    Tap("/Canvas/SettingsButton");
    Check("menu options");
    Load("Start");
    DragStripToItsEnd();
    Check("menu at the last galaxy");
    // Every page of every chapter, each with its own caption.
    for (int chapter = 0; chapter < TutorialController::ChapterCount; ++chapter) {
      GalaxyLoadInfo::TutorialIndex = chapter - 1;
      Load("Tutorial");
      const TutorialController &tutorial =
          *sf::Scene::Find(TutorialScreenNames::Controller)->Get<TutorialController>();
      ASSERT_EQ(tutorial.Chapter(), chapter);
      for (int page = 0; page < tutorial.PageCount(); ++page) {
        if (page > 0) {
          Tap("/Canvas/Tutorial/RightButton");
        }
        ASSERT_EQ(tutorial.Index(), page);
        Check("tutorial chapter " + std::to_string(chapter) + " page " + std::to_string(page));
      }
    }
    break;
  case Area::Galaxy:
    // Each state from a fresh galaxy, so that what one leaves behind (a selection, a proposed
    // move) cannot stand in for the next.
    OpenGalaxy();
    Check("map");
    TapPlanet("Kepler 452");
    Check("planet window", {"/PopupCanvas/PopupWindow/FrameL"});
    ExpectWindowBesidePlanet("Kepler 452", "FrameL");
    OpenGalaxy();
    TapPlanet("Nest");
    Check("alien planet window", {"/PopupCanvas/PopupWindow/FrameM"});
    ExpectWindowBesidePlanet("Nest", "FrameM");
    OpenGalaxy();
    GalaxyManager::Instance()->FindPlanet("Tau Ceti")->Object().SetActive(true);
    TapPlanet("Tau Ceti");
    Check("unowned planet window", {"/PopupCanvas/PopupWindow/FrameS"});
    OpenGalaxy();
    TapWorld(GalaxyManager::Instance()->FindWarship("Fighter_P_0")->Object().Position().XY());
    Check("warship selected", {"/Canvas/WarshipInfo"});
    TapWorld(GalaxyManager::Instance()->FindWarship("Fighter_P_0")->Object().Position().XY() + sf::Vec2{0.0f, -250.0f});
    Check("move proposed", {"/PopupCanvas/PopupButton_Move"});
    OpenGalaxy();
    Settle("Tau Ceti");
    TapPlanet("Kepler 452");
    Check("planet window with the shipping window", {"/PopupCanvas/PopupWindow/FrameL", "/Canvas/ShippingWindow"});
    ScrollShippingListToEnd();
    Check("shipping window scrolled to its last row", {"/Canvas/ShippingWindow"});
    OpenGalaxy();
    Settle("Tau Ceti");
    CentreOn("Kepler 452");
    TapPlanet("Kepler 452");
    Check("both windows for a planet in the middle of the view", {"/PopupCanvas/PopupWindow/FrameL", "/Canvas/ShippingWindow"});
    OpenGalaxy();
    ShowLongestMessage();
    Check("the longest message", {"/Canvas/Message"});
    OpenGalaxy();
    Tap("/Canvas/ObjectiveStars");
    Check("objective panel", {"/Canvas/ObjectiveStars/Progress"});
    Tap("/Canvas/ObjectiveStars");
    Tap("/Canvas/TopBar/Home");
    Check("exit question", {"/Canvas/Dialog"});
    Tap("/Canvas/Dialog/Cancel");
    Tap("/Canvas/TopBar/StartOver");
    Check("start-over question", {"/Canvas/Dialog"});
    Tap("/Canvas/Dialog/Cancel");
    Tap("/Canvas/TopBar/Settings");
    Check("options", {"/Canvas/OptionsPanel"});
    Tap("/Canvas/OptionsPanel/CloseButton");
    GalaxyUIManager::Find()->ShowVictory(true);
    Check("victory", {"/Canvas/Victory"});
    GalaxyUIManager::Find()->ShowVictory(false);
    Check("defeat", {"/Canvas/Victory"});
    break;
  case Area::PlanetScreen:
    OpenGalaxy();
    // Every list at its longest: five warship rows, and the providing row under the probe's.
    GalaxyManager::Instance()->SetPackage(4);
    Settle("Tau Ceti");
    MakeRich("Kepler 452");
    TapPlanet("Kepler 452");
    Tap("/PopupCanvas/PopupWindow/FrameL");
    backend->RunFrames(2);
    ASSERT_EQ(sf::Screens::Current(), "Planet");
    Check("planet screen");
    for (int i = 0; i < BuildingTypeCount; ++i) {
      Tap("/PlanetCanvas/Buildings/Icon" + std::to_string(i));
      Check("building window " + std::to_string(i));
    }
    break;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheck, testing::ValuesIn(AllCases()), CaseName);

} // namespace
