#include "editor/editor_session.h"

#include <filesystem>

#include "persistence/galaxy_load_info.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/screens.h"

void EditorSession::StartTestPlay(const std::string &galaxyName, const std::string &path) {
  const std::optional<std::string> text = sf::Files::ReadAll(path);
  if (!text) {
    sf::Log::Error("Cannot read " + path + " for a test play");
    return;
  }
  playerDataDir = sf::Files::DataDir();
  // Every test play starts from the definition, not from the last test play's progress.
  const std::filesystem::path scratch = std::filesystem::path(playerDataDir) / ScratchFolderName;
  std::error_code error;
  std::filesystem::remove_all(scratch, error);
  sf::Files::SetDataDir(scratch.string());
  GalaxyLoadInfo::LoadFileString = *text;
  GalaxyLoadInfo::LoadFileSource = path;
  GalaxyLoadInfo::ExitScreen = ScreenName;
  OpenName = galaxyName;
  sf::Screens::Load("Galaxy");
}

bool EditorSession::EndTestPlay() {
  if (!InTestPlay()) {
    return false;
  }
  sf::Files::SetDataDir(playerDataDir);
  playerDataDir.clear();
  GalaxyLoadInfo::ExitScreen = "Start";
  return true;
}
