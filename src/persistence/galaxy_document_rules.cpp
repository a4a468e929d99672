/*
 * Checks an already parsed galaxy for mistakes of meaning and appends a problem with file, field
 * and reason for what it finds. CheckDocumentRules sets up a short-lived checker over the caller's
 * galaxy and list, and Run drives the checks in a fixed order. The first steps build two lookups,
 * planets sorted along x and sets of planet and warship names, which the later checks query. The
 * galaxy is only read, and a problem found by one check does not keep the next from running.
 */
#include "persistence/galaxy_document_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "persistence/galaxy_document.h"
#include "world/asteroid.h"
#include "world/black_hole.h"
#include "world/building.h"
#include "world/planet.h"
#include "world/resources_base.h"
#include "world/sorted_by_x.h"

namespace {

// Means "no planet". Being larger than any real index, it also serves as the starting minimum of a
// search and as a limit that excludes nothing.
constexpr size_t None = std::numeric_limits<size_t>::max();

std::string Indexed(const std::string_view list, const size_t index) {
  return std::string(list) + "[" + std::to_string(index) + "]";
}

float Distance(const sf::Vec2 a, const sf::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class DocumentRules {
public:
  // Keeps references, not copies, so the galaxy, the file name and the list must outlive the
  // checker.
  DocumentRules(const SaveData::Galaxy &galaxy, const std::string &fileName, std::vector<GalaxyProblem> &problems)
      : galaxy(galaxy), fileName(fileName), problems(problems) {}

  // The order matters: IndexPlanets comes before CheckPlacement and CheckHazards, which search
  // byX, and CheckNames before CheckReferences, which would otherwise report every planet and
  // warship it looks up as unknown.
  void Run() {
    IndexPlanets();
    CheckPackage();
    CheckNames();
    CheckReferences();
    CheckOwners();
    CheckPlacement();
    CheckHazards();
    CheckGoal();
    CheckYields();
    CheckBuildings();
  }

private:
  void Add(std::string field, std::string reason) {
    problems.push_back({fileName, std::move(field), std::move(reason)});
  }

  bool IsPlanet(const std::string &name) const { return planetNames.count(name) != 0; }
  bool IsWarship(const std::string &name) const { return warshipNames.count(name) != 0; }
  // Radius in the document is a factor on Planet::Size; only the product can be compared with
  // positions and distances.
  float RadiusOf(const size_t planet) const { return galaxy.Planets[planet].Radius * Planet::Size; }
  // Gives the index as well as the name, since a name may be empty or shared by several planets.
  std::string PlanetNamed(const size_t planet) const {
    return Indexed("Planets", planet) + " \"" + galaxy.Planets[planet].Name + "\"";
  }

  // Near-object questions go through the planets sorted along x, so stacked or crowded planets
  // cost the strip around each, not every pair.
  void IndexPlanets() {
    byX.Reserve(galaxy.Planets.size());
    for (size_t i = 0; i < galaxy.Planets.size(); ++i) {
      byX.Add(galaxy.Planets[i].Position.x, i);
      // The strip searched around a point has to be wide enough for the largest planet, which can
      // reach the point from farther away than the others.
      widestRadius = std::max(widestRadius, RadiusOf(i));
    }
    byX.Sort();
  }

  // The first planet (in document order, below before) that lies closer to at than reach plus its
  // own radius.
  size_t FirstPlanetWithin(const sf::Vec2 at, const float reach, const size_t before) const {
    // The strip along x is a coarse filter, and the true distance with the planet's own radius
    // decides. With reach 5 and planets of radius 2 and 10, the strip extends 15 to each side, yet
    // the small planet counts only when closer than 7. Objects that exactly touch are not within.
    // The test against first keeps the lowest index whatever order the planets are visited in.
    size_t first = None;
    byX.ForEach(at.x, reach + widestRadius, [&](const size_t j) {
      if (j < before && j < first && Distance(at, galaxy.Planets[j].Position) < reach + RadiusOf(j)) {
        first = j;
      }
    });
    return first;
  }

  void CheckPackage() {
    if (galaxy.Package > GalaxyLimits::HighestPackage) {
      Add("Package", std::to_string(galaxy.Package) + " is above the highest content level, " +
                         std::to_string(GalaxyLimits::HighestPackage));
    }
  }

  // The first record with a name keeps it and later ones are reported, so three planets of one
  // name give two problems. Empty names never enter the set, so a lookup of an empty name fails.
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

  // Planets and warships have separate sets, so a warship may bear a planet's name.
  void CheckNames() {
    CheckNameList(galaxy.Planets, "Planets", planetNames);
    CheckNameList(galaxy.Warships, "Warships", warshipNames);
  }

  // An empty name passes as "no reference". Callers whose field must name a planet test for empty
  // themselves before coming here.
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
      // Both ends are checked on their own, so a route with two bad ends gives two problems. The
      // pairs hold pointers to spare copying the names.
      for (const auto &[name, member] :
           {std::pair{&cargo.FromPlanetName, "FromPlanetName"}, std::pair{&cargo.ToPlanetName, "ToPlanetName"}}) {
        const std::string field = Indexed("Cargos", i) + "." + member;
        name->empty() ? Add(field, "the route names no planet") : RequirePlanet(*name, field);
      }
    }
    RequirePlanet(galaxy.AI.SettlingTargetPlanetName, "AI.SettlingTargetPlanetName");
    RequirePlanet(galaxy.AI.AttackMissionName, "AI.AttackMissionName");
    for (size_t i = 0; i < galaxy.AI.AttackMissionWarshipNames.size(); ++i) {
      const std::string &name = galaxy.AI.AttackMissionWarshipNames[i];
      // Unlike the planet references above, an empty entry is reported here too, because the set
      // holds no empty name.
      if (!IsWarship(name)) {
        Add(Indexed("AI.AttackMissionWarshipNames", i), "no warship is named \"" + name + "\"");
      }
    }
  }

  void CheckOwners() {
    // One player planet is enough. A galaxy without planets falls through the loop and is reported
    // as well.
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
      const float radius = RadiusOf(i);
      const sf::Vec2 offset{planet.Position.x - galaxy.Center.x, planet.Position.y - galaxy.Center.y};
      // The extent is a square around Center, and the whole disc must fit, not just its middle.
      // With HalfHeight 100 and radius 10, an offset of 90 passes and 91 is reported.
      if (std::fabs(offset.x) + radius > half || std::fabs(offset.y) + radius > half) {
        Add(Indexed("Planets", i) + ".Position",
            "the planet reaches outside the galaxy's extent (Center ± HalfHeight)");
      }
      // Passing i as the limit compares a planet with earlier ones only: it never meets itself,
      // and an overlapping pair is reported once, at the later planet. A planet over several
      // earlier ones names just the first.
      if (const size_t other = FirstPlanetWithin(planet.Position, radius, i); other != None) {
        Add(Indexed("Planets", i) + ".Position", "the planet overlaps " + PlanetNamed(other));
      }
    }
  }

  // A belt drawn over a planet, or a black hole whose range reaches one, would strike everything
  // that comes to the planet.
  void CheckHazards() {
    for (size_t i = 0; i < galaxy.Asteroids.size(); ++i) {
      // The belt counts as a disc of half its size, and None as the limit lets every planet be
      // considered.
      if (const size_t planet = FirstPlanetWithin(galaxy.Asteroids[i].Position, Asteroid::Size / 2.0f, None);
          planet != None) {
        Add(Indexed("Asteroids", i) + ".Position", "the asteroid belt lies over " + PlanetNamed(planet));
      }
    }
    for (size_t i = 0; i < galaxy.BlackHoles.size(); ++i) {
      // The range need only reach the planet's edge. With a range of 20 and a radius of 5, a
      // planet 24 away is reported and one 25 away is not.
      if (const size_t planet = FirstPlanetWithin(galaxy.BlackHoles[i].Position, BlackHole::Range, None);
          planet != None) {
        Add(Indexed("BlackHoles", i) + ".Position", "the black hole's range (" +
                                                        std::to_string(static_cast<int>(BlackHole::Range)) +
                                                        ") reaches " + PlanetNamed(planet));
      }
    }
  }

  void CheckGoal() {
    const int residence = ToIndex(BuildingType::Residence);
    // A positive Goal is a number of planets to colonise; zero or less means conquest, checked
    // further down.
    if (galaxy.Goal > 0) {
      // Uninhabitable planets can never hold a residence; terraformable ones can after terraforming.
      int colonisable = 0;
      for (const SaveData::Planet &planet : galaxy.Planets) {
        // Planets count whoever owns them. With ten planets, three of them uninhabitable, a Goal
        // of 7 passes and 8 is reported.
        colonisable += planet.Type != static_cast<int>(PlanetType::Uninhabitable) ? 1 : 0;
      }
      if (galaxy.Goal > colonisable) {
        Add("Goal", "the goal asks for " + std::to_string(galaxy.Goal) + " colonised planets but only " +
                        std::to_string(colonisable) + " planets can hold a residence");
      }
      return;
    }
    for (const SaveData::Planet &planet : galaxy.Planets) {
      // A single alien planet with a residence makes conquest possible, so the search ends there.
      if (planet.Owner == static_cast<int>(Owner::Alien) && planet.Buildings[residence]) {
        return;
      }
    }
    Add("Goal", "a conquest goal needs an alien planet with a residence, and there is none");
  }

  // Both ends of the range are allowed, and each bad value gets its own problem with its index in
  // the field.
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
      CheckRange(galaxy.Planets[i].DefaultYields, Indexed("Planets", i) + ".DefaultYields",
                 ResourcesBase::LimitedMaxCount);
      CheckRange(galaxy.Planets[i].Yields, Indexed("Planets", i) + ".Yields", ResourcesBase::LimitedMaxCount);
    }
  }

  // What play asks before a building goes up, asked of the buildings a document starts with.
  std::string MissingFor(const SaveData::Planet &planet, const BuildingType type) const {
    const auto built = [&planet](const BuildingType other) { return planet.Buildings[ToIndex(other)]; };
    // A terraformable planet fails this test although CheckGoal counts it: the goal asks what a
    // planet can become, this asks what it is at the start.
    const bool habitable = planet.Type == static_cast<int>(PlanetType::Habitable);
    // Only the first unmet need is returned, and an empty text means none. The Command Center is
    // asked for first because every other building depends on it, so a farm on a barren planet
    // without one is told about the Command Center alone.
    if (type != BuildingType::CommandCenter && !built(BuildingType::CommandCenter)) {
      return "needs a Command Center";
    }
    if ((type == BuildingType::Farm || type == BuildingType::Residence || type == BuildingType::MilitaryBase) &&
        !habitable) {
      return "needs a habitable planet";
    }
    if (type == BuildingType::MilitaryBase && !built(BuildingType::Residence)) {
      return "needs a Residence";
    }
    if (!Building::UnlockedByPackage(galaxy.Package)[ToIndex(type)]) {
      return "is not offered at Package " + std::to_string(galaxy.Package);
    }
    return {};
  }

  // An upgrade flag shares its index with the building it belongs to. As in MissingFor, the first
  // reason found is returned and an empty text means the upgrade is fine.
  std::string UpgradeProblem(const SaveData::Planet &planet, const BuildingType type) const {
    if (type != BuildingType::Mine && type != BuildingType::Farm && type != BuildingType::MilitaryBase) {
      return "has no upgrade";
    }
    if (!planet.Buildings[ToIndex(type)]) {
      return "is upgraded but not built";
    }
    if (type == BuildingType::MilitaryBase && !Building::IsMilitaryBaseUpgradeUnlockedByPackage(galaxy.Package)) {
      return "upgrade is not offered at Package " + std::to_string(galaxy.Package);
    }
    return {};
  }

  void CheckBuildings() {
    const int warp = ToIndex(BuildingType::WarpStation);
    size_t firstWarpStation = None;
    for (size_t i = 0; i < galaxy.Planets.size(); ++i) {
      const SaveData::Planet &planet = galaxy.Planets[i];
      for (int k = 0; k < BuildingTypeCount; ++k) {
        const BuildingType type = static_cast<BuildingType>(k);
        const std::string name = Building::TypeToString(type);
        // Building and upgrade are judged separately, so one type on one planet can give two
        // problems.
        if (planet.Buildings[k]) {
          if (const std::string missing = MissingFor(planet, type); !missing.empty()) {
            Add(Indexed(Indexed("Planets", i) + ".Buildings", k), "the " + name + " " + missing);
          }
        }
        if (planet.Upgrades[k]) {
          if (const std::string problem = UpgradeProblem(planet, type); !problem.empty()) {
            Add(Indexed(Indexed("Planets", i) + ".Upgrades", k), "the " + name + " " + problem);
          }
        }
      }
      if (planet.Buildings[warp]) {
        // The first station in document order is accepted and every later one is reported against
        // it. Stations on planets 1, 4 and 6 give problems at 4 and 6, both naming planet 1.
        if (firstWarpStation == None) {
          firstWarpStation = i;
        } else {
          Add(Indexed(Indexed("Planets", i) + ".Buildings", warp),
              "a second built Warp Station: a galaxy holds at most one, and " + PlanetNamed(firstWarpStation) +
                  " has it");
        }
      }
    }
  }

  const SaveData::Galaxy &galaxy;
  const std::string &fileName;
  std::vector<GalaxyProblem> &problems;
  std::set<std::string> planetNames;
  std::set<std::string> warshipNames;
  SortedByX<size_t> byX;
  float widestRadius = 0.0f;
};

} // namespace

// Appends to the list and leaves what is already in it, so the caller can collect problems from
// several sources.
void CheckDocumentRules(const SaveData::Galaxy &galaxy, const std::string &fileName,
                        std::vector<GalaxyProblem> &problems) {
  DocumentRules(galaxy, fileName, problems).Run();
}
