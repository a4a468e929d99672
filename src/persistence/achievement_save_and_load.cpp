/*
 * Keeps the list of won galaxies in a single file that is read afresh on each call, with nothing
 * cached in between. Load and SaveCleared both go through ReadRecord; SaveCleared then appends the
 * new name and rewrites the whole file.
 */
#include "persistence/achievement_save_and_load.h"

#include <algorithm>
#include <filesystem>

#include "persistence/achievement_document.h"
#include "persistence/galaxy_name.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

struct Record {
  std::vector<std::string> names;
  // Separates a file that exists but cannot be read or parsed from a missing one. Both give no
  // names, but only the first has content that SaveCleared must move aside.
  bool unreadable = false;
};

Record ReadRecord() {
  Record record;
  const std::string path = AchievementSaveAndLoad::FilePath();
  if (!sf::Files::Exists(path)) {
    return record;
  }
  const std::optional<std::string> text = sf::Files::ReadAll(path);
  const ReadResult<SaveData::Achievement> read =
      text ? ReadAchievement(*text, path) : ReadResult<SaveData::Achievement>{{}, path + ": cannot be read", {}};
  if (!read.Ok()) {
    sf::Log::Error(read.error + "; no galaxy counts as cleared");
    record.unreadable = true;
    return record;
  }
  // Repeated names in the file are dropped and the first position is kept: A, B, A reads as A, B.
  for (const std::string &name : read.value->ClearedGalaxies) {
    if (std::find(record.names.begin(), record.names.end(), name) == record.names.end()) {
      record.names.push_back(name);
    }
  }
  return record;
}

} // namespace

std::string AchievementSaveAndLoad::FilePath() { return ProgressFilePath(Filename); }

std::string AchievementSaveAndLoad::UnreadablePath() {
  return ProgressFolder() + "/" + Filename + "_save.unreadable.json";
}

std::vector<std::string> AchievementSaveAndLoad::Load() { return ReadRecord().names; }

void AchievementSaveAndLoad::SaveCleared(const std::string &galaxyName) {
  if (const std::string problem = GalaxyNameProblem(galaxyName); !problem.empty()) {
    sf::Log::Error("Achievement not updated: " + problem);
    return;
  }
  Record record = ReadRecord();
  if (std::find(record.names.begin(), record.names.end(), galaxyName) != record.names.end()) {
    return;
  }
  const std::string path = FilePath();
  // The move has to come before the write, which goes to the same path. In this case names is
  // empty, so the new record starts with just this galaxy.
  if (record.unreadable) {
    std::error_code error;
    std::filesystem::rename(path, UnreadablePath(), error);
    if (error) {
      // Never overwrite what could not be kept aside.
      sf::Log::Error("Achievement not updated: cannot keep " + path + " aside: " + error.message());
      return;
    }
    sf::Log::Info("Unreadable achievement record kept as " + UnreadablePath());
  }
  record.names.push_back(galaxyName);
  if (sf::Files::WriteAtomic(path, WriteAchievement(SaveData::Achievement{record.names}))) {
    sf::Log::Info("Achievement updated into " + path);
  }
}
