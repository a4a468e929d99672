// The galaxy document, the cleared-galaxies record and the galaxy list as JSON: member order,
// compact and indented forms, floats, tolerant reading and every refusal.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <random>

#include "fixture_text.h"
#include "persistence/achievement_document.h"
#include "persistence/dotted_version.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_list_document.h"
#include "persistence/galaxy_name.h"
#include "platform/float_text.h"

namespace {

// One record of every kind with no field left at its zero value.
SaveData::Galaxy FullGalaxy() {
  // The numbers have to stay inside the ranges that the reader holds them to, or the galaxy read
  // back would differ from this one. Several sit right on a bound: 999 for a planet's stock, 99999
  // for the alien stock and 100 for a warship's health.
  SaveData::Galaxy galaxy;
  galaxy.Version = "1.1.0";
  galaxy.Package = 3;
  galaxy.TurnCount = 7;
  galaxy.Name = "Full";
  galaxy.Pivot = {-12.5f, 0.2f};
  galaxy.Goal = -1;
  galaxy.Center = {100.0f, -50.0f};
  galaxy.HalfHeight = 2400.0f;
  galaxy.NewWarshipNumber = 12;
  // The map has to have its full length, since the reader takes 160000 entries or fewer than 2.
  // The single 1 at index 401 makes a shifted or reordered map compare as different.
  galaxy.ExploredTexture.assign(SaveData::ExploredTextureLength, 0);
  galaxy.ExploredTexture[401] = 1;
  SaveData::Planet planet;
  // The quotes inside the name make the writer escape them and the reader undo it. The compact
  // text test swaps in a plain name to keep its expected text simple.
  planet.Name = "Home \"Prime\"";
  planet.Active = true;
  planet.Type = 2;
  planet.Position = {-600.0f, 33.3f};
  planet.Owner = 1;
  planet.SpriteIndex = 4;
  planet.Radius = 2.2f;
  planet.Attack = 25;
  planet.Health = 80;
  planet.ProvidingTo = "Far";
  planet.DefaultYields = {3, 2, 0, 1, 3};
  planet.Yields = {4, 3, 0, 2, 3};
  planet.Inventory = {999, 45, 0, 30, 1};
  planet.Buildings = {true, true, true, true, true, false};
  planet.Upgrades = {false, true, false, false, true, false};
  planet.WarpDestination = {400.0f, -1000.0f};
  galaxy.Planets = {planet};
  galaxy.SpaceProbes = {{{1.5f, 2.5f}, 2, {-1500.0f, -1200.0f}, false, "Nest"}};
  // The values are given by position, so they follow the member order of the record. After the
  // arrived flag come type 1, health 100, level 2, attack on warships 19 and attack on planets 17.
  // The neighbouring integers differ, so a swap of two of them in writing or reading would show.
  galaxy.Warships = {{"Fighter_P_1", {-400.0f, 200.0f}, 90.0f, 1, {-400.0f, 250.0f}, true, 1, 100, 2, 19, 17, true}};
  galaxy.Cargos = {{{-700.0f, -400.0f}, "Home", "Far", {0, 5, 0, 0, 0}}};
  galaxy.Asteroids = {{true, {-100.0f, 600.0f}, 3, 359.5f}};
  galaxy.BlackHoles = {{true, {1000.0f, -900.0f}}};
  // Starts from the defaults so that the thresholds, chances and multipliers have valid lengths
  // and values, then sets the members that the tests look at.
  galaxy.AI = SaveData::AI::Defaults();
  galaxy.AI.Inventory = {40, 30, 5, 20, 99999};
  galaxy.AI.SettlingTargetPlanetName = "Field";
  galaxy.AI.AttackMissionName = "Home";
  galaxy.AI.AttackMissionWarshipNames = {"Fighter_A_3", "Fighter_A_4"};
  return galaxy;
}

// A refusal marks the test as failed but does not end it: the caller then gets a default galaxy,
// whose lists are empty. Tests that expect a refusal call ReadGalaxy directly.
SaveData::Galaxy ReadOk(const std::string &text) {
  const ReadResult<SaveData::Galaxy> read = ReadGalaxy(text, "test.json");
  EXPECT_TRUE(read.Ok()) << read.error;
  return read.value.value_or(SaveData::Galaxy{});
}

// The fixture text with its first occurrence of `from` replaced.
std::string Mutated(std::string text, const std::string &from, const std::string &to) {
  const size_t at = text.find(from);
  // A pattern that is no longer in the fixture fails the test, which would otherwise go on to
  // check an unchanged document. The replacement is guarded as well, because replacing at npos
  // throws.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) {
    text.replace(at, from.size(), to);
  }
  return text;
}

} // namespace

TEST(SaveFormat, EveryRecordSurvivesARoundTripInBothLayouts) {
  const SaveData::Galaxy galaxy = FullGalaxy();
  for (const JsonLayout layout : {JsonLayout::Compact, JsonLayout::Indented}) {
    const std::string text = WriteGalaxy(galaxy, layout);
    const SaveData::Galaxy read = ReadOk(text);
    EXPECT_EQ(read, galaxy);
    // Writing what was read must give the same text again, which also catches a difference in form
    // that comparing the records would not show, such as another order of members.
    EXPECT_EQ(WriteGalaxy(read, layout), text);
  }
  const SaveData::Achievement achievement{{"Cradle", "Helix"}};
  const ReadResult<SaveData::Achievement> readAchievement = ReadAchievement(WriteAchievement(achievement), "a");
  ASSERT_TRUE(readAchievement.Ok()) << readAchievement.error;
  EXPECT_EQ(*readAchievement.value, achievement);
  // The first entry has an empty idea and the second a filled one, so a single list covers both
  // the left-out and the written form of the optional member.
  const GalaxyList::GalaxyList list{"2", {{"Cradle", 0, 0, 0, ""}, {"Helix", 3, 2, 4, "A siege"}}};
  const ReadResult<GalaxyList::GalaxyList> readList = ReadGalaxyList(WriteGalaxyList(list, JsonLayout::Indented), "l");
  ASSERT_TRUE(readList.Ok()) << readList.error;
  EXPECT_EQ(*readList.value, list);
  // The idea is optional: a list without one is written, and read, as lists were before it.
  const std::string withoutIdea = WriteGalaxyList({"2", {{"Cradle", 0, 0, 0, ""}}}, JsonLayout::Compact);
  EXPECT_EQ(withoutIdea, R"({"Version":"2","Galaxies":[{"Name":"Cradle","Package":0,"ImageIndex":0,"Size":0}]})");
}

TEST(SaveFormat, CompactDocumentHasEveryMemberInRecordOrder) {
  // Starts from the full galaxy and shortens its long parts so that the expected text stays
  // readable: the map to one entry, the chances to the first two and the mission names to one.
  SaveData::Galaxy galaxy = FullGalaxy();
  galaxy.ExploredTexture = {0};
  galaxy.Planets[0].Name = "Home";
  galaxy.Planets[0].Position = {0.0f, 0.0f};
  galaxy.AI.AIRandomWorkChances.resize(2);
  galaxy.AI.AttackMissionWarshipNames.resize(1);
  // Spells out the whole document, so it fixes the order of members as well as their names. Whole
  // floats appear without a fraction, as 2400.0f becomes 2400, and the empty history has no member
  // here. A member added to a record has to be added here in its place.
  const std::string expected =
      R"({"Version":"1.1.0","Package":3,"TurnCount":7,"Name":"Full","Pivot":{"x":-12.5,"y":0.2},"Goal":-1,)"
      R"("Center":{"x":100,"y":-50},"HalfHeight":2400,"NewWarshipNumber":12,"ExploredTexture":[0],)"
      R"("Planets":[{"Name":"Home","Active":true,"Type":2,"Position":{"x":0,"y":0},"Owner":1,"SpriteIndex":4,)"
      R"("Radius":2.2,"Attack":25,"Health":80,"ProvidingTo":"Far","DefaultYields":[3,2,0,1,3],)"
      R"("Yields":[4,3,0,2,3],"Inventory":[999,45,0,30,1],"Buildings":[true,true,true,true,true,false],)"
      R"("Upgrades":[false,true,false,false,true,false],"WarpDestination":{"x":400,"y":-1000}}],)"
      R"("SpaceProbes":[{"Position":{"x":1.5,"y":2.5},"Owner":2,"TargetPosition":{"x":-1500,"y":-1200},)"
      R"("IsArrived":false,"StartPlanetName":"Nest"}],)"
      R"("Warships":[{"Name":"Fighter_P_1","Position":{"x":-400,"y":200},"Angle":90,"Owner":1,)"
      R"("TargetPosition":{"x":-400,"y":250},"IsArrived":true,"Type":1,"Health":100,"Level":2,)"
      R"("AttackWarship":19,"AttackPlanet":17,"IsDefenseStation":true}],)"
      R"("Cargos":[{"Position":{"x":-700,"y":-400},"FromPlanetName":"Home","ToPlanetName":"Far",)"
      R"("Resources":[0,5,0,0,0]}],)"
      R"("Asteroids":[{"Active":true,"Position":{"x":-100,"y":600},"SpriteIndex":3,"Rotation":359.5}],)"
      R"("BlackHoles":[{"Active":true,"Position":{"x":1000,"y":-900}}],)"
      R"("AI":{"WarshipModeThreshold":[50,50,30,50,0],"Inventory":[40,30,5,20,99999],)"
      R"("SettlingTargetPlanetName":"Field","AIRandomWorkChances":[0.2,0.1],"AttackMissionThreshold":10,)"
      R"("DefenseWarshipsMinSize":7,"AttackWarshipsMaxSize":10,"ResourceGainMultiplier":0.5,)"
      R"("SupplyMultiplier":1,"AttackMissionName":"Home","AttackMissionWarshipNames":["Fighter_A_3"]}})";
  EXPECT_EQ(WriteGalaxy(galaxy, JsonLayout::Compact), expected);
}

TEST(SaveFormat, IndentedDocumentPutsOneMemberOrElementPerLine) {
  // Reads the fixture and writes it back, expecting the very same text. The fixture therefore has
  // to keep exactly the layout of the indented writer; a change in its spacing alone fails this
  // test.
  const std::string text = WriteGalaxy(ReadOk(FixtureText("small_definition.json")), JsonLayout::Indented);
  EXPECT_EQ(text, FixtureText("small_definition.json"));
  EXPECT_NE(text.find("\n  \"ExploredTexture\": [\n    0\n  ],\n"), std::string::npos);
}

TEST(SaveFormat, FloatsUseTheShortestFormThatReadsBackExactly) {
  struct Case {
    float value;
    const char *text;
  };
  // The rows cover a fraction that binary cannot hold exactly, whole values, a negative one, an
  // exponent written with two digits, and 16777216, which is 2 to the power of 24 and is written
  // out in full.
  for (const Case &c : {Case{0.2f, "0.2"}, Case{90.0f, "90"}, Case{-0.5f, "-0.5"}, Case{2.2f, "2.2"},
                        Case{1e-7f, "1e-07"}, Case{16777216.0f, "16777216"}}) {
    SaveData::Galaxy galaxy = FullGalaxy();
    galaxy.Warships[0].Angle = c.value;
    const std::string text = WriteGalaxy(galaxy, JsonLayout::Compact);
    // The comma belongs to the search: it marks the end of the number, so 0.2 does not match a
    // longer text such as 0.200000003.
    EXPECT_NE(text.find(std::string("\"Angle\":") + c.text + ","), std::string::npos) << c.text;
  }
  // A fixed seed gives the same sequence on each run, so a failure can be repeated.
  std::mt19937 bits(7);
  SaveData::Galaxy galaxy = FullGalaxy();
  // Each of the 500 rounds writes and reads the whole document, so the map is cut to one entry to
  // keep them short.
  galaxy.ExploredTexture = {0};
  for (int i = 0; i < 500; ++i) {
    float value = 0.0f;
    do {
      // Random bits rather than random values reach every kind of float, from the tiniest to the
      // largest. Infinities and NaN turn up as well and are drawn again, since JSON has no number
      // for them.
      value = std::bit_cast<float>(static_cast<uint32_t>(bits()));
    } while (!std::isfinite(value));
    // The angle takes any float; most other floats have a range.
    galaxy.Warships[0].Angle = value;
    const SaveData::Galaxy read = ReadOk(WriteGalaxy(galaxy, JsonLayout::Compact));
    // Compares the bits, because == takes 0 and -0 as equal and would miss a lost sign.
    ASSERT_EQ(std::bit_cast<uint32_t>(read.Warships[0].Angle), std::bit_cast<uint32_t>(value)) << sf::FloatToText(value);
  }
}

TEST(SaveFormat, MembersInAnotherOrderAndUnknownMembersGiveTheSameGalaxy) {
  const SaveData::Galaxy expected = ReadOk(FixtureText("progress_turn5.json"));
  // The text stops short of its last brace, which is added where it is read. Extra and Comment are
  // unknown members at two levels, and Extra nests a list and an object, so skipping it has to
  // find the right end.
  const std::string shuffled = R"({"AI":{"AttackMissionWarshipNames":["Fighter_A_3","Nobody"],"Extra":[1,{"a":2}],
      "Inventory":[40,30,5,20,60],"WarshipModeThreshold":[50,50,30,50,0],"SettlingTargetPlanetName":"Field",
      "AIRandomWorkChances":[0.2,0.1,0.2,0.1,0.1,0.5,0.5,0.1,0.1],"SupplyMultiplier":1,"AttackMissionThreshold":10,
      "AttackWarshipsMaxSize":10,"DefenseWarshipsMinSize":7,"ResourceGainMultiplier":0.5,"AttackMissionName":"Home"},
    "Comment":"written by hand", "Name":"Fixture","Version":"1.1.0","TurnCount":5,"Package":3,"HalfHeight":1500)";
  SaveData::Galaxy partial = ReadOk(shuffled + "}");
  EXPECT_EQ(partial.AI, expected.AI);
  EXPECT_EQ(partial.TurnCount, 5);
  // Missing lists read as empty, missing scalars as zero; a missing alien record is the default one.
  EXPECT_TRUE(partial.Planets.empty());
  EXPECT_EQ(partial.Goal, 0);
  // Renaming the member turns it into an unknown one, so the reader finds no AI record at all. The
  // quotes and the colon in the pattern keep it from matching AIRandomWorkChances.
  const std::string noAI = Mutated(FixtureText("small_definition.json"), "\"AI\":", "\"OldAI\":");
  EXPECT_EQ(ReadOk(noAI).AI, SaveData::AI::Defaults());
}

TEST(SaveFormat, MissingOptionalMembersOfARecordReadAsAbsent) {
  // The inner call removes ProvidingTo; the outer one then renames Active to a name that the
  // format does not know. Both act on the first occurrence in the text.
  const std::string text = Mutated(Mutated(FixtureText("small_definition.json"), "\"ProvidingTo\": \"\",", ""),
                                   "\"Active\": true,", "\"Shown\": 1,");
  const SaveData::Galaxy galaxy = ReadOk(text);
  EXPECT_EQ(galaxy.Planets[0].ProvidingTo, "");
  EXPECT_FALSE(galaxy.Planets[0].Active);
  // A neighbouring member still has its value, so the gaps did not disturb the rest of the record.
  EXPECT_EQ(galaxy.Planets[0].Attack, 22);
  // A null in place of a string reads the same as a missing one, without a refusal.
  const SaveData::Galaxy nullString = ReadOk(Mutated(FixtureText("small_definition.json"), "\"ProvidingTo\": \"\"",
                                                     "\"ProvidingTo\": null"));
  EXPECT_EQ(nullString.Planets[0].ProvidingTo, "");
}

TEST(SaveFormat, BrokenDocumentsAreRefusedNamingTheFileAndField) {
  struct Case {
    const char *from;
    const char *to;
    const char *error;
  };
  // Most rows change the fixture at one place. Putting an entry in front of a list makes it one
  // too long, as with 7 booleans for 6 buildings, and dropping the 80 leaves 4 of 5 stocks.
  // Without its Version member the text reads as an empty version, which is then refused as not
  // dotted. The map row ends up with 3 entries, neither full length nor fewer than 2.
  const Case cases[] = {
      {"\"Version\": \"1.1.0\"", "\"Version\": \"1.x\"", "test.json: Version: \"1.x\" is not a dotted version"},
      {"\"Version\": \"1.1.0\"", "\"Version\": 1.1", "test.json: Version: expected a string"},
      {"\"Version\": \"1.1.0\",", "", "test.json: Version: \"\" is not a dotted version"},
      {"\"Inventory\": [\n        80,", "\"Inventory\": [", "Planets[0].Inventory: expected 5 integers, found 4"},
      {"\"Buildings\": [", "\"Buildings\": [false,", "Planets[0].Buildings: expected 6 booleans, found 7"},
      {"\"Upgrades\": [", "\"Upgrades\": [1,", "Planets[0].Upgrades: expected 6 booleans, found 7"},
      {"\"ExploredTexture\": [", "\"ExploredTexture\": [1, 1,", "ExploredTexture: expected 160000 entries or fewer than 2, found 3"},
      {"\"Owner\": 1", "\"Owner\": 3", "Planets[0].Owner: 3 is not in the range 0..2"},
      {"\"Type\": 2", "\"Type\": -1", "Planets[0].Type: -1 is not in the range 0..2"},
      {"\"Health\": 100", "\"Health\": \"full\"", "Planets[0].Health: expected an integer"},
      {"\"Health\": 100", "\"Health\": 99.5", "Planets[0].Health: 99.5 is not a whole number"},
      {"\"HalfHeight\": 1500", "\"HalfHeight\": 0", "HalfHeight: must be above 0"},
      {"\"Position\": {\n        \"x\": -600,", "\"Position\": {\n        \"x\": [],", "Planets[0].Position.x: expected a number"},
      {"\"SpriteIndex\": 1,", "\"SpriteIndex\": -1,", "Asteroids[0].SpriteIndex: -1 is not in the range"},
      {"\"SpaceProbes\": []", "\"SpaceProbes\": [7]", "SpaceProbes[0]: expected an object"},
      {"\"SpaceProbes\": []", "\"SpaceProbes\": [{\"Owner\": 0}]", "SpaceProbes[0].Owner: 0 is not in the range 1..2"},
      {"\"Warships\": []", "\"Warships\": [{\"Owner\": 1, \"Type\": 6}]", "Warships[0].Type: 6 is not in the range 1..5"},
      {"\"Cargos\": []", "\"Cargos\": [{\"Resources\": [1]}]", "Cargos[0].Resources: expected 5 integers, found 1"},
      {"\"WarshipModeThreshold\": [", "\"WarshipModeThreshold\": [1,", "AI.WarshipModeThreshold: expected 5 integers, found 6"},
      {"\"AIRandomWorkChances\": [", "\"AIRandomWorkChances\": [0.1,", "AI.AIRandomWorkChances: expected at most 9 chances, found 10"},
      {"\"AttackMissionWarshipNames\": []", "\"AttackMissionWarshipNames\": [3]", "AI.AttackMissionWarshipNames[0]: expected a string"},
      {"\"Planets\": [", "\"Planets\": {", "test.json: not valid JSON"},
  };
  const std::string fixture = FixtureText("small_definition.json");
  for (const Case &c : cases) {
    const ReadResult<SaveData::Galaxy> read = ReadGalaxy(Mutated(fixture, c.from, c.to), "test.json");
    EXPECT_FALSE(read.Ok()) << c.to;
    // Searches for a part of the message, so a row may leave out the file name or the end of a
    // range.
    EXPECT_NE(read.error.find(c.error), std::string::npos) << "got: " << read.error;
    // The message has to stay on one line, as the simulator's error output is checked to be a
    // single line.
    EXPECT_EQ(read.error.find('\n'), std::string::npos);
  }
  EXPECT_EQ(ReadGalaxy("[1,2]", "x.json").error, "x.json: the document is not a JSON object");
}

TEST(SaveFormat, EveryValidJsonNumberFormReadsAsItsValue) {
  const std::string fixture = FixtureText("progress_turn5.json");
  // Values too small for a float read as 0, and a zero stays zero however large its exponent is.
  // In the last row, going through a double would lose the final 1 and leave an exact tie, which
  // rounds to 1 instead of 1.00000012.
  const struct {
    const char *text;
    float angle;
  } floats[] = {{"0e99", 0.0f},      {"-0", 0.0f},     {"0E-400", 0.0f},  {"1e-50", 0.0f},
                {"2.5E+0", 2.5f},    {"25e-1", 2.5f},  {"-1.5e1", -15.0f}, {"3.4028234e38", 3.4028234e38f},
                {"0e400", 0.0f},     {"-0.000E+99999", 0.0f},     {"0.1000000000000000055511151231257827021181583404541015625", 0.1f},
                // Halfway between two floats only in its 40th digit: the nearer float wins.
                {"1.00000005960464477539062500000000000001", 1.00000012f}};
  for (const auto &c : floats) {
    SCOPED_TRACE(c.text);
    const SaveData::Galaxy galaxy = ReadOk(Mutated(fixture, "\"Angle\": 90", std::string("\"Angle\": ") + c.text));
    // The comparison takes -0 and 0 as equal, so the rows with a minus sign check the value and
    // not the sign.
    EXPECT_EQ(galaxy.Warships[0].Angle, c.angle);
  }
  // The largest float is about 3.4028235e38, so 1e39 is just past it and 1e400 is past the double
  // as well. The angle has no narrower range to be held to, so such a number is refused and not
  // clamped.
  const struct {
    const char *text;
    const char *error;
  } refused[] = {{"1e39", "the number is too large for a 32-bit float"},
                 {"1e400", "the number is too large for a 32-bit float"},
                 {"-3.5e38", "the number is too large for a 32-bit float"}};
  for (const auto &c : refused) {
    SCOPED_TRACE(c.text);
    const ReadResult<SaveData::Galaxy> read =
        ReadGalaxy(Mutated(fixture, "\"Angle\": 90", std::string("\"Angle\": ") + c.text), "test.json");
    EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
  }
  // The form of a number does not decide whether it is an integer, its value does: 2.5e1 is 25 and
  // is taken, while 2.5 is refused. 2147483648 is 2 to the power of 31, one more than a 32-bit
  // integer holds. An empty error marks a row that must be read.
  const struct {
    const char *text;
    int value;
    const char *error;
  } integers[] = {{"-0", 0, ""},
                  {"1000000000", 1000000000, ""},
                  {"1e2", 100, ""},
                  {"100.0", 100, ""},
                  {"2.5e1", 25, ""},
                  {"-0.0e5", 0, ""},
                  {"2.5", 0, "2.5 is not a whole number"},
                  {"2147483648", 0, "2147483648 is outside the 32-bit integer range"},
                  {"123456789012345678901234567890", 0, "1.2345679e+29 is outside the 32-bit integer range"},
                  {"1e400", 0, "a number beyond the double range is outside the 32-bit integer range"}};
  for (const auto &c : integers) {
    SCOPED_TRACE(c.text);
    // The replacement puts the new number in and gives the old one to an unknown member x, so the
    // test need not know the old value: "NewWarshipNumber": 1e2, "x": followed by what was there.
    const ReadResult<SaveData::Galaxy> read =
        ReadGalaxy(Mutated(fixture, "\"NewWarshipNumber\": ", std::string("\"NewWarshipNumber\": ") + c.text + ", \"x\": "), "t.json");
    if (*c.error == '\0') {
      ASSERT_TRUE(read.Ok()) << read.error;
      EXPECT_EQ(read.value->NewWarshipNumber, c.value);
    } else {
      EXPECT_NE(read.error.find(std::string("NewWarshipNumber: ") + c.error), std::string::npos) << read.error;
    }
  }
}

// A number out of the range play makes sense of is held at the bound with a notice, however it
// is written: beyond the float, beyond the double, hundreds of digits, or an integer as a float.
TEST(SaveFormat, NumbersBeyondTheirRangeInAnyFormAreHeldAtTheBound) {
  const std::string fixture = FixtureText("small_definition.json");
  // A 1 and 399 zeros, which is 1e399 written out, beyond the largest double of about 1.8e308.
  const std::string fourHundredDigits = "1" + std::string(399, '0');
  // Each row changes one number and names the field to look at through a function, with integers
  // given as floats so that one type serves all rows. The bounds used here, such as 9999 and
  // 1000000, are exact as floats, so the values can be compared with ==. An empty notice means
  // that the number is in range, whatever its form, and that nothing may be reported.
  const struct {
    const char *what;
    std::string from;
    std::string to;
    float (*value)(const SaveData::Galaxy &);
    float expected;
    const char *notice;
  } cases[] = {
      {"a coordinate of 1e400", "\"x\": -600,\n        \"y\": 0", "\"x\": 1e400,\n        \"y\": 0",
       [](const SaveData::Galaxy &g) { return g.Planets[0].Position.x; }, 1000000.0f,
       "Planets[0].Position.x: a number beyond the double range is outside -1000000..1000000, read as 1000000"},
      {"a coordinate of -1e400", "\"x\": -600,\n        \"y\": 0", "\"x\": -1e400,\n        \"y\": 0",
       [](const SaveData::Galaxy &g) { return g.Planets[0].Position.x; }, -1000000.0f, "read as -1000000"},
      {"a coordinate of 400 digits", "\"x\": -600,\n        \"y\": 0", "\"x\": " + fourHundredDigits + ",\n        \"y\": 0",
       [](const SaveData::Galaxy &g) { return g.Planets[0].Position.x; }, 1000000.0f, "read as 1000000"},
      {"a radius beyond the float", "\"Radius\": 2,", "\"Radius\": 1e39,",
       [](const SaveData::Galaxy &g) { return g.Planets[0].Radius; }, 50.0f,
       "Planets[0].Radius: 1e+39 is outside 0..50, read as 50"},
      {"an attack written as a float beyond int", "\"Attack\": 22,", "\"Attack\": 3e10,",
       [](const SaveData::Galaxy &g) { return static_cast<float>(g.Planets[0].Attack); }, 9999.0f,
       "Planets[0].Attack: 30000000000 is outside 0..9999, read as 9999"},
      {"a stock of 1e400", "\"Inventory\": [\n        80,", "\"Inventory\": [\n        1e400,",
       [](const SaveData::Galaxy &g) { return static_cast<float>(g.Planets[0].Inventory[0]); }, 999.0f,
       "Planets[0].Inventory[0]: a number beyond the double range is outside 0..999, read as 999"},
      {"a chance of 1e400", "\"AIRandomWorkChances\": [\n      0.2,", "\"AIRandomWorkChances\": [\n      1e400,",
       [](const SaveData::Galaxy &g) { return g.AI.AIRandomWorkChances[0]; }, 1.0f, "AI.AIRandomWorkChances[0]:"},
      {"an extent of 1e400", "\"HalfHeight\": 1500", "\"HalfHeight\": 1e400",
       [](const SaveData::Galaxy &g) { return g.HalfHeight; }, 1000000.0f, "HalfHeight:"},
      {"a turn count of 1e2", "\"TurnCount\": 0", "\"TurnCount\": 1e2",
       [](const SaveData::Galaxy &g) { return static_cast<float>(g.TurnCount); }, 100.0f, ""},
      {"a health of 100.0", "\"Health\": 100", "\"Health\": 100.0",
       [](const SaveData::Galaxy &g) { return static_cast<float>(g.Planets[0].Health); }, 100.0f, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const ReadResult<SaveData::Galaxy> read = ReadGalaxy(Mutated(fixture, c.from, c.to), "test.json");
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(c.value(*read.value), c.expected);
    if (*c.notice == '\0') {
      // The text after << is evaluated only when the check fails, and then the list has at least
      // one entry to show.
      EXPECT_TRUE(read.notices.empty()) << read.notices[0];
    } else {
      // The notice may be anywhere in the list and the row may hold just a part of it.
      EXPECT_TRUE(std::any_of(read.notices.begin(), read.notices.end(),
                              [&](const std::string &line) { return line.find(c.notice) != std::string::npos; }))
          << read.notices.size() << " " << (read.notices.empty() ? "" : read.notices[0]);
    }
  }
}

// Refusing a huge document costs little: the list is refused at its first entry too many, before
// the rest of the text is read into memory.
TEST(SaveFormat, AListOverItsLimitIsRefusedBeforeTheRestIsRead) {
  std::string text = "{\"Version\":\"1.1.0\",\"ExploredTexture\":[";
  // Room for 24000000 entries of two bytes and a little for the start and the end, so the text is
  // not copied again and again while it grows. The list's own message is expected, so the text has
  // to stay within the limit on the document's size.
  text.reserve(48000100);
  for (int i = 0; i < 24000000; ++i) {
    text += "0,";
  }
  text += "0]}";
  EXPECT_EQ(ReadGalaxy(text, "big.json").error, "big.json: ExploredTexture: more than 160000 entries");
  // Reading just the turn count skips the checks of the fields but still applies the limits on
  // lists.
  EXPECT_EQ(ReadTurnCount(text, "big.json").error, "big.json: ExploredTexture: more than 160000 entries");
  // Lists the format does not know are held to the longest one it has inside a record.
  std::string notes;
  // Adds 15001 entries, and the 0 put in after the loop makes 15002. Notes is no member of a
  // planet, so this shows that even a list that would be ignored is bounded.
  for (int i = 0; i <= GalaxyLimits::Warships; ++i) {
    notes += "0,";
  }
  EXPECT_EQ(ReadGalaxy("{\"Planets\":[{\"Notes\":[" + notes + "0]}]}", "x.json").error,
            "x.json: Planets[0].Notes: more than 15000 entries");
}

TEST(SaveFormat, ADocumentBeyondItsLimitsIsRefusedNamingTheList) {
  const SaveData::Galaxy base = FullGalaxy();
  const struct {
    const char *what;
    // Makes one list a single entry longer than its limit, while the others stay as they are in
    // the base galaxy.
    void (*grow)(SaveData::Galaxy &);
    const char *error;
  } cases[] = {
      {"planets", [](SaveData::Galaxy &g) { g.Planets.resize(GalaxyLimits::Planets + 1, g.Planets[0]); },
       "big.json: Planets: more than 5000 entries"},
      {"warships", [](SaveData::Galaxy &g) { g.Warships.resize(GalaxyLimits::Warships + 1, g.Warships[0]); },
       "big.json: Warships: more than 15000 entries"},
      {"cargos", [](SaveData::Galaxy &g) { g.Cargos.resize(GalaxyLimits::Cargos + 1, g.Cargos[0]); },
       "big.json: Cargos: more than 20000 entries"},
      {"mission names",
       [](SaveData::Galaxy &g) { g.AI.AttackMissionWarshipNames.assign(GalaxyLimits::Warships + 1, "W"); },
       "big.json: AI.AttackMissionWarshipNames: more than 15000 entries"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // A new copy for each row, so the list grown in one row does not cause the refusal in the
    // next.
    SaveData::Galaxy galaxy = base;
    c.grow(galaxy);
    EXPECT_EQ(ReadGalaxy(WriteGalaxy(galaxy, JsonLayout::Compact), "big.json").error, c.error);
  }
  // At the limits it reads.
  SaveData::Galaxy largest = base;
  // All the copies carry the same planet name, so this also shows that the reader takes repeated
  // names. The document with both lists at their limits must stay within the size limit too.
  largest.Planets.resize(GalaxyLimits::Planets, largest.Planets[0]);
  largest.Warships.resize(GalaxyLimits::Warships, largest.Warships[0]);
  EXPECT_TRUE(ReadGalaxy(WriteGalaxy(largest, JsonLayout::Compact), "big.json").Ok());
  // One byte over the limit and nothing but spaces. The message is about the size and not about
  // invalid JSON, so the size has to be checked before the content.
  const std::string huge(GalaxyLimits::DocumentBytes + 1, ' ');
  EXPECT_EQ(ReadGalaxy(huge, "huge.json").error, "huge.json: the document is larger than 48 MB");
}

TEST(SaveFormat, ShortChanceListsAndOneEntryMapsAreAccepted) {
  const std::string fixture = FixtureText("small_definition.json");
  // Gives the chances an empty list and hands the old entries to an unknown member x, which keeps
  // the brackets balanced.
  const SaveData::Galaxy shortChances = ReadOk(Mutated(fixture, "\"AIRandomWorkChances\": [", "\"AIRandomWorkChances\": [], \"x\": ["));
  EXPECT_TRUE(shortChances.AI.AIRandomWorkChances.empty());
  // An empty map falls under the rule of fewer than 2 entries, like the fixture's own map of one
  // entry.
  const SaveData::Galaxy noMap = ReadOk(Mutated(fixture, "\"ExploredTexture\": [\n    0\n  ]", "\"ExploredTexture\": []"));
  EXPECT_TRUE(noMap.ExploredTexture.empty());
}

TEST(SaveFormat, HealthAndStocksOutOfRangeAreClampedWithANotice) {
  std::string text = FixtureText("progress_turn5.json");
  text = Mutated(text, "\"Health\": 80", "\"Health\": 150");
  // The indentation is part of the pattern: a planet's stocks stand 8 spaces in and the alien ones
  // 6, which tells the two Inventory lists apart.
  text = Mutated(text, "\"Inventory\": [\n        120,", "\"Inventory\": [\n        -5,");
  text = Mutated(text, "\"Level\": 2", "\"Level\": 9");
  text = Mutated(text, "\"Inventory\": [\n      40,", "\"Inventory\": [\n      200000,");
  const ReadResult<SaveData::Galaxy> read = ReadGalaxy(text, "p.json");
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_EQ(read.value->Planets[0].Health, 100);
  EXPECT_EQ(read.value->Planets[0].Inventory[0], 0);
  EXPECT_EQ(read.value->Warships[0].Level, 5);
  EXPECT_EQ(read.value->AI.Inventory[0], 99999);
  // The notices are compared as a whole list, so their order counts too: planets, then warships,
  // then the alien record, with one line for each number held at its bound.
  const std::vector<std::string> expected{
      "p.json: Planets[0].Health: 150 is outside 0..100, read as 100",
      "p.json: Planets[0].Inventory[0]: -5 is outside 0..999, read as 0",
      "p.json: Warships[0].Level: 9 is outside 0..5, read as 5",
      "p.json: AI.Inventory[0]: 200000 is outside 0..99999, read as 99999",
  };
  EXPECT_EQ(read.notices, expected);
}

TEST(SaveFormat, GalaxyNamesThatWouldLeaveTheDataFolderOrBeAnotherFileOfTheGameAreRefused) {
  // Beside empty names, separators and control characters, the list has names that end in two dots
  // and names that match or end like the game's own files. Case makes no difference: achievement
  // and x.BAK are refused like Achievement and x_save.bak.
  for (const char *name : {"", "a/b", "..", "up..", "a\\b", "Achievement", "tab\there", "bell\x7f", "achievement",
                           "Tidewater_save", "Achievement_SAVE", "preferences", "GalaxyList", "x_save.bak", "x.BAK",
                           "x_save.unreadable"}) {
    EXPECT_FALSE(IsUsableGalaxyName(name)) << name;
    const std::string text = Mutated(FixtureText("small_definition.json"), "\"Name\": \"Fixture\"",
                                     "\"Name\": \"" + std::string(name) + "\"");
    const ReadResult<SaveData::Galaxy> read = ReadGalaxy(text, "n.json");
    // The name goes into the JSON text unescaped. A backslash starts an escape there, so a\b
    // arrives as an a and a backspace, and a bare tab is not allowed in a JSON string at all. For
    // these names the test asks for a refusal without fixing its message.
    if (std::strchr(name, '\\') == nullptr && std::strchr(name, '\t') == nullptr) {
      EXPECT_NE(read.error.find("n.json: Name: the galaxy name"), std::string::npos) << read.error;
    } else {
      EXPECT_FALSE(read.Ok());
    }
  }
  // Near misses that must stay usable: a dot in the middle, letters outside ASCII, and names that
  // contain Achievement, save or Bak without being or ending in a reserved form.
  for (const char *name : {"Cradle", "Twin Suns", "Été", "A.B", "Achievements", "Save_me", "Bakery", "x_saved"}) {
    EXPECT_TRUE(IsUsableGalaxyName(name)) << name;
  }
  // A list is treated more gently than a galaxy file: the entry with the unusable name is dropped
  // with one notice, and the rest of the list is still read.
  const ReadResult<GalaxyList::GalaxyList> list = ReadGalaxyList(
      R"({"Version":"1","Galaxies":[{"Name":"../etc"},{"Name":"Cradle","Size":1}]})", "GalaxyList");
  ASSERT_TRUE(list.Ok()) << list.error;
  ASSERT_EQ(list.value->Galaxies.size(), 1u);
  EXPECT_EQ(list.value->Galaxies[0].Name, "Cradle");
  EXPECT_EQ(list.notices.size(), 1u);
}

TEST(SaveFormat, VersionsCompareByComponentWithMissingOnesAsZero) {
  struct Case {
    const char *a;
    const char *b;
    int order;
  };
  for (const Case &c : {Case{"1.0", "1.0.0", 0}, Case{"1.0.5", "1.0.6", -1}, Case{"1.0.6", "1.0.6", 0},
                        Case{"2.0", "1.9.9", 1}, Case{"1.10", "1.9", 1}, Case{"1.0.6.1", "1.0.6", 1},
                        Case{"1", "1.0.0.0", 0}, Case{"01.2", "1.2", 0}}) {
    const auto a = DottedVersion::Parse(c.a);
    const auto b = DottedVersion::Parse(c.b);
    ASSERT_TRUE(a && b) << c.a << " " << c.b;
    EXPECT_EQ(a->Compare(*b), c.order) << c.a << " vs " << c.b;
    // Swapping the two sides must give the opposite sign. With the check above, this holds Compare
    // to exactly -1, 0 or 1, and not just to some negative or positive number.
    EXPECT_EQ(b->Compare(*a), -c.order);
  }
  for (const char *bad : {"", "1.", ".1", "1..0", "1.0a", "v1.0", "1.0.0.0.0", "-1.0", "1 .0", "99999999999"}) {
    EXPECT_FALSE(DottedVersion::Parse(bad)) << bad;
  }
}

TEST(SaveFormat, TruncatedAndMutatedDocumentsAreReadOrRefusedCleanly) {
  // Written again in compact form, so that the text ends in its closing brace. Any shorter piece
  // is then incomplete and must be refused, which a text with a line break at its end would not
  // ensure.
  const std::string fixture = WriteGalaxy(ReadOk(FixtureText("progress_turn5.json")), JsonLayout::Compact);
  for (size_t length = 0; length < fixture.size(); length += 7) {
    const ReadResult<SaveData::Galaxy> read = ReadGalaxy(fixture.substr(0, length), "cut.json");
    EXPECT_FALSE(read.Ok());
    EXPECT_FALSE(read.error.empty());
  }
  std::mt19937 random(11);
  // Characters that matter to JSON, so that many edits hit its structure, its numbers or its
  // words. The size includes the terminating zero, hence the minus 1 where a character is drawn.
  const char replacements[] = "{}[]\",:0-9.e truefalsnul\\x";
  for (int i = 0; i < 3000; ++i) {
    std::string text = fixture;
    // The edits may fall on the same place or put back the character that was there, so some of
    // these texts can still be valid. That is why the check below accepts both outcomes.
    for (int edit = 0; edit < 3; ++edit) {
      text[random() % text.size()] = replacements[random() % (sizeof(replacements) - 1)];
    }
    const ReadResult<SaveData::Galaxy> read = ReadGalaxy(text, "m.json");
    // Exactly one of the two must hold: the document was read, or there is an error text. A
    // refusal without a reason fails, and so does a success that carries an error.
    EXPECT_NE(read.Ok(), !read.error.empty());
  }
  // A hundred thousand open brackets must come back as a refusal, not run the reader out of stack.
  EXPECT_FALSE(ReadGalaxy(std::string(100000, '['), "deep.json").Ok());
}

TEST(SaveFormat, TurnCountIsReadWithoutAnyOtherCheck) {
  // This text has no name and no map extent, which the full reader would not accept, yet the count
  // is given.
  const ReadResult<int> turns = ReadTurnCount(R"({"Version":"9.9","TurnCount":5})", "p");
  ASSERT_TRUE(turns.Ok());
  EXPECT_EQ(*turns.value, 5);
  // The document still has to be whole JSON: a text that breaks off before the value gives an
  // error and not a count of 0.
  EXPECT_FALSE(ReadTurnCount("{\"TurnCount\":", "p").Ok());
}
