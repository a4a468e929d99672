#pragma once
// Galaxy names become file names in the data folder, so only names that stay inside it pass,
// and no name whose files would be another file of the game's.
#include <array>
#include <string>
#include <string_view>

#include "platform/files.h"

// The name of the cleared-galaxies record; a galaxy named so would share its file.
constexpr std::string_view ReservedGalaxyName = "Achievement";
// Names of the game's other files beside the galaxies' (the galaxy list, the preferences), which
// a galaxy of that name would replace. Compared without regard to case, as some file systems do.
constexpr std::array<std::string_view, 3> ReservedFileNames{ReservedGalaxyName, "GalaxyList", "preferences"};
// Endings of the names the game gives a galaxy's other files (its progress, the progress's
// backup, progress of a newer version or an unreadable record kept aside, the previous version
// of an authored definition): a galaxy whose name ends so would have the file of another galaxy
// as its definition.
constexpr std::array<std::string_view, 5> ReservedNameEndings{"_save", "_save.bak", "_save.new", "_save.unreadable", ".bak"};

// The progress file's backup, the longest name the game gives a galaxy's files.
constexpr std::string_view BackupFileSuffix = "_save.bak.json";
// Where progress of a newer version goes rather than be overwritten; no longer than the backup's.
constexpr std::string_view NewerProgressSuffix = "_save.new.json";
static_assert(NewerProgressSuffix.size() <= BackupFileSuffix.size());
// The longest name whose every file (the backup being written under a temporary name) fits the
// 255-byte file names of the usual file systems.
constexpr size_t MaxGalaxyNameBytes = 255 - BackupFileSuffix.size() - sf::Files::TemporarySuffixLength;

// Whose galaxy is played: a shipped one keeps its progress and the cleared record in the data
// folder, one of the author's own in the authored galaxies' folder, so that an author's copy of
// a shipped galaxy never shares the shipped one's progress.
enum class GalaxyShelf { Shipped, Authored };
GalaxyShelf PlayedShelf();
void SetPlayedShelf(GalaxyShelf shelf);

// The authored galaxies' own folder inside the data folder; no other file of the game is there.
constexpr const char *AuthoredFolderName = "galaxies";
std::string AuthoredFolder();
// Where the played shelf keeps progress: the data folder or the authored galaxies' folder.
std::string ProgressFolder();

// The galaxy's progress file, on the played shelf.
std::string ProgressFilePath(std::string_view galaxyName);
// The file the authoring screen saves a galaxy into, in the authored galaxies' folder.
std::string EditedFilePath(std::string_view galaxyName);

// Empty when the name is usable, else why it is refused.
std::string GalaxyNameProblem(std::string_view name);
bool IsUsableGalaxyName(std::string_view name);
// Two names that are one file where case does not count.
bool SameFileName(std::string_view a, std::string_view b);
