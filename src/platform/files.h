#pragma once
// The persistent data folder and whole-file access.
#include <optional>
#include <string>

namespace sf {

class Files {
public:
  // $XDG_DATA_HOME/starfold (or ~/.local/share/starfold) unless overridden by
  // STARFOLD_DATA_DIR or --data-dir; created on first use.
  static std::string DataDir();
  static void SetDataDir(const std::string &dir);
  // Path of a file directly inside the data folder.
  static std::string DataPath(const std::string &fileName);

  static bool Exists(const std::string &path);
  static std::optional<std::string> ReadAll(const std::string &path);
  // Writes a temporary file beside the target, flushes it and renames it over the target, so a
  // failure at any step leaves the previous file as it was. Returns false on failure.
  static bool WriteAtomic(const std::string &path, const std::string &text);
  // Deletes a file; a file that is not there counts as removed. False, with an error line, otherwise.
  static bool Remove(const std::string &path);
};

} // namespace sf
