#include "persistence/authored_galaxy.h"

#include <algorithm>

#include "persistence/galaxy_document.h"
#include "persistence/galaxy_list_document.h"
#include "persistence/galaxy_name.h"
#include "platform/assets.h"
#include "platform/files.h"

namespace {

std::optional<GalaxyList::GalaxyList> ReadList(const std::optional<std::string> &text, const std::string &source) {
  if (!text) {
    return std::nullopt;
  }
  ReadResult<GalaxyList::GalaxyList> read = ReadGalaxyList(*text, source);
  return read.value;
}

std::optional<GalaxyList::GalaxyList> AuthorList() {
  const std::string path = AuthoredGalaxy::ListPath();
  return ReadList(sf::Files::Exists(path) ? sf::Files::ReadAll(path) : std::nullopt, path);
}

std::optional<GalaxyList::GalaxyList> ShippedList() {
  return ReadList(sf::Assets::LoadText("Galaxy/GalaxyList"), "Galaxy/GalaxyList");
}

std::optional<GalaxyList::Galaxy> EntryIn(const std::optional<GalaxyList::GalaxyList> &list, const std::string &name) {
  if (!list) {
    return std::nullopt;
  }
  const auto found = std::find_if(list->Galaxies.begin(), list->Galaxies.end(),
                                  [&name](const GalaxyList::Galaxy &entry) { return entry.Name == name; });
  return found != list->Galaxies.end() ? std::optional(*found) : std::nullopt;
}

} // namespace

std::string AuthoredGalaxy::ListPath() { return sf::Files::DataPath(ListFileName); }

std::string AuthoredGalaxy::Save(const SaveData::Galaxy &galaxy, const GalaxyList::Galaxy &entry) {
  if (const std::string problem = GalaxyNameProblem(galaxy.Name); !problem.empty()) {
    return "Cannot save the galaxy: " + problem;
  }
  GalaxyList::GalaxyList list = AuthorList().value_or(ShippedList().value_or(GalaxyList::GalaxyList{}));
  const auto found = std::find_if(list.Galaxies.begin(), list.Galaxies.end(),
                                  [&galaxy](const GalaxyList::Galaxy &listed) { return listed.Name == galaxy.Name; });
  GalaxyList::Galaxy listed = entry;
  listed.Name = galaxy.Name;
  listed.Package = galaxy.Package;
  if (found != list.Galaxies.end()) {
    *found = listed;
  } else {
    list.Galaxies.push_back(listed);
  }
  const std::string path = EditedFilePath(galaxy.Name);
  if (const sf::WriteOutcome written = sf::Files::WriteAtomic(path, WriteGalaxy(galaxy, JsonLayout::Indented)); !written) {
    return "Cannot write " + path + ": " + written.failure;
  }
  if (const sf::WriteOutcome written = sf::Files::WriteAtomic(ListPath(), WriteGalaxyList(list, JsonLayout::Indented));
      !written) {
    return "Cannot write " + ListPath() + ": " + written.failure;
  }
  return {};
}

std::optional<AuthoredGalaxy::Definition> AuthoredGalaxy::FindDefinition(const std::string &name) {
  if (!IsUsableGalaxyName(name)) {
    return std::nullopt;
  }
  const std::string path = EditedFilePath(name);
  if (sf::Files::Exists(path)) {
    if (std::optional<std::string> text = sf::Files::ReadAll(path)) {
      return Definition{std::move(*text), path};
    }
  }
  const std::string asset = "Galaxy/" + name;
  if (std::optional<std::string> text = sf::Assets::LoadText(asset)) {
    return Definition{std::move(*text), asset};
  }
  return std::nullopt;
}

std::optional<GalaxyList::Galaxy> AuthoredGalaxy::FindEntry(const std::string &name) {
  if (std::optional<GalaxyList::Galaxy> own = EntryIn(AuthorList(), name)) {
    return own;
  }
  return EntryIn(ShippedList(), name);
}
