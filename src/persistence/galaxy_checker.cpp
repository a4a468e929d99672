#include "persistence/galaxy_checker.h"

#include <cmath>
#include <map>
#include <set>

#include <rapidjson/document.h>

#include "persistence/galaxy_document.h"
#include "persistence/galaxy_list_document.h"
#include "persistence/galaxy_save_and_load.h"
#include "platform/json_parse.h"
#include "world/planet.h"
#include "world/resources_base.h"

namespace {

std::string Indexed(const std::string_view list, const size_t index) {
  return std::string(list) + "[" + std::to_string(index) + "]";
}

// A reader's line is "file: field: reason"; a line without the file names no field.
GalaxyProblem FromReaderLine(const std::string &fileName, const std::string &line) {
  const std::string prefix = fileName + ": ";
  if (line.rfind(prefix, 0) != 0) {
    return {fileName, "Version", line};
  }
  const std::string rest = line.substr(prefix.size());
  const size_t split = rest.find(": ");
  if (split == std::string::npos) {
    return {fileName, "", rest};
  }
  return {fileName, rest.substr(0, split), rest.substr(split + 2)};
}

class DocumentChecker {
public:
  DocumentChecker(const SaveData::Galaxy &galaxy, std::string fileName, std::vector<GalaxyProblem> &problems)
      : galaxy(galaxy), fileName(std::move(fileName)), problems(problems) {}

  void Run() {
    CheckNames();
    CheckReferences();
    CheckOwners();
    CheckPlacement();
    CheckGoal();
    CheckYields();
  }

private:
  void Add(std::string field, std::string reason) { problems.push_back({fileName, std::move(field), std::move(reason)}); }

  bool IsPlanet(const std::string &name) const { return planetNames.count(name) != 0; }
  bool IsWarship(const std::string &name) const { return warshipNames.count(name) != 0; }

  template <typename Record>
  void CheckNameList(const std::vector<Record> &records, const std::string_view list, std::set<std::string> &names) {
    for (size_t i = 0; i < records.size(); ++i) {
      const std::string &name = records[i].Name;
      if (name.empty()) {
        Add(Indexed(list, i) + ".Name", "the name is empty");
      } else if (!names.insert(name).second) {
        Add(Indexed(list, i) + ".Name", "the name \"" + name + "\" is used more than once");
      }
    }
  }

  void CheckNames() {
    CheckNameList(galaxy.Planets, "Planets", planetNames);
    CheckNameList(galaxy.Warships, "Warships", warshipNames);
  }

  void RequirePlanet(const std::string &name, std::string field) {
    if (!name.empty() && !IsPlanet(name)) {
      Add(std::move(field), "no planet is named \"" + name + "\"");
    }
  }

  void CheckReferences() {
    for (size_t i = 0; i < galaxy.Planets.size(); ++i) {
      RequirePlanet(galaxy.Planets[i].ProvidingTo, Indexed("Planets", i) + ".ProvidingTo");
    }
    for (size_t i = 0; i < galaxy.SpaceProbes.size(); ++i) {
      const std::string &start = galaxy.SpaceProbes[i].StartPlanetName;
      const std::string field = Indexed("SpaceProbes", i) + ".StartPlanetName";
      start.empty() ? Add(field, "the probe names no start planet") : RequirePlanet(start, field);
    }
    for (size_t i = 0; i < galaxy.Cargos.size(); ++i) {
      const SaveData::Cargo &cargo = galaxy.Cargos[i];
      for (const auto &[name, member] : {std::pair{&cargo.FromPlanetName, "FromPlanetName"},
                                         std::pair{&cargo.ToPlanetName, "ToPlanetName"}}) {
        const std::string field = Indexed("Cargos", i) + "." + member;
        name->empty() ? Add(field, "the route names no planet") : RequirePlanet(*name, field);
      }
    }
    RequirePlanet(galaxy.AI.SettlingTargetPlanetName, "AI.SettlingTargetPlanetName");
    RequirePlanet(galaxy.AI.AttackMissionName, "AI.AttackMissionName");
    for (size_t i = 0; i < galaxy.AI.AttackMissionWarshipNames.size(); ++i) {
      const std::string &name = galaxy.AI.AttackMissionWarshipNames[i];
      if (!IsWarship(name)) {
        Add(Indexed("AI.AttackMissionWarshipNames", i), "no warship is named \"" + name + "\"");
      }
    }
  }

  void CheckOwners() {
    for (const SaveData::Planet &planet : galaxy.Planets) {
      if (planet.Owner == static_cast<int>(Owner::Player)) {
        return;
      }
    }
    Add("Planets", "no planet is owned by the player");
  }

  void CheckPlacement() {
    const float half = galaxy.HalfHeight;
    for (size_t i = 0; i < galaxy.Planets.size(); ++i) {
      const SaveData::Planet &planet = galaxy.Planets[i];
      const float radius = planet.Radius * Planet::Size;
      const sf::Vec2 offset{planet.Position.x - galaxy.Center.x, planet.Position.y - galaxy.Center.y};
      if (std::fabs(offset.x) + radius > half || std::fabs(offset.y) + radius > half) {
        Add(Indexed("Planets", i) + ".Position", "the planet reaches outside the galaxy's extent (Center ± HalfHeight)");
      }
      for (size_t j = 0; j < i; ++j) {
        const SaveData::Planet &other = galaxy.Planets[j];
        const float reach = radius + other.Radius * Planet::Size;
        if (std::hypot(planet.Position.x - other.Position.x, planet.Position.y - other.Position.y) < reach) {
          Add(Indexed("Planets", i) + ".Position", "the planet overlaps " + Indexed("Planets", j) + " \"" + other.Name + "\"");
        }
      }
    }
  }

  void CheckGoal() {
    const int residence = ToIndex(BuildingType::Residence);
    if (galaxy.Goal > 0) {
      // Uninhabitable planets can never hold a residence; terraformable ones can after terraforming.
      int colonisable = 0;
      for (const SaveData::Planet &planet : galaxy.Planets) {
        colonisable += planet.Type != static_cast<int>(PlanetType::Uninhabitable) ? 1 : 0;
      }
      if (galaxy.Goal > colonisable) {
        Add("Goal", "the goal asks for " + std::to_string(galaxy.Goal) + " colonised planets but only " +
                        std::to_string(colonisable) + " planets can hold a residence");
      }
      return;
    }
    for (const SaveData::Planet &planet : galaxy.Planets) {
      if (planet.Owner == static_cast<int>(Owner::Alien) && planet.Buildings[residence]) {
        return;
      }
    }
    Add("Goal", "a conquest goal needs an alien planet with a residence, and there is none");
  }

  void CheckRange(const SaveData::ResourceArray &values, const std::string &field, const int high) {
    for (size_t k = 0; k < values.size(); ++k) {
      if (values[k] < 0 || values[k] > high) {
        Add(Indexed(field, k), std::to_string(values[k]) + " is outside 0.." + std::to_string(high));
      }
    }
  }

  // Stocks out of range are clamped by the reader, which leaves a notice for each.
  void CheckYields() {
    for (size_t i = 0; i < galaxy.Planets.size(); ++i) {
      CheckRange(galaxy.Planets[i].DefaultYields, Indexed("Planets", i) + ".DefaultYields", ResourcesBase::LimitedMaxCount);
      CheckRange(galaxy.Planets[i].Yields, Indexed("Planets", i) + ".Yields", ResourcesBase::LimitedMaxCount);
    }
  }

  const SaveData::Galaxy &galaxy;
  const std::string fileName;
  std::vector<GalaxyProblem> &problems;
  std::set<std::string> planetNames;
  std::set<std::string> warshipNames;
};

} // namespace

std::vector<GalaxyProblem> CheckGalaxyDocument(const std::string_view text, const std::string &fileName) {
  std::vector<GalaxyProblem> problems;
  const GalaxySaveAndLoad loader;
  const ReadResult<SaveData::Galaxy> read = loader.Read(text, fileName);
  if (!read.Ok()) {
    problems.push_back(FromReaderLine(fileName, read.error));
    return problems;
  }
  for (const std::string &notice : read.notices) {
    problems.push_back(FromReaderLine(fileName, notice));
  }
  DocumentChecker(*read.value, fileName, problems).Run();
  return problems;
}

std::vector<GalaxyProblem> CheckGalaxyListDocument(const std::string_view text, const std::string &fileName,
                                                   const DefinitionLookup &definitionOf) {
  std::vector<GalaxyProblem> problems;
  const ReadResult<GalaxyList::GalaxyList> read = ReadGalaxyList(text, fileName);
  if (!read.Ok()) {
    problems.push_back(FromReaderLine(fileName, read.error));
    return problems;
  }
  for (const std::string &notice : read.notices) {
    problems.push_back(FromReaderLine(fileName, notice));
  }
  std::map<std::string, size_t> firstEntry;
  for (size_t i = 0; i < read.value->Galaxies.size(); ++i) {
    const GalaxyList::Galaxy &entry = read.value->Galaxies[i];
    const std::string field = Indexed("Galaxies", i);
    if (const auto [first, added] = firstEntry.emplace(entry.Name, i); !added) {
      problems.push_back({fileName, field + ".Name", "\"" + entry.Name + "\" is listed again after " + Indexed("Galaxies", first->second)});
      continue;
    }
    const std::optional<std::string> definition = definitionOf(entry.Name);
    if (!definition) {
      problems.push_back({fileName, field + ".Name", "there is no definition of the galaxy \"" + entry.Name + "\""});
      continue;
    }
    const ReadResult<SaveData::Galaxy> galaxy = ReadGalaxy(*definition, entry.Name);
    if (!galaxy.Ok()) {
      problems.push_back({fileName, field + ".Name", "the definition of \"" + entry.Name + "\" cannot be read"});
    } else if (galaxy.value->Package != entry.Package) {
      problems.push_back({fileName, field + ".Package",
                          std::to_string(entry.Package) + " differs from the definition's Package " +
                              std::to_string(galaxy.value->Package)});
    }
  }
  return problems;
}

bool IsGalaxyListText(const std::string_view text) {
  rapidjson::Document document;
  return !sf::ParseJson(document, text) && document.IsObject() && document.HasMember("Galaxies") &&
         !document.HasMember("Planets");
}
