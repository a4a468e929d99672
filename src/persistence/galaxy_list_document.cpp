/*
 * Turns the galaxy list into JSON and back. Reading goes through ReadDocument, which hands a field
 * reader to a callback that builds the list entry by entry, and an entry with an unusable name is
 * dropped with a notice rather than failing the whole list. Writing uses the same member names, so
 * a member added on one side needs its counterpart on the other.
 */
#include "persistence/galaxy_list_document.h"

#include <cstdint>

#include "persistence/galaxy_name.h"
#include "persistence/json_fields.h"

namespace {
// Far more galaxies than any menu offers; a longer list is refused as soon as it is seen.
const sf::JsonLimits ListLimits{.elements = 10000};
} // namespace

ReadResult<GalaxyList::GalaxyList> ReadGalaxyList(const std::string_view text, const std::string &fileName,
                                                  const ReadMode mode) {
  return ReadDocument<GalaxyList::GalaxyList>(text, fileName, [](JsonFields &fields, const JsonFields::Value &document) {
    GalaxyList::GalaxyList list;
    list.Version = fields.String(document, "Version");
    fields.EachObject(document, "Galaxies", [&](const JsonFields::Value &element) {
      GalaxyList::Galaxy galaxy;
      galaxy.Name = fields.String(element, "Name");
      galaxy.Package = fields.Int(element, "Package");
      galaxy.ImageIndex = fields.Int(element, "ImageIndex");
      // The upper bound is the largest int, so only a negative index can fall outside.
      fields.RequireRange(galaxy.ImageIndex, 0, INT32_MAX, "ImageIndex");
      galaxy.Size = fields.Int(element, "Size");
      galaxy.Idea = fields.String(element, "Idea");
      // Judged after the other members have been read, so those of an entry about to be dropped
      // still pass through the field reader.
      if (const std::string problem = GalaxyNameProblem(galaxy.Name); !problem.empty()) {
        fields.Notice("Name", problem + "; the galaxy is left out");
        // Leaves only the callback for this entry; the following entries are still read, and the
        // order of the kept ones does not change.
        return;
      }
      list.Galaxies.push_back(std::move(galaxy));
    });
    return list;
  }, ListLimits, mode);
}

std::string WriteGalaxyList(const GalaxyList::GalaxyList &list, const JsonLayout layout) {
  return WriteJson(layout, [&list](auto &out) {
    out.StartObject();
    out.Key("Version");
    out.String(list.Version);
    out.Key("Galaxies");
    out.StartArray();
    for (const GalaxyList::Galaxy &galaxy : list.Galaxies) {
      out.StartObject();
      out.Key("Name");
      out.String(galaxy.Name);
      out.Key("Package");
      out.Int(galaxy.Package);
      out.Key("ImageIndex");
      out.Int(galaxy.ImageIndex);
      out.Key("Size");
      out.Int(galaxy.Size);
      // Optional: a list without ideas is written as before.
      if (!galaxy.Idea.empty()) {
        out.Key("Idea");
        out.String(galaxy.Idea);
      }
      out.EndObject();
    }
    out.EndArray();
    out.EndObject();
  });
}
