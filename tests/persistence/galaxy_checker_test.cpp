// The galaxy checker: one broken thing in a clean document gives exactly one problem naming the
// field; the shipped galaxies and their list are clean; starfold-sim --check prints the lines and
// exits 3 on any problem.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <algorithm>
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
  // Parses the fixture, lets the edit change the tree and writes it out again, because the checker
  // takes text. RapidJSON asserts when operator[] meets a member that is absent, so an edit may
  // index only members the fixture has and must use AddMember for new ones.
  Document document;
  // Parse copies the strings into the document, so the temporary fixture text may be gone once
  // this statement ends.
  document.Parse(FixtureText("small_definition.json").c_str());
  edit(document);
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  document.Accept(writer);
  // The returned string copies the buffer's characters before the buffer is destroyed.
  return buffer.GetString();
}

// The result refers into the document. In the fixture index 0 is Home, the player's planet, 1 is
// Field and 2 is Nest, the alien one.
Value &Planet(Document &document, const int index) { return document["Planets"][index]; }

void SetString(Document &document, Value &object, const char *member, const char *text) {
  // The overload with an allocator copies the text; the one without it would keep the caller's
  // pointer.
  object[member].SetString(text, document.GetAllocator());
}

// One edit and the single problem it must cause. The field has to match exactly, the reason only
// in part, so its wording can grow without touching the table.
struct BrokenCase {
  const char *what;
  std::function<void(Document &)> edit;
  const char *field;
  const char *reasonPart;
};

// Each edit has to break one rule and no other, since the test accepts exactly one problem. That
// is why some edits change two members: the overlap case sets y as well as x, so that Planets[1]
// lands on Home.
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
       // A complete route is built so that its origin is the only fault: Home exists and there are
       // five amounts. AddMember and PushBack move their arguments, leaving position, resources
       // and cargo null afterwards, and all parts use the document's allocator so that they live
       // as long as the document.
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

// Goes up two folders from the fixture directory and down into the shipped content. The macro must
// not end in a slash, because parent_path would then remove just the slash in its first step.
// Returning the path as a string relies on narrow native paths, as on POSIX.
std::string ContentDir() { return std::filesystem::path(STARFOLD_FIXTURE_DIR).parent_path().parent_path() / "content/Galaxy"; }

// What one run of the command left behind: its exit code and its standard output.
struct CheckRun {
  // Stays -1 when there is no exit code to report, so it cannot be mistaken for the 0 or 3 the
  // tests expect.
  int status = -1;
  std::string out;
};

// Runs the simulator through the shell with its output sent to a file in dir, which each call
// overwrites. The shell splits the arguments at spaces, so the paths passed in must not contain
// any. Error output is not captured.
CheckRun Check(const TempDataDir &dir, const std::string &arguments) {
  const std::string out = dir.File("check_out");
  const int raw = std::system((std::string(STARFOLD_SIM) + " --check " + arguments + " >" + out).c_str());
  // WEXITSTATUS has a meaning only after a normal exit, hence the test before it.
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadTextFile(out)};
}

} // namespace

// The ground the other cases stand on: a problem in the fixture itself would be added to that of
// each edited document and upset their counts.
TEST(GalaxyChecker, TheFixtureIsClean) {
  EXPECT_TRUE(CheckGalaxyDocument(FixtureText("small_definition.json"), "Fixture.json").empty());
}

TEST(GalaxyChecker, EachBrokenDocumentGivesOneProblemNamingItsField) {
  for (const BrokenCase &broken : BrokenCases) {
    SCOPED_TRACE(broken.what);
    const std::vector<GalaxyProblem> problems = CheckGalaxyDocument(Edited(broken.edit), "Fixture.json");
    // The message is built only on failure. The size is then 0 or at least 2, so problems[1]
    // exists whenever the list is not empty, and it shows the surplus problem. A failure here ends
    // the test, leaving the later cases unrun.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? std::string("none") : problems[1].Line());
    EXPECT_EQ(problems[0].file, "Fixture.json");
    EXPECT_EQ(problems[0].field, broken.field);
    EXPECT_NE(problems[0].reason.find(broken.reasonPart), std::string::npos) << problems[0].reason;
  }
}

TEST(GalaxyChecker, ListsEveryProblemOfADocumentNotOnlyTheFirst) {
  // Three independent faults: a name used twice, a goal of 9 where 3 planets can hold a residence,
  // and no planet left for the player.
  const std::string text = Edited([](Document &d) {
    SetString(d, Planet(d, 2), "Name", "Home");
    d["Goal"].SetInt(9);
    Planet(d, 0)["Owner"].SetInt(0);
  });
  std::vector<std::string> fields;
  for (const GalaxyProblem &problem : CheckGalaxyDocument(text, "Fixture.json")) {
    fields.push_back(problem.field);
  }
  // The order is part of the check, and it is not the order of the edits: the problem of a single
  // planet comes first, then that of the planet list as a whole, then the goal.
  EXPECT_EQ(fields, (std::vector<std::string>{"Planets[2].Name", "Planets", "Goal"}));
}

TEST(GalaxyChecker, GalaxyListEntriesNeedADefinitionWithTheSamePackage) {
  const std::map<std::string, std::string> definitions = {{"Fixture", FixtureText("small_definition.json")}};
  // Stands in for finding definition files, so the test needs no folder. An unknown name gives
  // nullopt. The map is captured by reference and has to outlive the lookup.
  const DefinitionLookup lookup = [&definitions](const std::string &name) -> std::optional<std::string> {
    const auto found = definitions.find(name);
    return found != definitions.end() ? std::optional(found->second) : std::nullopt;
  };
  // The entries are pasted between the brackets of a list document; the expected problems are
  // compared whole, in order and number.
  struct ListCase {
    const char *entries;
    std::vector<GalaxyProblem> expected;
  };
  // The Idea rows test one limit from two sides. The short idea has 21 characters and passes; with
  // a line break in it the length is still 21, but it takes two lines; the long one is a single
  // line of 42, over the limit of 40. In the raw string the break is JSON's escape, which becomes
  // a real line break when parsed.
  const ListCase cases[] = {
      {R"({"Name":"Fixture","Package":3,"ImageIndex":0,"Size":1})", {}},
      {R"({"Name":"Fixture","Package":1,"ImageIndex":0,"Size":1})",
       {{"list.json", "Galaxies[0].Package", "1 differs from the definition's Package 3"}}},
      {R"({"Name":"Lost","Package":3,"ImageIndex":0,"Size":1})",
       {{"list.json", "Galaxies[0].Name", "there is no definition of the galaxy \"Lost\""}}},
      {R"({"Name":"Fixture","Package":3,"ImageIndex":0,"Size":1},{"Name":"Fixture","Package":3,"ImageIndex":1,"Size":1})",
       {{"list.json", "Galaxies[1].Name", "\"Fixture\" is listed again after Galaxies[0]"}}},
      // The card shows the idea on one line.
      {R"({"Name":"Fixture","Package":3,"ImageIndex":0,"Size":1,"Idea":"A race for the middle"})", {}},
      {R"({"Name":"Fixture","Package":3,"ImageIndex":0,"Size":1,"Idea":"A race\nfor the middle"})",
       {{"list.json", "Galaxies[0].Idea", "is more than one line of 40 characters"}}},
      {R"({"Name":"Fixture","Package":3,"ImageIndex":0,"Size":1,"Idea":"A race for the middle of a galaxy far away"})",
       {{"list.json", "Galaxies[0].Idea", "is more than one line of 40 characters"}}},
  };
  for (const ListCase &listCase : cases) {
    SCOPED_TRACE(listCase.entries);
    const std::string text = std::string(R"({"Version":"1","Galaxies":[)") + listCase.entries + "]}";
    // The checker's caller tells lists from definitions by this test, so a list must be recognised
    // even with a faulty entry in it; the definition after the loop must not be.
    ASSERT_TRUE(IsGalaxyListText(text));
    EXPECT_EQ(CheckGalaxyListDocument(text, "list.json", lookup), listCase.expected);
  }
  EXPECT_FALSE(IsGalaxyListText(FixtureText("small_definition.json")));
}

TEST(GalaxyChecker, EveryShippedGalaxyAndTheGalaxyListPassTheCommand) {
  TempDataDir dir;
  std::string files;
  // The iterator throws when the folder does not exist, so a wrong path fails the test and cannot
  // pass as a run without files. The order of the entries is unspecified, which does no harm as no
  // output is expected.
  for (const auto &entry : std::filesystem::directory_iterator(ContentDir())) {
    files += ' ';
    files += entry.path().string();
  }
  const CheckRun run = Check(dir, files);
  // Compared before the status, so that a failure shows the problem lines first.
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.status, 0);
}

TEST(GalaxyChecker, TheCommandPrintsOneLinePerProblemAndExits3) {
  TempDataDir dir;
  // The file has to be named after its galaxy, Fixture, or the name rule would add a line of its
  // own. For the same reason the clean copy below goes into a subfolder instead of getting another
  // name.
  const std::string broken = dir.File("Fixture.json");
  ASSERT_TRUE(sf::Files::WriteAtomic(broken, Edited([](Document &d) {
    SetString(d, Planet(d, 0), "ProvidingTo", "Nowhere");
    d["Goal"].SetInt(8);
  })));
  const std::string list = dir.File("GalaxyList.json");
  // Fixture fails because its definition says Package 3. The Cradle entry gives no line, although
  // this folder holds no definition of that name.
  ASSERT_TRUE(sf::Files::WriteAtomic(list, R"({"Version":"1","Galaxies":[{"Name":"Fixture","Package":0,"ImageIndex":0,"Size":0},
    {"Name":"Cradle","Package":0,"ImageIndex":0,"Size":0}]})"));
  std::filesystem::create_directories(dir.File("clean"));
  const std::string clean = dir.File("clean/Fixture.json");
  ASSERT_TRUE(sf::Files::WriteAtomic(clean, FixtureText("small_definition.json")));
  const std::string huge = dir.File("Huge.json");
  ASSERT_TRUE(sf::Files::WriteAtomic(huge, "{"));
  // Extends the one-byte file with zeros to one byte over the read limit, which spares the test
  // from building that much text in memory.
  std::filesystem::resize_file(huge, sf::Files::MaxReadBytes + 1);
  // Six arguments: a clean file, a broken one, a list, a missing file, a folder and one that is
  // too large. One that cannot be read must not stop the run, so the unreadable ones are followed
  // by others.
  const CheckRun run = Check(dir, clean + " " + broken + " " + list + " " + dir.File("Missing.json") + " " +
                                      dir.File("clean") + " " + huge);
  EXPECT_EQ(run.status, 3);
  // The lines follow the order of the arguments, and the clean file, which comes first, prints
  // none. Paths appear just as they were passed.
  EXPECT_EQ(run.out, broken + ": Planets[0].ProvidingTo: no planet is named \"Nowhere\"\n" + broken +
                         ": Goal: the goal asks for 8 colonised planets but only 3 planets can hold a residence\n" + list +
                         ": Galaxies[0].Package: 0 differs from the definition's Package 3\n" + dir.File("Missing.json") +
                         ": cannot be read: does not exist\n" + dir.File("clean") + ": cannot be read: is a folder, not a file\n" + huge +
                         ": cannot be read: is larger than 48 MB\n");
  // The same clean file alone gives 0, so the 3 above came from the others.
  EXPECT_EQ(Check(dir, clean).status, 0);
}

namespace {

// The fixture's home planet copied until the galaxy holds count planets, all on one spot.
std::string StackedPlanets(const int count) {
  const std::string fixture = FixtureText("small_definition.json");
  Document document;
  document.Parse(fixture.c_str());
  auto &allocator = document.GetAllocator();
  Value &list = document["Planets"];
  // A copy and not a reference, because PushBack may move the array's elements when it grows and
  // list[0] would then dangle.
  const Value first(list[0], allocator);
  // The list's size ends the loop while i only numbers the names. The fixture already has 3
  // planets, so a count of 5000 adds Stack1 to Stack4997, and a count of 3 or less changes
  // nothing.
  for (int i = 1; list.Size() < static_cast<rapidjson::SizeType>(count); ++i) {
    Value planet(first, allocator);
    const std::string name = "Stack" + std::to_string(i);
    // Copied through the allocator because name dies at the end of each round.
    planet["Name"].SetString(name.c_str(), allocator);
    // The copies give up Home's owner and first building, and each has its own name, so their
    // shared position is the fault under test.
    planet["Owner"].SetInt(0);
    planet["Buildings"][0].SetBool(false);
    list.PushBack(planet, allocator);
  }
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  document.Accept(writer);
  return buffer.GetString();
}

// Unlike BrokenCase this holds the finished text, since some of the inputs are not valid JSON, and
// it may expect several lines at once.
struct HostileFile {
  const char *what;
  std::string text;
  // Part of the input: the checker compares the galaxy's name with the file's, leaving out folder
  // and extension.
  const char *fileName;
  // Lines expected among the problems, each "field: reason" or a part of one.
  std::vector<std::string> lines;
};

std::vector<HostileFile> HostileFiles() {
  auto allocator = [](Document &d) -> Document::AllocatorType & { return d.GetAllocator(); };
  // Two rows bypass Edited because RapidJSON could not carry their text. The brackets are never
  // closed, and 1e400 is beyond a double, which its parser rejects; so the first -600 in the raw
  // fixture, which is Pivot.x, is replaced as text. The expected line shows such a number being
  // reported and then read as the nearest bound, 1000000.
  return {
      {"150 KB of nesting", std::string(150000, '['), "Fixture.json", {": nested too deeply (more than 64 levels)"}},
      {"a misspelled member",
       Edited([&](Document &d) {
         // The right member is taken out before the misspelled one goes in, as a real typing error
         // would leave it. The checker must both reject the unknown name and suggest the near one.
         d["AI"].RemoveMember("ResourceGainMultiplier");
         d["AI"].AddMember("ResourceGainMultipler", 0.5, allocator(d));
       }),
       "Fixture.json",
       {"AI.ResourceGainMultipler: unknown member; did you mean ResourceGainMultiplier?"}},
      {"a member no record has", Edited([&](Document &d) { Planet(d, 2).AddMember("Colour", 3, allocator(d)); }),
       "Fixture.json", {"Planets[2].Colour: unknown member"}},
      {"a wrong array length, an owner out of range and the reserved name, all at once",
       Edited([&](Document &d) {
         // Faults of three kinds, a length, a range and a name, show that reading goes on after
         // the first. The file is called Achievement.json to agree with the changed name, so the
         // complaint about Name is not a mismatch with the file.
         Planet(d, 0)["Yields"].PopBack();
         Planet(d, 1)["Owner"].SetInt(7);
         SetString(d, d, "Name", "Achievement");
       }),
       "Achievement.json",
       {"Name: ", "Planets[0].Yields: expected 5 integers, found 4", "Planets[1].Owner: 7 is not in the range 0..2"}},
      {"a black hole whose range reaches a planet",
       Edited([](Document &d) { d["BlackHoles"][0]["Position"]["x"].SetInt(350), d["BlackHoles"][0]["Position"]["y"].SetInt(-500); }),
       "Fixture.json", {"BlackHoles[0].Position: the black hole's range (300) reaches Planets[1] \"Field\""}},
      {"a belt over a planet",
       Edited([](Document &d) { d["Asteroids"][0]["Position"]["x"].SetInt(650), d["Asteroids"][0]["Position"]["y"].SetInt(700); }),
       "Fixture.json", {"Asteroids[0].Position: the asteroid belt lies over Planets[2] \"Nest\""}},
      {"two built warp stations",
       Edited([](Document &d) { Planet(d, 0)["Buildings"][5].SetBool(true), Planet(d, 2)["Buildings"][5].SetBool(true); }),
       "Fixture.json",
       {"Planets[2].Buildings[5]: a second built Warp Station: a galaxy holds at most one, and Planets[0] \"Home\" has it"}},
      {"a military base without a residence", Edited([](Document &d) { Planet(d, 0)["Buildings"][4].SetBool(true); }),
       "Fixture.json", {"Planets[0].Buildings[4]: the Military Base needs a Residence"}},
      {"a mine without a command center", Edited([](Document &d) { Planet(d, 1)["Buildings"][1].SetBool(true); }),
       "Fixture.json", {"Planets[1].Buildings[1]: the Mine needs a Command Center"}},
      {"a warp station below its package",
       Edited([](Document &d) { d["Package"].SetInt(2), Planet(d, 0)["Buildings"][5].SetBool(true); }), "Fixture.json",
       {"Planets[0].Buildings[5]: the Warp Station is not offered at Package 2"}},
      {"an upgrade without its building", Edited([](Document &d) { Planet(d, 0)["Upgrades"][2].SetBool(true); }),
       "Fixture.json", {"Planets[0].Upgrades[2]: the Farm is upgraded but not built"}},
      {"package 99", Edited([](Document &d) { d["Package"].SetInt(99); }), "Fixture.json",
       {"Package: 99 is above the highest content level, 4"}},
      {"a file named other than its galaxy", FixtureText("small_definition.json"), "dir/Other.json",
       {"Name: the galaxy is named \"Fixture\" but its file \"Other\""}},
      {"a coordinate of 1e400",
       FixtureText("small_definition.json").replace(FixtureText("small_definition.json").find("-600"), 4, "1e400"),
       "Fixture.json", {"Pivot.x: a number beyond the double range is outside -1000000..1000000, read as 1000000"}},
  };
}

// Turns problems into the text the command would print, keeping their order.
std::vector<std::string> Lines(const std::vector<GalaxyProblem> &problems) {
  std::vector<std::string> lines;
  for (const GalaxyProblem &problem : problems) {
    lines.push_back(problem.Line());
  }
  return lines;
}

} // namespace

TEST(GalaxyChecker, HostileFilesGetEveryProblemOneLineEach) {
  for (const HostileFile &hostile : HostileFiles()) {
    SCOPED_TRACE(hostile.what);
    const std::vector<std::string> lines = Lines(CheckGalaxyDocument(hostile.text, hostile.fileName));
    std::string all;
    for (const std::string &line : lines) {
      all += line + "\n";
      // A line break carried over from the input into a message would split one problem into two
      // lines of output.
      EXPECT_EQ(line.find('\n'), std::string::npos);
    }
    // Searching the joined text accepts the expected parts in any order and allows further
    // problems, because one fault may well cause others. A missing part is reported with the full
    // output.
    for (const std::string &expected : hostile.lines) {
      EXPECT_NE(all.find(expected), std::string::npos) << "missing: " << expected << "\nin:\n" << all;
    }
  }
}

TEST(GalaxyChecker, AProblemNamesTheObjectItConcerns) {
  const std::vector<GalaxyProblem> problems = CheckGalaxyDocument(
      Edited([](Document &d) { d["Asteroids"][0]["Position"]["x"].SetInt(650), d["Asteroids"][0]["Position"]["y"].SetInt(700); }),
      "Fixture.json");
  ASSERT_EQ(problems.size(), 1u);
  // The list and index name the object apart from the field text, so a user of the result need not
  // take "Asteroids[0].Position" to pieces.
  EXPECT_EQ(problems[0].objectList, "Asteroids");
  EXPECT_EQ(problems[0].objectIndex, 0);
  // Package belongs to the document and not to an object in a list, which is expressed by an empty
  // list name and the index -1.
  const std::vector<GalaxyProblem> whole = CheckGalaxyDocument(Edited([](Document &d) { d["Package"].SetInt(99); }), "Fixture.json");
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].objectList, "");
  EXPECT_EQ(whole[0].objectIndex, -1);
}

// 5,000 planets on one spot once gave 12.5 million lines: each planet now names the first it
// overlaps, and after 20 lines of one kind one more says how many others there are.
TEST(GalaxyChecker, OutputStaysBoundedForThousandsOfStackedPlanets) {
  const std::vector<std::string> lines = Lines(CheckGalaxyDocument(StackedPlanets(5000), "Fixture.json"));
  size_t overlaps = 0;
  for (const std::string &line : lines) {
    // Every counted line must name Planets[0]: a copy reports the first planet it overlaps, not
    // each of the others on the same spot.
    overlaps += line.find("overlaps Planets[0] \"Home\"") != std::string::npos ? 1 : 0;
  }
  // The copies from Planets[3] to Planets[22] make up the 20 lines shown, so the closing line
  // carries the field of the last of them and counts the rest: 4997 - 20 = 4977.
  EXPECT_EQ(overlaps, ProblemsShownOfOneKind);
  // The copies are Planets[3] onwards: 4,997 of them overlap the home planet.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Fixture.json: Planets[22].Position: and 4977 more problems like the one above"),
            lines.end());
  // Leaves room for a few lines of other kinds but not for one per planet. On failure there are at
  // least 50 lines, so lines[0] exists.
  EXPECT_LT(lines.size(), 50u) << lines[0];
}

TEST(GalaxyChecker, HostileGalaxyListsGetEveryProblem) {
  // Knows one galaxy, whose definition has Package 3.
  const DefinitionLookup lookup = [](const std::string &name) -> std::optional<std::string> {
    return name == "Fixture" ? std::optional(FixtureText("small_definition.json")) : std::nullopt;
  };
  // A single entry can break several rules: Package 99 is both outside the content levels and
  // different from the definition's 3, and each gets its own line. In the last row a wrong type
  // does not keep the next member from being checked.
  const struct {
    const char *entries;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {"l.json: Galaxies: the list holds no galaxy, so the menu offers none"}},
      {R"({"Name":"Fixture","Package":3,"ImageIndex":99,"Size":42})",
       {"l.json: Galaxies[0].ImageIndex: there is no card picture 99 (0..11)", "l.json: Galaxies[0].Size: 42 is not a galaxy size (0..4)"}},
      {R"({"Name":"Fixture","Package":99,"ImageIndex":0,"Size":0})",
       {"l.json: Galaxies[0].Package: 99 is not a content level (0..4)", "l.json: Galaxies[0].Package: 99 differs from the definition's Package 3"}},
      {R"({"Name":"Fixture","Package":3,"ImageIndex":0,"Sise":1})", {"l.json: Galaxies[0].Sise: unknown member; did you mean Size?"}},
      {R"({"Name":"Fixture","Package":"3","ImageIndex":-1,"Size":0})",
       {"l.json: Galaxies[0].Package: expected an integer", "l.json: Galaxies[0].ImageIndex: -1 is not in the range"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.entries);
    const std::string text = std::string(R"({"Version":"1","Galaxies":[)") + c.entries + "]}";
    const std::vector<std::string> lines = Lines(CheckGalaxyListDocument(text, "l.json", lookup));
    for (const std::string &expected : c.lines) {
      // With a start position of 0, rfind matches only at the beginning of the line. The expected
      // text thus has to include the file and the field but may stop before the end of the reason.
      EXPECT_NE(std::find_if(lines.begin(), lines.end(), [&](const std::string &line) { return line.rfind(expected, 0) == 0; }),
                lines.end())
          << "missing: " << expected;
    }
  }
}
