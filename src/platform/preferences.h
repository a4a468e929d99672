#pragma once
// Integers and floats by name, persisted as a small JSON file in the data folder.
#include <string>

namespace sf {

class Preferences {
public:
  static int GetInt(const std::string &name, int defaultValue);
  static float GetFloat(const std::string &name, float defaultValue);
  static bool HasKey(const std::string &name);
  // Each change is written at once, atomically.
  static void SetInt(const std::string &name, int value);
  static void SetFloat(const std::string &name, float value);
  // Forgets what was read so the next access reads the file again (a new data folder, a restart).
  static void Reload();

  static constexpr const char *FileName = "preferences.json";
};

} // namespace sf
