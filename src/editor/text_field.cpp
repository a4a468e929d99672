/*
 * Edits one line of text in at most one field at a time. Focusing loads the current value into a
 * private buffer, Update feeds that buffer from the key stream or from the platform's text box,
 * and Finish hands it to the commit callback. A field without focus copies its value to the label
 * each frame, which is why a refused text vanishes without any extra step.
 */
#include "editor/text_field.h"

#include "platform/input.h"
#include "platform/scene_object.h"
#include "platform/text_entry.h"

namespace {
// One pointer shared by all fields; it is what makes focus exclusive.
TextField *&FocusedField() {
  static TextField *field = nullptr;
  return field;
}

// Removes the last UTF-8 character.
void EraseLast(std::string &text) {
  // Bytes of the form 10xxxxxx continue a character, so removal goes on until a lead byte is gone:
  // for C3 A9 it drops A9, then C3, and stops.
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

size_t TextField::Append(const std::string_view typed, const bool oneCharacter) {
  size_t i = 0;
  while (i < typed.size()) {
    // A whole UTF-8 character or none of it.
    size_t length = 1;
    while (i + length < typed.size() && (static_cast<unsigned char>(typed[i + length]) & 0xC0) == 0x80) {
      ++length;
    }
    const auto byte = static_cast<unsigned char>(typed[i]);
    if (byte < 0x20 || byte == 0x7f) {
      // Control characters never become part of a name.
    } else if (text.size() + length <= MaxLength) {
      text.append(typed.substr(i, length));
    } else {
      // With 63 bytes held, a two-byte character would make 65 and is left out whole; a one-byte
      // character after it still fits.
      full = true;
    }
    i += length;
    if (oneCharacter) {
      break;
    }
  }
  return i;
}

void TextField::Focus() {
  if (FocusedField() != nullptr && FocusedField() != this) {
    // The previous field commits its text before this one takes over.
    FocusedField()->Finish();
  }
  FocusedField() = this;
  text = value ? value() : std::string();
  full = false;
  const sf::RectTransform *rect = Object().Get<sf::RectTransform>();
  native = rect != nullptr && sf::TextEntry::Begin(rect->WorldRect(), text);
}

void TextField::Finish() {
  if (FocusedField() == this) {
    // Focus is released before the commit callback runs, so the callback already sees no focused
    // field.
    FocusedField() = nullptr;
  }
  if (native) {
    sf::TextEntry::End();
    native = false;
  }
  if (commit) {
    commit(text);
  }
}

// Gives up focus and the platform's text box without committing the text.
void TextField::OnDestroy() {
  if (FocusedField() == this) {
    FocusedField() = nullptr;
  }
  if (native) {
    sf::TextEntry::End();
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
  if (native) {
    if (const std::optional<std::string> typed = sf::TextEntry::TakeText()) {
      text.clear();
      full = false;
      Append(*typed);
    }
    enter = sf::TextEntry::TakeFinished();
  }
  const std::string keys = native ? std::string() : input.keys.text;
  for (size_t i = 0; i < keys.size() && !enter; ++i) {
    if (keys[i] == '\b') {
      EraseLast(text);
      full = false;
    } else if (keys[i] == '\n') {
      enter = true;
    } else {
      // Append returns the bytes read and the loop adds one itself: after a three-byte character i
      // grows by 2, then by 1.
      i += Append(std::string_view(keys).substr(i), true) - 1;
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
