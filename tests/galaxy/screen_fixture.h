#pragma once
// The galaxy screen as the game builds it, loaded from a fixture document and played only with
// taps and time: world points are tapped where the main camera shows them, controls where their
// rectangles lie, and the planet screen is the real one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "galaxy/galaxy_manager.h"
#include "persistence/fixture_text.h"
#include "persistence/galaxy_load_info.h"
#include "persistence/temp_data_dir.h"
#include "planet_screen/planet_screen.h"
#include "platform/camera.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/screens.h"
#include "platform/ui.h"
#include "presentation/galaxy_screen.h"
#include "presentation/galaxy_ui_manager.h"
#include "support/audio_recorder.h"
#include "world/planet.h"
#include "world/warship.h"

class GalaxyScreenFixture : public ::testing::Test {
protected:
  static constexpr const char *Home = "Kepler 452";
  static constexpr const char *Second = "Tau Ceti";
  static constexpr const char *AlienPlanet = "Nest";
  static constexpr const char *PlayerShip = "Fighter_P_0";
  static constexpr const char *AlienShip = "Fighter_A_1";
  static constexpr const char *PlanetItems = "/PlanetCanvas/Buildings/Window/List/Content";

  void SetUp() override {
    sf::Log::SetEcho(false);
    sf::Screens::Register("Galaxy", BuildGalaxyScreen);
    sf::Screens::Register("Planet", BuildPlanetScreen);
    sf::Screens::Register("Start", [] {});
    Open(Document());
  }

  // The galaxy the screen opens with.
  virtual std::string Document() const { return FixtureText("commands_galaxy.json"); }

  void Open(const std::string &document) {
    GalaxyLoadInfo::LoadFileString = document;
    GalaxyLoadInfo::LoadFileSource.clear();
    sf::Screens::Load("Galaxy");
    backend.RunFrames(2);
    ASSERT_NE(Galaxy(), nullptr);
    audio.Mark();
  }

  static GalaxyManager *Galaxy() { return GalaxyManager::Instance(); }
  static GalaxyUIManager *Hud() { return GalaxyUIManager::Find(); }
  static Planet &PlanetNamed(const std::string &name) { return *Galaxy()->FindPlanet(name); }
  static Warship &ShipNamed(const std::string &name) { return *Galaxy()->FindWarship(name); }
  static sf::Vec2 At(const sf::SceneObject &object) { return object.Position().XY(); }
  static std::string Message() { return Hud()->MessageText(); }

  // A second player planet, which the shipping window needs.
  static void Settle(const std::string &name) {
    Planet &planet = PlanetNamed(name);
    planet.Settle(Owner::Player);
    planet.Object().SetActive(true);
    Galaxy()->UpdatePlanetDrawing(planet);
  }

  static sf::Vec2 ScreenOf(const sf::Vec2 world) { return sf::Camera::Main()->WorldToScreen(world); }

  void TapWorld(const sf::Vec2 world) {
    backend.Tap(ScreenOf(world));
    backend.RunFrames(1);
  }
  void TapPlanet(const std::string &name) { TapWorld(At(PlanetNamed(name).Object())); }
  void TapShip(const std::string &name) { TapWorld(At(ShipNamed(name).Object())); }

  // The middle of a control, in screen pixels whatever its canvas.
  static sf::Vec2 CentreOf(const sf::SceneObject &control) {
    const sf::Rect rect = control.Get<sf::RectTransform>()->WorldRect();
    const sf::Vec2 middle{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    return control.Get<sf::RectTransform>()->InScreenSpace() ? middle : ScreenOf(middle);
  }
  void TapControl(const std::string &path) {
    const sf::SceneObject *control = sf::Scene::Find(path);
    ASSERT_NE(control, nullptr) << path;
    ASSERT_TRUE(control->ActiveInHierarchy()) << path;
    backend.Tap(CentreOf(*control));
    backend.RunFrames(1);
  }

  // Popup buttons on the map, by their word, in the order they were shown.
  static std::vector<sf::SceneObject *> PopupsOf(const std::string &word) {
    std::vector<sf::SceneObject *> found;
    for (sf::SceneObject *child : sf::Scene::Find("/PopupCanvas")->Children()) {
      if (child->Name() == "PopupButton_" + word && !child->IsDestroying()) {
        found.push_back(child);
      }
    }
    return found;
  }
  static std::vector<std::string> Popups() {
    std::vector<std::string> words;
    for (const sf::SceneObject *child : sf::Scene::Find("/PopupCanvas")->Children()) {
      if (child->Name().rfind("PopupButton_", 0) == 0 && !child->IsDestroying()) {
        words.push_back(child->Name().substr(12));
      }
    }
    return words;
  }
  // The popup of this word lying at the world point (its lower-left corner, or its centre).
  static sf::SceneObject *PopupAt(const std::string &word, const sf::Vec2 world) {
    for (sf::SceneObject *popup : PopupsOf(word)) {
      if (sf::Vec2::Distance(At(*popup), world) < 1.0f) {
        return popup;
      }
    }
    return nullptr;
  }
  void TapPopup(const std::string &word, const sf::Vec2 world) {
    const sf::SceneObject *popup = PopupAt(word, world);
    ASSERT_NE(popup, nullptr) << word;
    backend.Tap(CentreOf(*popup));
    backend.RunFrames(1);
  }
  void TapOnlyPopup(const std::string &word) {
    const auto popups = PopupsOf(word);
    ASSERT_EQ(popups.size(), 1u) << word;
    TapPopup(word, At(*popups[0]));
  }

  static bool Shown(const std::string &path) {
    const sf::SceneObject *object = sf::Scene::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  static std::string Text(const std::string &path) {
    const sf::SceneObject *object = sf::Scene::Find(path);
    const sf::Label *label = object != nullptr ? object->Get<sf::Label>() : nullptr;
    return label != nullptr ? label->text : "<none>";
  }

  // The arrow button, then the whole end-of-turn sequence.
  void EndTurn() {
    TapControl("/Canvas/NextTurn");
    backend.Advance(8.0f);
  }
  // The same, confirming the finish-turn question when the end of turn asks it.
  void EndTurnConfirming() {
    EndTurn();
    if (Shown("/Canvas/Dialog")) {
      TapControl("/Canvas/Dialog/Confirm");
      backend.Advance(8.0f);
    }
  }

  // On the planet screen: the button of the shown row with this description.
  void TapPlanetRow(const std::string &description) {
    for (sf::SceneObject *item : sf::Scene::Find(PlanetItems)->Children()) {
      if (item->ActiveSelf() && Text(item->Find("Description")->Path()) == description) {
        TapControl(item->Find("Button")->Path());
        return;
      }
    }
    FAIL() << "no row \"" << description << "\"";
  }
  // Opens a player planet's screen the way a player does: its window, then a touch on the window.
  void OpenPlanetScreen(const std::string &name) {
    TapPlanet(name);
    ASSERT_TRUE(Shown("/PopupCanvas/PopupWindow"));
    TapControl("/PopupCanvas/PopupWindow/FrameL");
    backend.RunFrames(2);
    ASSERT_EQ(sf::Screens::Current(), "Planet");
  }
  // The planet screen's row button of a building, and the way back to the galaxy it leads to.
  void HandOver(const std::string &rowDescription, const BuildingType building = BuildingType::CommandCenter) {
    TapControl("/PlanetCanvas/Buildings/Icon" + std::to_string(ToIndex(building)));
    TapPlanetRow(rowDescription);
    backend.RunFrames(2);
    ASSERT_EQ(sf::Screens::Current(), "Galaxy");
    audio.Mark();
  }

  TempDataDir dataDir;
  sf::HeadlessBackend backend;
  AudioRecorder audio;
};
