#pragma once
// The rows of the editor's side panel, each a touch target at least 7 mm tall on a phone: a
// heading, a typed-in text, a stepper with − and + (acting when a tap ends; held still it
// repeats, faster after a while; a press that scrolls the list changes nothing), a switch and a
// plain button. Values are read back every frame, so undo shows at once.
#include <functional>
#include <string>

#include "platform/scene_object.h"

class EditorRows {
public:
  static constexpr float RowHeight = 130.0f;
  static constexpr float Width = 740.0f;
  static constexpr float FontSize = 44.0f;

  explicit EditorRows(sf::SceneObject &content) : content(content) {}

  void Heading(const std::string &text);
  void Text(const std::string &caption, std::function<std::string()> value,
            std::function<bool(const std::string &)> commit);
  // step(direction, size) changes the value by direction × size; done runs when the press ends.
  void Stepper(const std::string &caption, std::function<std::string()> value,
               std::function<void(int direction, int size)> step, std::function<void()> done);
  // A stepper through a few named choices, with room for the longest name.
  void Choice(const std::string &caption, std::function<std::string()> value,
              std::function<void(int direction, int size)> step, std::function<void()> done);
  void Switch(const std::string &caption, std::function<bool()> value, std::function<void()> toggle);
  void Button(const std::string &caption, std::function<void()> action);
  // A wide button with a narrower one beside it, for a list entry and what else it offers.
  void Entry(const std::string &caption, std::function<void()> action, const std::string &sideCaption,
             std::function<void()> sideAction);

  // The height the rows take, for the scroll view.
  float Height() const { return -y; }

private:
  sf::SceneObject &Row(float height);
  void StepperRow(const std::string &caption, float captionWidth, std::function<std::string()> value,
                  std::function<void(int, int)> step, std::function<void()> done);
  sf::SceneObject &content;
  float y = 0.0f;
  int count = 0;
};
