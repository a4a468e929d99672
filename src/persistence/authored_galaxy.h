#pragma once
// The galaxy author's files in the data folder: each definition as NAME.json, written indented,
// and a GalaxyList.json beside them that lists them as the shipped list would.
#include <optional>
#include <string>

#include "persistence/galaxy_list.h"
#include "persistence/save_data.h"

namespace AuthoredGalaxy {

constexpr const char *ListFileName = "GalaxyList.json";

std::string ListPath();

// Writes the definition to the data folder + "/" + Name + ".json" and adds the entry to the
// data folder's galaxy list (replacing an entry of that name; a new list starts as a copy of the
// shipped one). Empty when both are written, else the one-line reason nothing was written.
std::string Save(const SaveData::Galaxy &galaxy, const GalaxyList::Galaxy &entry);

// The author's own definition when there is one, else the shipped "Galaxy/" + name; the source
// says which. None when the name is unusable or neither exists.
struct Definition {
  std::string text;
  std::string source;
};
std::optional<Definition> FindDefinition(const std::string &name);

// The galaxy's entry in the data folder's list, else in the shipped list.
std::optional<GalaxyList::Galaxy> FindEntry(const std::string &name);

} // namespace AuthoredGalaxy
