#pragma once
// The galaxy author's files, in a folder of their own inside the data folder: each definition as
// NAME.json written indented, its previous version as NAME.bak.json, and a GalaxyList.json that
// lists them in the shipped list's form. The shipped galaxies are never written.
#include <optional>
#include <string>
#include <vector>

#include "persistence/galaxy_list.h"
#include "persistence/save_data.h"

namespace AuthoredGalaxy {

constexpr const char *ListFileName = "GalaxyList.json";

std::string ListPath();
// The version a save replaced.
std::string BackupPath(const std::string &name);

// The author's galaxies in the order they were first saved.
std::vector<GalaxyList::Galaxy> List();
// The shipped galaxies in menu order.
std::vector<GalaxyList::Galaxy> Shipped();
// The author's galaxy whose file this name would be (case aside), or none.
std::optional<std::string> OwnNameLike(const std::string &name);
bool IsShipped(const std::string &name);

// Writes the definition (keeping the file it replaces as the backup) and puts the entry into the
// author's list in place of one of that name. Empty when both are written, else the one-line
// reason; a refused name writes nothing.
std::string Save(const SaveData::Galaxy &galaxy, const GalaxyList::Galaxy &entry);
// Deletes the author's galaxy: its definition, backup, progress and list entry. Empty when done,
// else why not.
std::string Remove(const std::string &name);

struct Definition {
  std::string text;
  std::string source;
};
// The author's own definition when there is one, else the shipped "Galaxy/" + name; the source
// says which. None when the name is unusable or neither exists; a file that exists but cannot be
// read gives its reason in `failure`.
struct Found {
  std::optional<Definition> definition;
  std::string failure;
};
Found FindDefinition(const std::string &name);
// Only the author's own definition.
Found FindOwn(const std::string &name);

// The galaxy's entry in the author's list, else in the shipped list.
std::optional<GalaxyList::Galaxy> FindEntry(const std::string &name);

// Galaxies an earlier version saved into the data folder itself (listed in a GalaxyList.json
// there) move into the authored folder, except names that are another file of the game; the
// old list goes once nothing listed is left behind. Returns how many moved.
int MoveFromOldPlace();

} // namespace AuthoredGalaxy
