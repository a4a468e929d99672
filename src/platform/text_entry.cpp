/*
 * Holds one text entry session for the whole program, shared by the game, which begins, polls and
 * ends it, and the backend, which reports edits and completion. Begin and End both clear pending
 * reports, so none carries over to the next field.
 */
#include "platform/text_entry.h"

#include <utility>

namespace sf {

namespace {
struct EntryState {
  TextEntry::Box box;
  bool open = false;
  // Only the newest text is kept, so two edits between polls yield the second.
  std::optional<std::string> changed;
  bool finished = false;
};

EntryState &State() {
  static EntryState state;
  return state;
}
} // namespace

void TextEntry::SetBox(Box box) { State().box = std::move(box); }

bool TextEntry::Begin(const Rect screenPixels, const std::string &text) {
  EntryState &state = State();
  if (!state.box.show) {
    return false;
  }
  state.open = true;
  state.changed.reset();
  state.finished = false;
  state.box.show(screenPixels, text);
  return true;
}

void TextEntry::End() {
  EntryState &state = State();
  // A report made from inside hide is still accepted, then wiped below.
  if (state.open && state.box.hide) {
    state.box.hide();
  }
  state.open = false;
  state.changed.reset();
  state.finished = false;
}

bool TextEntry::IsOpen() { return State().open; }

std::optional<std::string> TextEntry::TakeText() { return std::exchange(State().changed, std::nullopt); }

bool TextEntry::TakeFinished() { return std::exchange(State().finished, false); }

void TextEntry::Changed(std::string text) {
  if (State().open) {
    State().changed = std::move(text);
  }
}

void TextEntry::Finished() {
  if (State().open) {
    State().finished = true;
  }
}

} // namespace sf
