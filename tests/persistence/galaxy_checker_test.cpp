// The galaxy checker: one broken thing in a clean document gives exactly one problem naming the
// field; the shipped galaxies and their list are clean; starfold-sim --check prints the lines and
// exits 3 on any problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "fixture_text.h"
#include "persistence/galaxy_checker.h"
#include "temp_data_dir.h"

namespace {

using rapidjson::Document;
using rapidjson::Value;

// The clean fixture with one edit made to its parsed form.
std::string Edited(const std::function<void(Document &)> &edit) {
  Document document;
  document.Parse(FixtureText("small_definition.json").c_str());
  edit(document);
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  document.Accept(writer);
  return buffer.GetString();
}

Value &Planet(Document &document, const int index) { return document["Planets"][index]; }

void SetString(Document &document, Value &object, const char *member, const char *text) {
  object[member].SetString(text, document.GetAllocator());
}

struct BrokenCase {
  const char *what;
  std::function<void(Document &)> edit;
  const char *field;
  const char *reasonPart;
};

const BrokenCase BrokenCases[] = {
    {"text the loader refuses", [](Document &d) { Planet(d, 1)["Owner"].SetInt(7); }, "Planets[1].Owner",
     "not in the range"},
    {"a version newer than the game", [](Document &d) { SetString(d, d, "Version", "99.0"); }, "Version",
     "Application version is older"},
    {"a planet picture that does not exist", [](Document &d) { Planet(d, 1)["SpriteIndex"].SetInt(40); },
     "Planets[1].SpriteIndex", "no planet picture"},
    {"an empty planet name", [](Document &d) { SetString(d, Planet(d, 1), "Name", ""); }, "Planets[1].Name", "empty"},
    {"a planet name used twice", [](Document &d) { SetString(d, Planet(d, 2), "Name", "Home"); }, "Planets[2].Name",
     "more than once"},
    {"providing to a planet that does not exist", [](Document &d) { SetString(d, Planet(d, 0), "ProvidingTo", "Nowhere"); },
     "Planets[0].ProvidingTo", "\"Nowhere\""},
    {"a settling target that does not exist",
     [](Document &d) { SetString(d, d["AI"], "SettlingTargetPlanetName", "Nowhere"); }, "AI.SettlingTargetPlanetName",
     "no planet"},
    {"an attack mission on a planet that does not exist",
     [](Document &d) { SetString(d, d["AI"], "AttackMissionName", "Nowhere"); }, "AI.AttackMissionName", "no planet"},
    {"a cargo route from a planet that does not exist",
     [](Document &d) {
       Value cargo(rapidjson::kObjectType);
       auto &a = d.GetAllocator();
       Value position(rapidjson::kObjectType);
       position.AddMember("x", 0, a).AddMember("y", 0, a);
       Value resources(rapidjson::kArrayType);
       for (int k = 0; k < 5; ++k) {
         resources.PushBack(1, a);
       }
       cargo.AddMember("Position", position, a).AddMember("FromPlanetName", "Gone", a);
       cargo.AddMember("ToPlanetName", "Home", a).AddMember("Resources", resources, a);
       d["Cargos"].PushBack(cargo, a);
     },
     "Cargos[0].FromPlanetName", "\"Gone\""},
    {"no player planet", [](Document &d) { Planet(d, 0)["Owner"].SetInt(0); }, "Planets", "owned by the player"},
    {"two planets overlapping",
     [](Document &d) { Planet(d, 1)["Position"]["x"].SetInt(-300), Planet(d, 1)["Position"]["y"].SetInt(0); },
     "Planets[1].Position", "overlaps Planets[0]"},
    {"a planet reaching outside the extent", [](Document &d) { Planet(d, 1)["Position"]["x"].SetInt(1400); },
     "Planets[1].Position", "outside the galaxy's extent"},
    {"more planets to colonise than can hold a residence", [](Document &d) { d["Goal"].SetInt(4); }, "Goal",
     "only 3 planets"},
    {"uninhabitable planets do not count towards colonising",
     [](Document &d) { d["Goal"].SetInt(3), Planet(d, 1)["Type"].SetInt(0); }, "Goal", "only 2 planets"},
    {"a conquest galaxy without an alien residence",
     [](Document &d) { d["Goal"].SetInt(0), Planet(d, 2)["Buildings"][3].SetBool(false); }, "Goal",
     "alien planet with a residence"},
    {"a stock above its cap", [](Document &d) { Planet(d, 0)["Inventory"][1].SetInt(1200); }, "Planets[0].Inventory[1]",
     "outside 0..999"},
    {"a negative default yield", [](Document &d) { Planet(d, 1)["DefaultYields"][4].SetInt(-2); },
     "Planets[1].DefaultYields[4]", "outside 0..999"},
    {"a yield above the cap", [](Document &d) { Planet(d, 1)["Yields"][0].SetInt(5000); }, "Planets[1].Yields[0]",
     "outside 0..999"},
};

std::string FixtureDir() { return STARFOLD_FIXTURE_DIR; }
std::string ContentDir() { return std::filesystem::path(STARFOLD_FIXTURE_DIR).parent_path().parent_path() / "content/Galaxy"; }

struct CheckRun {
  int status = -1;
  std::string out;
};

CheckRun Check(const TempDataDir &dir, const std::string &arguments) {
  const std::string out = dir.File("check_out");
  const int raw = std::system((std::string(STARFOLD_SIM) + " --check " + arguments + " >" + out).c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadTextFile(out)};
}

} // namespace

TEST(GalaxyChecker, TheFixtureIsClean) {
  EXPECT_TRUE(CheckGalaxyDocument(FixtureText("small_definition.json"), "small.json").empty());
}

TEST(GalaxyChecker, EachBrokenDocumentGivesOneProblemNamingItsField) {
  for (const BrokenCase &broken : BrokenCases) {
    SCOPED_TRACE(broken.what);
    const std::vector<GalaxyProblem> problems = CheckGalaxyDocument(Edited(broken.edit), "broken.json");
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? std::string("none") : problems[1].Line());
    EXPECT_EQ(problems[0].file, "broken.json");
    EXPECT_EQ(problems[0].field, broken.field);
    EXPECT_NE(problems[0].reason.find(broken.reasonPart), std::string::npos) << problems[0].reason;
  }
}

TEST(GalaxyChecker, ListsEveryProblemOfADocumentNotOnlyTheFirst) {
  const std::string text = Edited([](Document &d) {
    SetString(d, Planet(d, 2), "Name", "Home");
    d["Goal"].SetInt(9);
    Planet(d, 0)["Owner"].SetInt(0);
  });
  std::vector<std::string> fields;
  for (const GalaxyProblem &problem : CheckGalaxyDocument(text, "f.json")) {
    fields.push_back(problem.field);
  }
  EXPECT_EQ(fields, (std::vector<std::string>{"Planets[2].Name", "Planets", "Goal"}));
}

TEST(GalaxyChecker, GalaxyListEntriesNeedADefinitionWithTheSamePackage) {
  const std::map<std::string, std::string> definitions = {{"Fixture", FixtureText("small_definition.json")}};
  const DefinitionLookup lookup = [&definitions](const std::string &name) -> std::optional<std::string> {
    const auto found = definitions.find(name);
    return found != definitions.end() ? std::optional(found->second) : std::nullopt;
  };
  struct ListCase {
    const char *entries;
    std::vector<GalaxyProblem> expected;
  };
  const ListCase cases[] = {
      {R"({"Name":"Fixture","Package":3,"ImageIndex":0,"Size":1})", {}},
      {R"({"Name":"Fixture","Package":1,"ImageIndex":0,"Size":1})",
       {{"list.json", "Galaxies[0].Package", "1 differs from the definition's Package 3"}}},
      {R"({"Name":"Lost","Package":3,"ImageIndex":0,"Size":1})",
       {{"list.json", "Galaxies[0].Name", "there is no definition of the galaxy \"Lost\""}}},
      {R"({"Name":"Fixture","Package":3,"ImageIndex":0,"Size":1},{"Name":"Fixture","Package":3,"ImageIndex":1,"Size":1})",
       {{"list.json", "Galaxies[1].Name", "\"Fixture\" is listed again after Galaxies[0]"}}},
  };
  for (const ListCase &listCase : cases) {
    SCOPED_TRACE(listCase.entries);
    const std::string text = std::string(R"({"Version":"1","Galaxies":[)") + listCase.entries + "]}";
    ASSERT_TRUE(IsGalaxyListText(text));
    EXPECT_EQ(CheckGalaxyListDocument(text, "list.json", lookup), listCase.expected);
  }
  EXPECT_FALSE(IsGalaxyListText(FixtureText("small_definition.json")));
}

TEST(GalaxyChecker, EveryShippedGalaxyAndTheGalaxyListPassTheCommand) {
  TempDataDir dir;
  std::string files;
  for (const auto &entry : std::filesystem::directory_iterator(ContentDir())) {
    files += ' ';
    files += entry.path().string();
  }
  const CheckRun run = Check(dir, files);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.status, 0);
}

TEST(GalaxyChecker, TheCommandPrintsOneLinePerProblemAndExits3) {
  TempDataDir dir;
  const std::string broken = dir.File("Broken.json");
  ASSERT_TRUE(sf::Files::WriteAtomic(broken, Edited([](Document &d) {
    SetString(d, Planet(d, 0), "ProvidingTo", "Nowhere");
    d["Goal"].SetInt(8);
  })));
  const std::string list = dir.File("GalaxyList.json");
  ASSERT_TRUE(sf::Files::WriteAtomic(list, R"({"Version":"1","Galaxies":[{"Name":"Broken","Package":0,"ImageIndex":0,"Size":0},
    {"Name":"Cradle","Package":0,"ImageIndex":0,"Size":0}]})"));
  const std::string clean = FixtureDir() + "/small_definition.json";
  const CheckRun run = Check(dir, clean + " " + broken + " " + list + " " + dir.File("Missing.json"));
  EXPECT_EQ(run.status, 3);
  EXPECT_EQ(run.out, broken + ": Planets[0].ProvidingTo: no planet is named \"Nowhere\"\n" + broken +
                         ": Goal: the goal asks for 8 colonised planets but only 3 planets can hold a residence\n" + list +
                         ": Galaxies[0].Package: 0 differs from the definition's Package 3\n" + dir.File("Missing.json") +
                         ": cannot be read\n");
  EXPECT_EQ(Check(dir, clean).status, 0);
}
