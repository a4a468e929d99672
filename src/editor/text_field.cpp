#include "editor/text_field.h"

#include "platform/input.h"
#include "platform/scene_object.h"

namespace {
TextField *&FocusedField() {
  static TextField *field = nullptr;
  return field;
}

// Removes the last UTF-8 character.
void EraseLast(std::string &text) {
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((byte & 0xC0) != 0x80) {
      return;
    }
  }
}
} // namespace

TextField *TextField::Focused() { return FocusedField(); }

void TextField::Focus() {
  if (FocusedField() != nullptr && FocusedField() != this) {
    FocusedField()->Finish();
  }
  FocusedField() = this;
  text = value ? value() : std::string();
}

void TextField::Finish() {
  if (FocusedField() == this) {
    FocusedField() = nullptr;
  }
  if (commit) {
    commit(text);
  }
}

void TextField::OnDestroy() {
  if (FocusedField() == this) {
    FocusedField() = nullptr;
  }
}

void TextField::Update() {
  if (FocusedField() != this) {
    if (label != nullptr && value) {
      label->text = value();
    }
    return;
  }
  const sf::InputState &input = sf::Input::State();
  for (const char c : input.keys.text) {
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f && text.size() < MaxLength) {
      text += c;
    }
  }
  if (input.keys.backspace) {
    EraseLast(text);
  }
  if (label != nullptr) {
    label->text = text + "|";
  }
  const sf::RectTransform *rect = Object().Get<sf::RectTransform>();
  const bool pressedElsewhere =
      input.pointerPressed && rect != nullptr && !rect->ContainsScreenPoint(input.pointerPosition);
  // Space also counts as the confirm key; it types a space here instead.
  if ((input.confirmPressed && input.keys.text.empty()) || pressedElsewhere) {
    Finish();
  }
}
