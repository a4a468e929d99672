/*
 * Stores the player's own galaxies as files in the authored folder, with a list file beside them,
 * and looks galaxies up there before turning to the shipped assets. The list is read from disk on
 * each use, changed in memory and written back whole by WriteList. Save and Remove return an empty
 * string on success and otherwise a sentence saying what failed. MoveFromOldPlace brings galaxies
 * over from the data folder, where the list and files were kept directly.
 */
#include "persistence/authored_galaxy.h"

#include <algorithm>
#include <filesystem>

#include "persistence/galaxy_document.h"
#include "persistence/galaxy_list_document.h"
#include "persistence/galaxy_name.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

constexpr const char *ShippedListAsset = "Galaxy/GalaxyList";

// No text gives an empty list without a log line, since a list that does not exist is normal; text
// that does not parse also gives an empty list, but logs the error.
std::vector<GalaxyList::Galaxy> ReadList(const std::optional<std::string> &text, const std::string &source) {
  if (!text) {
    return {};
  }
  ReadResult<GalaxyList::GalaxyList> read = ReadGalaxyList(*text, source);
  if (!read.Ok()) {
    sf::Log::Error(read.error);
    return {};
  }
  return std::move(read.value->Galaxies);
}

std::vector<GalaxyList::Galaxy> ListAt(const std::string &path) {
  return ReadList(sf::Files::Exists(path) ? sf::Files::ReadAll(path) : std::nullopt, path);
}

// An empty list is stored as no file at all, so removing the last galaxy also removes the list
// file.
std::string WriteList(const std::vector<GalaxyList::Galaxy> &galaxies) {
  const std::string path = AuthoredGalaxy::ListPath();
  if (galaxies.empty()) {
    return sf::Files::Remove(path) ? std::string() : "Cannot remove " + path;
  }
  const GalaxyList::GalaxyList list{"1", galaxies};
  if (const sf::WriteOutcome written = sf::Files::WriteAtomic(path, WriteGalaxyList(list, JsonLayout::Indented)); !written) {
    return "Cannot write " + path + ": " + written.failure;
  }
  return {};
}

// The predicate holds a reference to name, so it must not be kept longer than the string it was
// made from. It matches with SameFileName rather than ==, because a name also decides which file
// is used.
auto Named(const std::string &name) {
  return [&name](const GalaxyList::Galaxy &entry) { return SameFileName(entry.Name, name); };
}

AuthoredGalaxy::Found ReadFile(const std::string &path) {
  sf::ReadOutcome read = sf::Files::Read(path);
  if (!read.text) {
    return {std::nullopt, path + ": " + read.failure};
  }
  return {AuthoredGalaxy::Definition{std::move(*read.text), path}, {}};
}

} // namespace

std::string AuthoredGalaxy::ListPath() { return AuthoredFolder() + "/" + ListFileName; }

std::string AuthoredGalaxy::BackupPath(const std::string &name) { return AuthoredFolder() + "/" + name + ".bak.json"; }

std::vector<GalaxyList::Galaxy> AuthoredGalaxy::List() { return ListAt(ListPath()); }

std::vector<GalaxyList::Galaxy> AuthoredGalaxy::Shipped() {
  return ReadList(sf::Assets::LoadText(ShippedListAsset), ShippedListAsset);
}

// Returns the name as the list spells it, which may differ from the one asked for; a galaxy found
// only by its file comes back under the name given.
std::optional<std::string> AuthoredGalaxy::OwnNameLike(const std::string &name) {
  const std::vector<GalaxyList::Galaxy> own = List();
  if (const auto found = std::find_if(own.begin(), own.end(), Named(name)); found != own.end()) {
    return found->Name;
  }
  // A file nobody listed is still the author's.
  if (IsUsableGalaxyName(name) && sf::Files::Exists(EditedFilePath(name))) {
    return name;
  }
  return std::nullopt;
}

bool AuthoredGalaxy::IsShipped(const std::string &name) {
  const std::vector<GalaxyList::Galaxy> shipped = Shipped();
  return std::any_of(shipped.begin(), shipped.end(), [&name](const GalaxyList::Galaxy &entry) { return entry.Name == name; });
}

// The steps are ordered so that a failure costs no earlier work: the old version is copied to the
// backup before the new one is written, and a failed backup stops the save. The list comes last,
// so if only that fails the galaxy file is already in place and OwnNameLike still finds it.
std::string AuthoredGalaxy::Save(const SaveData::Galaxy &galaxy, const GalaxyList::Galaxy &entry) {
  if (const std::string problem = GalaxyNameProblem(galaxy.Name); !problem.empty()) {
    return "Cannot save the galaxy: " + problem;
  }
  std::error_code error;
  std::filesystem::create_directories(AuthoredFolder(), error);
  const std::string path = EditedFilePath(galaxy.Name);
  if (sf::Files::Exists(path)) {
    const sf::ReadOutcome previous = sf::Files::Read(path);
    if (!previous.text) {
      return "Cannot write " + path + ": its previous version cannot be read: " + previous.failure;
    }
    if (const sf::WriteOutcome kept = sf::Files::WriteAtomic(BackupPath(galaxy.Name), *previous.text); !kept) {
      return "Cannot write " + path + ": its previous version cannot be kept: " + kept.failure;
    }
  }
  if (const sf::WriteOutcome written = sf::Files::WriteAtomic(path, WriteGalaxy(galaxy, JsonLayout::Indented)); !written) {
    return "Cannot write " + path + ": " + written.failure;
  }
  std::vector<GalaxyList::Galaxy> list = List();
  GalaxyList::Galaxy listed = entry;
  // The file's name and package win over those in the entry passed in, so the list cannot disagree
  // with the galaxy just written.
  listed.Name = galaxy.Name;
  listed.Package = galaxy.Package;
  if (const auto found = std::find_if(list.begin(), list.end(), Named(galaxy.Name)); found != list.end()) {
    *found = listed;
  } else {
    list.push_back(listed);
  }
  return WriteList(list);
}

std::string AuthoredGalaxy::Remove(const std::string &name) {
  if (const std::string problem = GalaxyNameProblem(name); !problem.empty()) {
    return "Cannot delete the galaxy: " + problem;
  }
  const std::string folder = AuthoredFolder() + "/";
  // Progress saved for the galaxy goes along with its definition and backup. The first failure
  // returns before the list is touched, so the galaxy stays listed and the removal can be tried
  // again.
  for (const std::string &path : {EditedFilePath(name), BackupPath(name), folder + name + "_save.json",
                                  folder + name + std::string(BackupFileSuffix)}) {
    if (!sf::Files::Remove(path)) {
      return "Cannot delete " + path;
    }
  }
  std::vector<GalaxyList::Galaxy> list = List();
  std::erase_if(list, Named(name));
  return WriteList(list);
}

AuthoredGalaxy::Found AuthoredGalaxy::FindOwn(const std::string &name) {
  if (!IsUsableGalaxyName(name)) {
    return {};
  }
  const std::string path = EditedFilePath(name);
  return sf::Files::Exists(path) ? ReadFile(path) : Found{};
}

// Found has three outcomes: a definition, a failure, or neither when no such galaxy exists. An own
// file that exists but cannot be read is returned as a failure, so a shipped galaxy of the same
// name does not silently take its place.
AuthoredGalaxy::Found AuthoredGalaxy::FindDefinition(const std::string &name) {
  Found own = FindOwn(name);
  if (own.definition || !own.failure.empty() || !IsUsableGalaxyName(name)) {
    return own;
  }
  const std::string asset = "Galaxy/" + name;
  if (std::optional<std::string> text = sf::Assets::LoadText(asset)) {
    return {Definition{std::move(*text), asset}, {}};
  }
  return {};
}

std::optional<GalaxyList::Galaxy> AuthoredGalaxy::FindEntry(const std::string &name) {
  // The own list comes first, so its entry wins when a shipped galaxy has a matching name.
  for (const std::vector<GalaxyList::Galaxy> &list : {List(), Shipped()}) {
    if (const auto found = std::find_if(list.begin(), list.end(), Named(name)); found != list.end()) {
      return *found;
    }
  }
  return std::nullopt;
}

int AuthoredGalaxy::MoveFromOldPlace() {
  const std::string oldList = sf::Files::DataPath(ListFileName);
  if (!sf::Files::Exists(oldList)) {
    return 0;
  }
  std::vector<GalaxyList::Galaxy> list = List();
  int moved = 0;
  bool leftBehind = false;
  for (const GalaxyList::Galaxy &entry : ListAt(oldList)) {
    const std::string from = sf::Files::DataPath(entry.Name + ".json");
    // The old list copied the shipped entries too; only those with a file of their own are the author's.
    if (!IsUsableGalaxyName(entry.Name) || !sf::Files::Exists(from)) {
      continue;
    }
    const std::string to = EditedFilePath(entry.Name);
    std::error_code error;
    std::filesystem::create_directories(AuthoredFolder(), error);
    // An existing target is never overwritten, as the rename is tried only when the path is free.
    // The comma expression runs the rename and then tests the error code it set.
    if (sf::Files::Exists(to) || (std::filesystem::rename(from, to, error), error)) {
      leftBehind = true;
      sf::Log::Error("Cannot move " + from + " into " + AuthoredFolder() + (error ? ": " + error.message() : ": taken"));
      continue;
    }
    sf::Log::Info("Moved the authored galaxy " + from + " into " + to);
    list.push_back(entry);
    ++moved;
  }
  if (moved > 0 && !WriteList(list).empty()) {
    return moved;
  }
  // The old list goes only when nothing was left behind. With A moved, B without a file and C's
  // target taken, the result is 1 and the old list stays; on the next call A is skipped, because
  // its old file is gone, and C is tried again.
  if (!leftBehind) {
    sf::Files::Remove(oldList);
  }
  return moved;
}
