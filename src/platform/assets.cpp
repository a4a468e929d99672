/*
 * Picks the content folder, preferring the one beside the executable over the source tree's, and
 * reads JSON text from it by a path without extension.
 */
#include "platform/assets.h"

#include <filesystem>

#include "platform/files.h"

namespace sf {

namespace {
std::string &ExecutableDir() {
  static std::string dir;
  return dir;
}
} // namespace

void Assets::SetExecutableDir(const std::string &dir) { ExecutableDir() = dir; }

std::string Assets::ContentDir() {
  if (!ExecutableDir().empty()) {
    const std::string beside = ExecutableDir() + "/content";
    std::error_code error;
    // With an error code the check returns false instead of throwing, so a failure leads to the
    // source folder.
    if (std::filesystem::is_directory(beside, error)) {
      return beside;
    }
  }
  return STARFOLD_SOURCE_CONTENT_DIR;
}

std::optional<std::string> Assets::LoadText(const std::string &path) {
  return Files::ReadAll(ContentDir() + "/" + path + ".json");
}

} // namespace sf
