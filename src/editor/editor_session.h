#pragma once
// What the editor screen opens with, and the test play: the galaxy screen on what the editor
// holds, with its own scratch data folder, so that the player's progress and cleared galaxies are
// never touched, coming back to the editor as it was left, edits and their undo included.
#include <optional>
#include <string>

#include "editor/edit_history.h"
#include "front_end/start_control.h"
#include "platform/vec.h"

class EditorSession {
public:
  static constexpr const char *ScreenName = StartControl::EditorScreenName;
  static constexpr const char *ScratchFolderName = "EditorTestPlay";

  // The galaxy the editor screen opens; empty for a new galaxy.
  static inline std::string OpenName;
  // The screen Exit leads to, the menu unless the editor was the program's first screen: empty,
  // Exit ends the program.
  static inline std::string ExitScreen = "Start";

  // The editor as a test play leaves it, to come back to.
  struct Kept {
    EditHistory history;
    std::string savedName;
    sf::Vec2 view;
  };
  static inline std::optional<Kept> KeptEdits;

  // Opens the galaxy screen on the document text.
  static void StartTestPlay(const std::string &galaxyName, const std::string &text, Kept kept);
  // On the way back: the player's data folder again. True when a test play has just ended.
  static bool EndTestPlay();
  static bool InTestPlay() { return !playerDataDir.empty(); }

private:
  static inline std::string playerDataDir;
};
