#pragma once
// Undo and redo over whole states of the authored galaxy, and whether the state on screen is the
// one last saved. States are compared without the view's position, which is not an edit.
#include <optional>
#include <vector>

#include "persistence/galaxy_list.h"
#include "persistence/save_data.h"

struct EditorState {
  SaveData::Galaxy galaxy;
  GalaxyList::Galaxy listEntry;

  bool operator==(const EditorState &) const = default;
};

class EditHistory {
public:
  // Starts over from a state; saved says whether it is what the files hold.
  void Reset(EditorState state, bool saved);
  // The state after an edit; an edit that changed nothing is not recorded.
  void Record(EditorState state);
  std::optional<EditorState> Undo();
  std::optional<EditorState> Redo();
  void MarkSaved();
  const EditorState &Current() const { return states[position]; }

  bool CanUndo() const { return position > 0; }
  bool CanRedo() const { return position + 1 < states.size(); }
  bool IsUnsaved() const { return !savedPosition || *savedPosition != position; }

private:
  static EditorState WithoutView(EditorState state);

  std::vector<EditorState> states{EditorState{}};
  size_t position = 0;
  std::optional<size_t> savedPosition = 0;
};
