#pragma once
// The record of the galaxies the player has won, one small file next to the progress files.
#include <string>
#include <vector>

class AchievementSaveAndLoad {
public:
  static constexpr const char *Filename = "Achievement";

  // The cleared galaxies, each once, in the order they were first won. A missing record is the
  // normal state before the first victory; an unreadable one reads as empty, with an error line.
  static std::vector<std::string> Load();
  // Adds a won galaxy. Nothing is written when it is already recorded or its name is unusable;
  // an unreadable record is kept aside as Achievement_save.unreadable.json before it is replaced.
  static void SaveCleared(const std::string &galaxyName);

  static std::string FilePath();
  static std::string UnreadablePath();
};
