/*
 * Swaps the data folder and the galaxy loader's input for a test play, and puts the folder back
 * afterwards. A non-empty playerDataDir is the only mark that one is running.
 */
#include "editor/editor_session.h"

#include <filesystem>

#include "persistence/galaxy_load_info.h"
#include "persistence/galaxy_name.h"
#include "platform/files.h"
#include "platform/screens.h"

void EditorSession::StartTestPlay(const std::string &galaxyName, const std::string &text, Kept kept) {
  playerDataDir = sf::Files::DataDir();
  // Every test play starts from the definition, not from the last test play's progress.
  const std::filesystem::path scratch = std::filesystem::path(playerDataDir) / ScratchFolderName;
  std::error_code error;
  std::filesystem::remove_all(scratch, error);
  sf::Files::SetDataDir(scratch.string());
  SetPlayedShelf(GalaxyShelf::Shipped);
  GalaxyLoadInfo::LoadFileString = text;
  GalaxyLoadInfo::LoadFileSource = "the test play of " + galaxyName;
  GalaxyLoadInfo::ExitScreen = ScreenName;
  OpenName = galaxyName;
  KeptEdits = std::move(kept);
  sf::Screens::Load("Galaxy");
}

bool EditorSession::EndTestPlay() {
  if (!InTestPlay()) {
    return false;
  }
  sf::Files::SetDataDir(playerDataDir);
  // Emptying the path ends the test play for InTestPlay, so it must follow the restore; a second
  // call then returns false.
  playerDataDir.clear();
  GalaxyLoadInfo::ExitScreen = "Start";
  return true;
}
