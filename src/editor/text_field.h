#pragma once
// A one-line text box typed into from the keyboard: a tap focuses it, Enter or a press elsewhere
// hands the text over, and a refused text gives way to the value it edits. A text that reaches
// MaxLength bytes takes no more, and says so.
#include <functional>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/ui.h"

class TextField : public sf::Behaviour {
public:
  static constexpr size_t MaxLength = 64;

  std::function<std::string()> value;
  // Takes the typed text; false refuses it.
  std::function<bool(const std::string &)> commit;
  sf::Label *label = nullptr;

  static TextField *Focused();
  void Focus();
  void Update() override;
  void OnDestroy() override;

private:
  void Finish();
  // Adds typed text (one character, or all of it) within MaxLength; returns the bytes read.
  size_t Append(std::string_view typed, bool oneCharacter = false);

  std::string text;
  // A character was left out because the text had reached MaxLength; the field says so.
  bool full = false;
  // The platform's own text box edits the text (a browser's input element).
  bool native = false;
};
