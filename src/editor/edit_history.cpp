/*
 * Keeps undo as a list of whole states and a cursor: Undo and Redo only move the cursor, while
 * Record drops what lies after it and appends.
 */
#include "editor/edit_history.h"

EditorState EditHistory::WithoutView(EditorState state) {
  state.galaxy.Pivot = {};
  return state;
}

void EditHistory::Reset(EditorState state, const bool saved) {
  states = {WithoutView(std::move(state))};
  position = 0;
  savedPosition = saved ? std::optional<size_t>(0) : std::nullopt;
}

void EditHistory::Record(EditorState state) {
  state = WithoutView(std::move(state));
  if (state == states[position]) {
    return;
  }
  states.resize(position + 1);
  // With the save at index 3 and the cursor at 1, index 3 would soon name another state.
  if (savedPosition && *savedPosition > position) {
    savedPosition.reset();
  }
  states.push_back(std::move(state));
  ++position;
}

std::optional<EditorState> EditHistory::Undo() {
  if (!CanUndo()) {
    return std::nullopt;
  }
  --position;
  return states[position];
}

std::optional<EditorState> EditHistory::Redo() {
  if (!CanRedo()) {
    return std::nullopt;
  }
  ++position;
  return states[position];
}

void EditHistory::MarkSaved() { savedPosition = position; }
