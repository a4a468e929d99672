#pragma once
// The editor screen as `starfold --editor NAME` builds it, on the headless backend with a fresh
// data folder, driven by taps, drags and keys where the controls and objects are on screen.
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_controller.h"
#include "editor/editor_save_and_load.h"
#include "editor/editor_screen.h"
#include "editor/editor_session.h"
#include "persistence/fixture_text.h"
#include "persistence/galaxy_load_info.h"
#include "persistence/temp_data_dir.h"
#include "platform/camera.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/screens.h"
#include "platform/ui.h"
#include "presentation/galaxy_screen.h"

class EditorFixture : public ::testing::Test {
protected:
  static constexpr const char *Rows = "/EditorCanvas/SidePanel/List/Content";
  static constexpr const char *SheetRows = "/EditorCanvas/Sheet/Window/List/Content";

  void SetUp() override {
    sf::Log::SetEcho(false);
    sf::Screens::Register(EditorSession::ScreenName, BuildEditorScreen);
    sf::Screens::Register("Galaxy", BuildGalaxyScreen);
    sf::Screens::Register("Start", [] {});
  }
  void TearDown() override {
    EditorSession::EndTestPlay();
    EditorSession::OpenName.clear();
  }

  void OpenEditor(const std::string &name) {
    EditorSession::OpenName = name;
    sf::Screens::Load(EditorSession::ScreenName);
    backend.RunFrames(2);
    ASSERT_NE(Controller(), nullptr);
  }

  static EditorController *Controller() { return EditorController::Find(); }
  static EditorSaveAndLoad &Editor() { return *Controller()->editor.Get(); }
  static sf::SceneObject *Planet(const std::string &name) { return Editor().planetsObject->Find(name); }

  static sf::Vec2 ScreenOf(const sf::Vec2 world) { return sf::Camera::Main()->WorldToScreen(world); }
  static sf::Vec2 CentreOf(const sf::SceneObject &control) {
    const sf::Rect rect = control.Get<sf::RectTransform>()->WorldRect();
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
  }

  void TapWorld(const sf::Vec2 world) {
    backend.Tap(ScreenOf(world));
    backend.RunFrames(1);
  }
  void TapControl(const std::string &path) {
    const sf::SceneObject *control = sf::Scene::Find(path);
    ASSERT_NE(control, nullptr) << path;
    ASSERT_TRUE(control->ActiveInHierarchy()) << path;
    backend.Tap(CentreOf(*control));
    backend.RunFrames(1);
  }
  void TapTool(const std::string &name) { TapControl("/EditorCanvas/ToolBar/" + name); }
  // The side panel's row with this caption (the nth of that caption), and a part of it.
  static sf::SceneObject *Row(const std::string &caption, const int nth = 0, const char *rows = Rows) {
    int seen = 0;
    for (sf::SceneObject *row : sf::Scene::Find(rows)->Children()) {
      const sf::SceneObject *label = row->Find("Caption");
      if (label != nullptr && label->Get<sf::Label>()->text == caption && seen++ == nth) {
        return row;
      }
    }
    return nullptr;
  }
  // Scrolls the list as far as the author would to bring the row into view, then taps it.
  void TapRow(const std::string &caption, const std::string &part, const int nth = 0, const char *rows = Rows) {
    const sf::SceneObject *row = Row(caption, nth, rows);
    ASSERT_NE(row, nullptr) << caption;
    ScrollIntoView(*row);
    TapControl(row->Find(part)->Path());
  }
  // The sheet's row whose button reads text, scrolled into view, and its part tapped ("Button",
  // or "Side" for what it offers beside).
  void TapSheet(const std::string &text, const std::string &part = "Button") {
    for (sf::SceneObject *row : sf::Scene::Find(SheetRows)->Children()) {
      const sf::SceneObject *button = row->Find("Button");
      if (row->ActiveSelf() && button != nullptr && button->Find("Text")->Get<sf::Label>()->text == text) {
        ScrollIntoView(*row);
        TapControl(row->Find(part)->Path());
        return;
      }
    }
    FAIL() << "no row " << text << " in the sheet";
  }
  void ScrollIntoView(const sf::SceneObject &row) {
    const sf::SceneObject &list = *row.Parent()->Parent();
    sf::ScrollView &scroll = *list.Get<sf::ScrollView>();
    const sf::Rect view = list.Get<sf::RectTransform>()->WorldRect();
    const sf::Rect shown = row.Get<sf::RectTransform>()->WorldRect();
    const float unit = view.height / scroll.ViewHeight();
    if (shown.y < view.y) {
      scroll.ScrollBy((view.y - shown.y) / unit, scroll.ViewHeight());
    } else if (shown.YMax() > view.YMax()) {
      scroll.ScrollBy((view.YMax() - shown.YMax()) / unit, scroll.ViewHeight());
    }
    backend.RunFrames(1);
  }
  static std::string RowValue(const std::string &caption) {
    const sf::SceneObject *row = Row(caption);
    return row != nullptr ? row->Find("Value")->Get<sf::Label>()->text : "<none>";
  }
  void Type(const std::string &text) {
    // Return in the same frame as the last character, as a fast typist's keys come.
    backend.PressKeys({text + "\n", false, false, false, false});
    backend.PressConfirm();
    backend.RunFrames(1);
  }
  void Keys(const sf::KeyPresses &keys) {
    backend.PressKeys(keys);
    backend.RunFrames(1);
  }
  // Press on one world point, move in steps to another, release.
  void Drag(const sf::Vec2 from, const sf::Vec2 to) {
    backend.Press(ScreenOf(from));
    backend.RunFrames(1);
    for (int step = 1; step <= 4; ++step) {
      const float t = static_cast<float>(step) / 4.0f;
      backend.MoveTo(ScreenOf({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}));
      backend.RunFrames(1);
    }
    backend.Release();
    backend.RunFrames(1);
  }

  TempDataDir dir;
  sf::HeadlessBackend backend;
};
