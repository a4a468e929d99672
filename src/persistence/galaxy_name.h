#pragma once
// Galaxy names become file names in the data folder, so only names that stay inside it pass.
#include <string>
#include <string_view>

#include "platform/files.h"

// The name of the cleared-galaxies record; a galaxy named so would share its file.
constexpr std::string_view ReservedGalaxyName = "Achievement";

// The progress file's backup, the longest name the game gives a galaxy's files.
constexpr std::string_view BackupFileSuffix = "_save.bak.json";
// Where progress of a newer version goes rather than be overwritten; no longer than the backup's.
constexpr std::string_view NewerProgressSuffix = "_save.new.json";
static_assert(NewerProgressSuffix.size() <= BackupFileSuffix.size());
// The longest name whose every file (the backup being written under a temporary name) fits the
// 255-byte file names of the usual file systems.
constexpr size_t MaxGalaxyNameBytes = 255 - BackupFileSuffix.size() - sf::Files::TemporarySuffixLength;

// The galaxy's progress file and the file the authoring screen saves it into, in the data folder.
std::string ProgressFilePath(std::string_view galaxyName);
std::string EditedFilePath(std::string_view galaxyName);

// Empty when the name is usable, else why it is refused.
std::string GalaxyNameProblem(std::string_view name);
bool IsUsableGalaxyName(std::string_view name);
