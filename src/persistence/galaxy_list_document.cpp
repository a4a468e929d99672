#include "persistence/galaxy_list_document.h"

#include <cstdint>

#include "persistence/galaxy_name.h"
#include "persistence/json_fields.h"

ReadResult<GalaxyList::GalaxyList> ReadGalaxyList(const std::string_view text, const std::string &fileName) {
  ReadResult<GalaxyList::GalaxyList> result;
  JsonFields fields(fileName);
  rapidjson::Document document;
  if (!fields.Parse(document, text)) {
    result.error = fields.Error();
    return result;
  }
  GalaxyList::GalaxyList list;
  list.Version = fields.String(document, "Version");
  if (const JsonFields::Value *galaxies = fields.Array(document, "Galaxies"); galaxies != nullptr) {
    for (rapidjson::SizeType i = 0; i < galaxies->Size() && !fields.Failed(); ++i) {
      const JsonFields::Scope scope = fields.EnterElement("Galaxies", i);
      const JsonFields::Value &element = (*galaxies)[i];
      if (!element.IsObject()) {
        fields.Fail("", "expected an object");
        break;
      }
      GalaxyList::Galaxy galaxy;
      galaxy.Name = fields.String(element, "Name");
      galaxy.Package = fields.Int(element, "Package");
      galaxy.ImageIndex = fields.Int(element, "ImageIndex");
      fields.RequireRange(galaxy.ImageIndex, 0, INT32_MAX, "ImageIndex");
      galaxy.Size = fields.Int(element, "Size");
      if (const std::string problem = GalaxyNameProblem(galaxy.Name); !problem.empty()) {
        fields.Notice("Name", problem + "; the galaxy is left out");
        continue;
      }
      list.Galaxies.push_back(std::move(galaxy));
    }
  }
  if (fields.Failed()) {
    result.error = fields.Error();
    return result;
  }
  result.value = std::move(list);
  result.notices = std::move(fields.Notices());
  return result;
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
      out.EndObject();
    }
    out.EndArray();
    out.EndObject();
  });
}
