#pragma once
// A window over the editor for lists the author picks from (the galaxies to open, the problems
// the checker found, the name to save under): a title, rows that scroll, and Close. It takes every
// touch while it shows.
#include <functional>
#include <string>

#include "editor/editor_rows.h"
#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/ui.h"

class EditorSheet : public sf::Behaviour {
public:
  static constexpr float WindowWidth = EditorRows::Width + 60.0f;
  static constexpr float WindowHeight = 1000.0f;
  static constexpr float HeadHeight = 130.0f;

  sf::Label *title = nullptr;
  sf::SceneObject *content = nullptr;
  sf::ScrollView *scrollView = nullptr;

  // Builds the window in the canvas, hidden.
  static EditorSheet &Build(sf::SceneObject &canvas);

  void Show(const std::string &heading, const std::function<void(EditorRows &)> &fill);
  void Hide();
  bool Shown() const { return Object().ActiveSelf(); }
};
