/*
 * Gives each test a headless backend and a known starting state, then lets it open a screen by
 * name, drive it with simulated pointer input and read the result from the scene. SetUp clears the
 * static state that would otherwise carry over from one test to the next. Screens have to be
 * registered before OpenScreen loads them, and the accessors work only while the screen that owns
 * the object is open.
 */
#pragma once
// The menu and tutorial screens on the headless backend with a fresh data folder: no
// preferences, no progress files, no cleared-galaxies record. The galaxy screen is a bare
// placeholder, since these tests only follow the way into it.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "front_end/start_control.h"
#include "front_end/start_screen_layout.h"
#include "front_end/tutorial_controller.h"
#include "front_end/tutorial_screen_layout.h"
#include "persistence/achievement_save_and_load.h"
#include "persistence/galaxy_load_info.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/screens.h"
#include "presentation/ui_helper.h"

class MenuTest : public testing::Test {
protected:
  void SetUp() override {
    // The folder is emptied before Reload, so values an earlier test left in memory give way to
    // those of an empty folder.
    std::filesystem::remove_all(sf::Files::DataDir());
    std::filesystem::create_directories(sf::Files::DataDir());
    sf::Preferences::Reload();
    sf::Log::Clear();
    GalaxyLoadInfo::LoadFileString.reset();
    GalaxyLoadInfo::LoadFileSource.clear();
    GalaxyLoadInfo::TutorialIndex = 0;
    sf::Screens::Register("Start", BuildStartScreen);
    sf::Screens::Register("Tutorial", BuildTutorialScreen);
    sf::Screens::Register("Galaxy", [] { sf::Scene::CreateRoot("GalaxyScreen"); });
  }

  void OpenScreen(const std::string &name) {
    sf::Screens::Load(name);
    backend.RunFrames(2);
  }

  // Both steps are dereferenced unchecked, so the start screen must be open.
  StartControl &Menu() const { return *sf::Scene::Find(StartScreenNames::Strip)->Get<StartControl>(); }
  TutorialController &Tutorial() const {
    return *sf::Scene::Find(TutorialScreenNames::Controller)->Get<TutorialController>();
  }

  // Canvas units equal pixels on the 1920 x 1080 test screen; (0, 0) is its centre.
  static sf::Vec2 ScreenPoint(const sf::Vec2 fromCentre) { return {960.0f + fromCentre.x, 540.0f + fromCentre.y}; }

  static sf::Vec2 CentreOf(const char *path) {
    const sf::Rect r = sf::Scene::Find(path)->Get<sf::RectTransform>()->WorldRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }

  // Leaves the pointer down so a test can look at the strip mid-drag; Release ends it. From x =
  // 960 with dx = -500 the pointer goes to 710, then 460, with a frame after each move.
  void Drag(const sf::Vec2 from, const float dx) {
    backend.Press(from);
    backend.RunFrames(1);
    backend.MoveTo({from.x + dx * 0.5f, from.y});
    backend.RunFrames(1);
    backend.MoveTo({from.x + dx, from.y});
    backend.RunFrames(1);
  }
  void Release() {
    backend.Release();
    backend.RunFrames(1);
  }

  // Edits the shipped galaxy text and stores it as a save. The field must appear exactly as
  // spelled here: without it find gives npos and replace throws. Only the first match is changed.
  static void WriteProgress(const std::string &galaxy, const int turnCount) {
    std::string text = *sf::Assets::LoadText("Galaxy/" + galaxy);
    const std::string field = "\"TurnCount\": 0";
    text.replace(text.find(field), field.size(), "\"TurnCount\": " + std::to_string(turnCount));
    ASSERT_TRUE(sf::Files::WriteAtomic(UIHelper::GetSaveFilePath(galaxy), text));
  }

  static bool Shown(const char *path) { return sf::Scene::Find(path)->ActiveInHierarchy(); }

  sf::HeadlessBackend backend;
};
