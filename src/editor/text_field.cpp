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
  full = false;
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
  // Keys in the order they came, so "x" then Backspace erases the x and Enter takes what was
  // typed before it in the same frame.
  bool enter = false;
  const std::string &keys = input.keys.text;
  for (size_t i = 0; i < keys.size() && !enter; ++i) {
    const auto byte = static_cast<unsigned char>(keys[i]);
    if (keys[i] == '\b') {
      EraseLast(text);
      full = false;
    } else if (keys[i] == '\n') {
      enter = true;
    } else if (byte >= 0x20 && byte != 0x7f) {
      // A whole UTF-8 character or none of it.
      size_t length = 1;
      while (i + length < keys.size() && (static_cast<unsigned char>(keys[i + length]) & 0xC0) == 0x80) {
        ++length;
      }
      if (text.size() + length <= MaxLength) {
        text.append(keys, i, length);
      } else {
        full = true;
      }
      i += length - 1;
    }
  }
  if (label != nullptr) {
    label->text = text + "|" + (full ? "  (" + std::to_string(MaxLength) + " bytes at most)" : "");
  }
  const sf::RectTransform *rect = Object().Get<sf::RectTransform>();
  const bool pressedElsewhere =
      input.pointerPressed && rect != nullptr && !rect->ContainsScreenPoint(input.pointerPosition);
  if (enter || pressedElsewhere) {
    Finish();
  }
}
