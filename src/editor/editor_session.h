#pragma once
// What the editor screen opens with, and the test play: the galaxy screen on the edited galaxy
// with its own scratch data folder, so that the player's progress and cleared galaxies are never
// touched, coming back to the editor when the galaxy is left.
#include <string>

class EditorSession {
public:
  static constexpr const char *ScreenName = "Editor";
  static constexpr const char *ScratchFolderName = "EditorTestPlay";

  // The galaxy the editor screen opens; empty for a new galaxy.
  static inline std::string OpenName;

  // Opens the galaxy screen on the saved definition at path.
  static void StartTestPlay(const std::string &galaxyName, const std::string &path);
  // On the way back: the player's data folder again. True when a test play has just ended.
  static bool EndTestPlay();
  static bool InTestPlay() { return !playerDataDir.empty(); }

private:
  static inline std::string playerDataDir;
};
