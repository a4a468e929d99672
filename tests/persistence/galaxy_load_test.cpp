// Loading a galaxy document into the galaxy screen and autosaving it again: definitions and
// progress files, every kind of object, the version rules, refusals and the backup.
#include "loader_fixture.h"

#include <random>

#include "ai/ai_manager.h"
#include "persistence/galaxy_document.h"
#include "platform/files.h"
#include "platform/physics.h"
#include "world/cargo.h"
#include "world/explored_texture.h"
#include "world/planet.h"
#include "world/space_probe.h"
#include "world/warship.h"

namespace {

// Changes only the first match, so a pattern must be picked so that its first hit is the intended
// one. A pattern that is not found fails the test and returns the text unchanged, so a reworded
// fixture cannot turn a case into a silent pass. Patterns must match the fixture's own spacing.
std::string Replaced(std::string text, const std::string &from, const std::string &to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// Looks at direct children only and reads each child's own flag, not the state of its parents.
int CountActive(const sf::SceneObject &container) {
  int count = 0;
  for (const sf::SceneObject *child : container.Children()) {
    count += child->ActiveSelf() ? 1 : 0;
  }
  return count;
}

} // namespace

using GalaxyLoad = LoaderFixture;

// The fixture stores turn 0 and the screen opens on turn 1, the same step of one that a progress
// file gets.
TEST_F(GalaxyLoad, ADefinitionStartsAtTurnOneWithOnlyThePlayersPlanetShown) {
  StartScreen(FixtureText("small_definition.json"), "Galaxy/Fixture");
  EXPECT_EQ(loader->LoadError(), "");
  EXPECT_EQ(galaxy->Name(), "Fixture");
  EXPECT_EQ(galaxy->TurnCount(), 1);
  EXPECT_EQ(galaxy->Package(), 3);
  EXPECT_EQ(galaxy->Goal(), 2);
  ASSERT_EQ(galaxy->Planets().size(), 3u);
  EXPECT_TRUE(PlanetNamed("Home").Object().ActiveSelf());
  EXPECT_FALSE(PlanetNamed("Field").Object().ActiveSelf());
  EXPECT_FALSE(PlanetNamed("Nest").Object().ActiveSelf());
  EXPECT_EQ(CountActive(*galaxy->Object().Find("Asteroids")), 0);
  // Counts the black hole whether or not it is shown, unlike the asteroids above, where only
  // active ones are counted.
  EXPECT_EQ(galaxy->Object().Find("BlackHoles")->Children().size(), 1u);
  EXPECT_TRUE(galaxy->SpaceProbes().empty() && galaxy->Warships().empty() && galaxy->Cargos().empty());
  EXPECT_EQ(AIManager::Of(*galaxy)->Planets(), std::vector<Planet *>{&PlanetNamed("Nest")});
  EXPECT_EQ(AIManager::Of(*galaxy)->Resources().Inventory(), (ResourceArray{}));
  EXPECT_EQ(AIManager::Of(*galaxy)->AttackMissionThreshold(), 10);
  // Only the home planet's surroundings have been explored, by the controller's start step.
  EXPECT_TRUE(galaxy->ExploredTexture().IsExplored({-600.0f, 0.0f}));
  EXPECT_FALSE(galaxy->ExploredTexture().IsExplored({700.0f, 700.0f}));
  // The camera takes x and y from the home planet and keeps its own depth of -10.
  EXPECT_EQ(sf::Camera::Main()->Object().Position(), (sf::Vec3{-600.0f, 0.0f, -10.0f}));
  EXPECT_EQ(UIHelper::GetMinimapCamera()->orthographicSize, 1500.0f);
  // The rectangle holds a corner and a size: a half height of 1500 gives a square from -1500 to
  // 1500, which is 3000 wide and high.
  EXPECT_EQ(galaxy->MinimapCameraRect(), (sf::Rect{-1500.0f, -1500.0f, 3000.0f, 3000.0f}));
}

// Covers each kind of object in one progress file. Links are stored as names in the document and
// must come back as pointers to the objects just built, which is why many checks compare
// addresses.
TEST_F(GalaxyLoad, AProgressFileResumesAtTheNextTurnWithEveryObject) {
  StartScreen(FixtureText("progress_turn5.json"), "Fixture_save.json");
  EXPECT_EQ(loader->LoadError(), "");
  EXPECT_EQ(galaxy->TurnCount(), 6);
  // LoadProgress reports the turn stored in the text, 5, while the screen resumes one later, at 6.
  EXPECT_EQ(GalaxySaveAndLoad::LoadProgress(FixtureText("progress_turn5.json")), 5);
  EXPECT_EQ(galaxy->newWarshipNumber, 3);
  // A player planet saved hidden is shown; an alien one stays hidden until sighted.
  EXPECT_TRUE(PlanetNamed("Home").Object().ActiveSelf());
  EXPECT_TRUE(PlanetNamed("Field").Object().ActiveSelf());
  EXPECT_FALSE(PlanetNamed("Nest").Object().ActiveSelf());
  const Planet &home = PlanetNamed("Home");
  EXPECT_EQ(home.Health(), 80);
  EXPECT_EQ(home.Attack(), 25);
  EXPECT_TRUE(home.GetMine().Upgraded());
  EXPECT_FALSE(home.GetFarm().Upgraded());
  EXPECT_TRUE(home.GetMilitaryBase().Upgraded());
  EXPECT_EQ(home.Resources().Yields(), (ResourceArray{4, 3, 0, 2, 3}));
  EXPECT_EQ(home.GetWarpStation().Destination(), (sf::Vec2{400.0f, -1000.0f}));
  // The link names a planet that comes later in the document.
  EXPECT_EQ(home.ProvidingTo(), &PlanetNamed("Outpost"));

  const Warship *fighter = galaxy->FindWarship("Fighter_P_1");
  ASSERT_NE(fighter, nullptr);
  // The saved angle is applied to the Sprite child, so the rotation has to be read there and not
  // on the warship's own object.
  EXPECT_EQ(fighter->Object().Find("Sprite")->LocalRotation(), 90.0f);
  EXPECT_EQ(fighter->Level(), 2);
  EXPECT_EQ(fighter->AttackWarship(), 19);
  EXPECT_EQ(fighter->AttackPlanet(), 17);
  const Warship *destroyer = galaxy->FindWarship("Destroyer_P_2");
  ASSERT_NE(destroyer, nullptr);
  EXPECT_FALSE(destroyer->IsArrived());
  EXPECT_EQ(destroyer->TargetPosition(), (sf::Vec2{100.0f, -300.0f}));
  EXPECT_EQ(destroyer->Health(), 60);

  ASSERT_EQ(galaxy->Cargos().size(), 1u);
  // The document stores cargo as a full array, here 0, 5, 0, 0, 0, while the loaded cargo keeps
  // just the entry that is not zero. Titanium is index 1 of that array.
  EXPECT_EQ(galaxy->Cargos()[0]->Resources(), (ResourceMap{{ResourceType::Titanium, 5}}));
  EXPECT_EQ(galaxy->Cargos()[0]->Object().Position().XY(), (sf::Vec2{-700.0f, -400.0f}));

  ASSERT_EQ(galaxy->SpaceProbes().size(), 1u);
  // The probe is tied back to the command center of the planet it started from as well as being
  // listed in the galaxy.
  EXPECT_EQ(PlanetNamed("Nest").GetCommandCenter().Probe(), galaxy->SpaceProbes()[0]);

  const AIManager &ai = *AIManager::Of(*galaxy);
  EXPECT_EQ(ai.Resources().Inventory(), (ResourceArray{40, 30, 5, 20, 60}));
  EXPECT_EQ(ai.SettlingTargetPlanet(), &PlanetNamed("Field"));
  EXPECT_EQ(ai.AttackMission(), &PlanetNamed("Home"));
  // "Nobody" names no warship and is skipped.
  EXPECT_EQ(ai.AttackMissionWarships(), std::vector<Warship *>{galaxy->FindWarship("Fighter_A_3")});
  EXPECT_EQ(ai.Warships(), std::vector<Warship *>{galaxy->FindWarship("Fighter_A_3")});
}

TEST_F(GalaxyLoad, AnAlienProbeSavedInFlightSettlesItsTargetAfterLoading) {
  StartScreen(FixtureText("progress_turn5.json"), "Fixture_save.json");
  ASSERT_EQ(galaxy->SpaceProbes().size(), 1u);
  // It flies to the planet it will settle, not on to the galaxy's edge.
  EXPECT_EQ(galaxy->SpaceProbes().front()->TargetPosition(), PlanetNamed("Field").Object().Position().XY());
  // Each pass orders one step and then lets time run so that the movement can play out. The probe
  // list is fetched again in the second pass, so a probe that has left it by then is not moved.
  for (int step = 0; step < 2; ++step) {
    for (SpaceProbe *probe : galaxy->SpaceProbes()) {
      probe->MoveOneStep();
    }
    backend->Advance(1.5f);
  }
  EXPECT_EQ(PlanetNamed("Field").Owner(), Owner::Alien);
  EXPECT_TRUE(LogHas("AI: Settle to Field"));
}

// Aliens are decided once every sight source is built: one listed before the only player ship
// that sees it is shown, one out of every sight is hidden.
TEST_F(GalaxyLoad, AliensAreShownExactlyWhereThePlayerSeesThemOnceEverythingIsBuilt) {
  // The trailing comma lets this object be placed in front of the existing first warship and keeps
  // the array valid JSON. Position and target are equal and IsArrived is true, so the ship stands
  // still.
  const std::string alienFirst = R"({"Name": "Fighter_A_9", "Position": {"x": -200, "y": -600}, "Angle": 0,
      "Owner": 2, "TargetPosition": {"x": -200, "y": -600}, "IsArrived": true, "Type": 1, "Health": 100,
      "Level": 0, "AttackWarship": 10, "AttackPlanet": 10, "IsDefenseStation": false},)";
  StartScreen(Replaced(FixtureText("progress_turn5.json"), "\"Warships\": [", "\"Warships\": [" + alienFirst),
              "Fixture_save.json");
  ASSERT_EQ(loader->LoadError(), "");
  // A warship's visibility is read from its Sprite child. An unknown name is recorded as a failure
  // and returns false, which avoids following a null pointer.
  const auto shown = [this](const char *name) {
    const Warship *warship = galaxy->FindWarship(name);
    EXPECT_NE(warship, nullptr) << name;
    return warship != nullptr && warship->Object().Find("Sprite")->ActiveSelf();
  };
  // 300 below the destroyer listed after it, far from every other player ship and planet.
  EXPECT_TRUE(shown("Fighter_A_9"));
  EXPECT_FALSE(shown("Fighter_A_3"));
  EXPECT_TRUE(shown("Fighter_P_1"));
}

// Saves, loads that save and saves again. Any field lost, reordered or rounded on the way would
// show up as a difference between the two texts.
TEST_F(GalaxyLoad, ASavedGalaxyLoadedAndSavedAgainGivesTheSameBytes) {
  StartScreen(FixtureText("progress_turn5.json"), "Fixture_save.json");
  loader->Save();
  const std::string path = dir.File("Fixture_save.json");
  EXPECT_TRUE(LogHas("Progress saved into " + path));
  const std::string first = ReadTextFile(path);
  const SaveData::Galaxy saved = *ReadGalaxy(first, path).value;
  // The save stores the turn being played, 6, not the 5 that was loaded.
  EXPECT_EQ(saved.TurnCount, 6);
  EXPECT_EQ(saved.Warships[0].Angle, 90.0f);
  EXPECT_EQ(saved.Planets[0].Upgrades, (SaveData::BuildingArray{false, true, false, false, true, false}));
  EXPECT_EQ(saved.Planets[0].ProvidingTo, "Outpost");
  // The cargo's single Titanium entry is spread out again into the full array, with zeros for the
  // other resources.
  EXPECT_EQ(saved.Cargos[0].Resources, (SaveData::ResourceArray{0, 5, 0, 0, 0}));
  EXPECT_EQ(saved.AI.AttackMissionWarshipNames, std::vector<std::string>{"Fighter_A_3"});
  EXPECT_EQ(saved.ExploredTexture.size(), static_cast<size_t>(SaveData::ExploredTextureLength));
  // Progress is written in the compact layout. This check also relies on no name in the fixture
  // containing a space.
  EXPECT_EQ(first.find(' '), std::string::npos);

  StartScreen(first, path);
  loader->Save();
  // Loading the save moves the turn from 6 to 7, so that number is the one permitted difference.
  // The pattern has no space after the colon because the text is compact.
  EXPECT_EQ(ReadTextFile(path), Replaced(first, "\"TurnCount\":6", "\"TurnCount\":7"));
  // The previous progress file is kept beside the new one.
  EXPECT_EQ(ReadTextFile(dir.File("Fixture_save.bak.json")), first);
}

// Edits the parsed document instead of its text, because several fields of two ships have to
// change together before it is written out and loaded.
TEST_F(GalaxyLoad, WarshipsLostInTheMovementStepAreGoneForTheRulesAndTheSaveAtOnce) {
  SaveData::Galaxy document = *ReadGalaxy(FixtureText("progress_turn5.json"), "fixture").value;
  // A player destroyer and the alien fighter each end their step on the black hole.
  document.BlackHoles[0] = {true, {1000.0f, -900.0f}};
  for (SaveData::Warship &ship : document.Warships) {
    if (ship.Name == "Destroyer_P_2") {
      ship.Position = {1000.0f, -700.0f};
      ship.TargetPosition = {1000.0f, -900.0f};
    } else if (ship.Name == "Fighter_A_3") {
      // On a straight course to its target this ship stays at least about 134 from the black
      // hole's centre, so it is caught by the hole's reach. The destroyer's target is the centre
      // itself.
      ship.Position = {900.0f, -700.0f};
      ship.TargetPosition = {1100.0f, -800.0f};
    } else {
      continue;
    }
    // Reached only for the two edited ships, since the others leave through continue. It marks
    // them as still under way, so the coming movement step has a course to fly.
    ship.IsArrived = false;
  }
  // Mission ships without a mission name nothing that can outlive them.
  document.AI.AttackMissionName = "";
  StartScreen(WriteGalaxy(document, JsonLayout::Compact), "Fixture_save.json");
  ASSERT_EQ(loader->LoadError(), "");
  AIManager &ai = *AIManager::Of(*galaxy);
  // The document still lists Fighter_A_3 as a mission ship. With the mission's own name empty, the
  // loader leaves the list empty too.
  EXPECT_TRUE(ai.AttackMissionWarships().empty());
  // The destroyer uses 3 supply and the fighter 1. After the destroyer is lost, the check below
  // expects the remaining 1.
  ASSERT_EQ(galaxy->TotalSupplyUse(Owner::Player), 3 + 1);

  galaxy->MoveWarships();
  // Long enough for the movement to end and the explosions to start, yet short enough that both
  // wrecks still exist. A change to either duration can upset the checks that follow.
  backend->Advance(1.1f);
  // Both are struck and their explosions have just begun; neither counts for anything.
  ASSERT_EQ(galaxy->Object().Find(GalaxyManager::WrecksName)->Children().size(), 2u);
  EXPECT_EQ(galaxy->Warships(), std::vector<Warship *>{galaxy->FindWarship("Fighter_P_1")});
  EXPECT_EQ(galaxy->FindWarship("Destroyer_P_2"), nullptr);
  EXPECT_EQ(galaxy->TotalSupplyUse(Owner::Player), 1);
  EXPECT_EQ(galaxy->TotalSupplyUse(Owner::Alien), 0);
  EXPECT_TRUE(ai.Warships().empty());
  // A wreck stays in the scene while its explosion plays, so it must already have lost the parts
  // that take taps and give sight.
  for (const sf::SceneObject *wreck : galaxy->Object().Find(GalaxyManager::WrecksName)->Children()) {
    EXPECT_EQ(wreck->Get<sf::TouchArea>(), nullptr) << wreck->Name() << " can still be tapped";
    EXPECT_EQ(wreck->Find("Mask"), nullptr) << wreck->Name() << " still sees";
  }

  // The autosave comes while the explosions still play out.
  backend->Advance(0.5f);
  loader->Save();
  const std::string saved = ReadTextFile(dir.File("Fixture_save.json"));
  const ReadResult<SaveData::Galaxy> reread = ReadGalaxy(saved, "Fixture_save.json");
  ASSERT_TRUE(reread.Ok()) << reread.error;
  ASSERT_EQ(reread.value->Warships.size(), 1u);
  EXPECT_EQ(reread.value->Warships[0].Name, "Fighter_P_1");
  EXPECT_TRUE(reread.value->AI.AttackMissionWarshipNames.empty());
  // Loading the result shows that the save holds no reference to the lost ships that the loader
  // would refuse.
  StartScreen(saved, "Fixture_save.json");
  EXPECT_EQ(loader->LoadError(), "");
}

// One package number with the unlock states expected from it. Command center, mine, farm and
// residence have no field because they are expected to be unlocked in every package.
struct PackageCase {
  int package;
  bool militaryBase;
  bool warpStation;
  bool militaryBaseUpgrade;
};

// LoaderFixture is already a test fixture, so only the parameter interface is added. Deriving from
// TestWithParam as well would bring in a second Test base.
class GalaxyPackage : public LoaderFixture, public ::testing::WithParamInterface<PackageCase> {};

// The galaxy's package decides what every planet of it can build.
TEST_P(GalaxyPackage, UnlocksTheMilitaryBaseTheWarpStationAndTheUpgradeOnEveryPlanet) {
  const PackageCase c = GetParam();
  StartScreen(Replaced(FixtureText("small_definition.json"), "\"Package\": 3", "\"Package\": " + std::to_string(c.package)),
              "Galaxy/Fixture");
  ASSERT_EQ(loader->LoadError(), "");
  // Without this guard an empty galaxy would skip the loop and pass.
  ASSERT_FALSE(galaxy->Planets().empty());
  for (const Planet *planet : galaxy->Planets()) {
    SCOPED_TRACE(planet->Object().Name());
    for (const BuildingType always :
         {BuildingType::CommandCenter, BuildingType::Mine, BuildingType::Farm, BuildingType::Residence}) {
      EXPECT_TRUE(planet->Buildings(always).IsUnlocked());
    }
    EXPECT_EQ(planet->Buildings(BuildingType::MilitaryBase).IsUnlocked(), c.militaryBase);
    EXPECT_EQ(planet->Buildings(BuildingType::WarpStation).IsUnlocked(), c.warpStation);
    // The upgrade is checked apart from the building because packages 1 and 2 unlock the base
    // without its upgrade.
    EXPECT_EQ(planet->GetMilitaryBase().IsUpgradeUnlocked(), c.militaryBaseUpgrade);
  }
}

// The military base starts at package 1, while the warp station and the base upgrade both start at
// package 3. Package 4 unlocks the same as 3, and package 0 none of the three.
INSTANTIATE_TEST_SUITE_P(Packages, GalaxyPackage,
                         ::testing::Values(PackageCase{0, false, false, false}, PackageCase{1, true, false, false},
                                           PackageCase{2, true, false, false}, PackageCase{3, true, true, true},
                                           PackageCase{4, true, true, true}));

TEST_F(GalaxyLoad, VersionsDecideWhetherAndHowADocumentLoads) {
  struct Case {
    const char *document;
    const char *application;
    bool loads;
    // The one line the loader is expected to log, or null when it must stay silent.
    const char *line;
  };
  const Case cases[] = {
      {"1.0.5", "1.2.0", true, "Save file is outdated. Oldest compatible version: 1.0.6, Save file version: 1.0.5"},
      {"2.0", "1.9.9", false,
       "Application version is older than save file. Application version: 1.9.9, Save file version: 2.0"},
      {"1.0.6", "1.0.6", true, nullptr},
      {"1.0", "1.0.0", true, "Save file is outdated. Oldest compatible version: 1.0.6, Save file version: 1.0"},
      {"1.1", "1.1.0", true, nullptr},
      {"1.1.0.1", "1.1.0", false,
       "Application version is older than save file. Application version: 1.1.0, Save file version: 1.1.0.1"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.document);
    const std::string text =
        Replaced(FixtureText("small_definition.json"), "\"1.1.0\"", std::string("\"") + c.document + "\"");
    EXPECT_EQ(LoadWithVersion(text, c.application), c.loads);
    EXPECT_EQ(galaxy->Planets().size(), c.loads ? 3u : 0u);
    // The alien player's own "AI: " lines aside, the loader says only what the version calls for.
    std::vector<const sf::Log::Line *> lines;
    for (const sf::Log::Line &line : sf::Log::Lines()) {
      // Searching backwards from position 0 can match only at the start, so this is a test for the
      // prefix.
      if (line.text.rfind("AI: ", 0) != 0) {
        lines.push_back(&line);
      }
    }
    if (c.line == nullptr) {
      // The streamed message is evaluated only when the check fails, and then the list has a front
      // element.
      EXPECT_TRUE(lines.empty()) << lines.front()->text;
    } else {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0]->text, c.line);
      // An outdated document is an ordinary notice because it still loads; a refusal is logged as
      // an error.
      EXPECT_EQ(lines[0]->level, c.loads ? sf::Log::Level::Normal : sf::Log::Level::Error);
    }
  }
  // A newer document is refused before anything else is looked at.
  EXPECT_FALSE(LoadWithVersion(R"({"Version":"3.0","Planets":7})", "1.1.0"));
  EXPECT_EQ(loader->LoadError(),
            "Application version is older than save file. Application version: 1.1.0, Save file version: 3.0");
}

// Each replacement makes a link name a planet that the document does not have. The load must still
// succeed, dropping the object or the link concerned.
TEST_F(GalaxyLoad, MissingReferencesAreLoggedInLoadOrderAndSkipped) {
  std::string text = FixtureText("progress_turn5.json");
  text = Replaced(text, "\"StartPlanetName\": \"Nest\"", "\"StartPlanetName\": \"Lost\"");
  text = Replaced(text, "\"ToPlanetName\": \"Outpost\"", "\"ToPlanetName\": \"Gone\"");
  text = Replaced(text, "\"ProvidingTo\": \"Outpost\"", "\"ProvidingTo\": \"Nowhere\"");
  text = Replaced(text, "\"SettlingTargetPlanetName\": \"Field\"", "\"SettlingTargetPlanetName\": \"Void\"");
  StartScreen(text, "Fixture_save.json");
  EXPECT_EQ(loader->LoadError(), "");
  std::vector<std::string> loaderLines;
  for (const std::string &line : LogTexts()) {
    if (line.rfind("Cannot find", 0) == 0) {
      loaderLines.push_back(line);
    }
  }
  // The probe comes before the cargo, matching the load order. The cargo line prints both planet
  // names although only Gone is missing. The lost supply link and settling target give no line of
  // this kind and simply end up null.
  EXPECT_EQ(loaderLines, (std::vector<std::string>{"Cannot find space probe start planet Lost",
                                                   "Cannot find cargo from and/or to planet Home Gone"}));
  EXPECT_TRUE(galaxy->SpaceProbes().empty());
  EXPECT_TRUE(galaxy->Cargos().empty());
  EXPECT_EQ(PlanetNamed("Home").ProvidingTo(), nullptr);
  EXPECT_EQ(AIManager::Of(*galaxy)->SettlingTargetPlanet(), nullptr);
}

TEST_F(GalaxyLoad, RefusedDocumentsBuildNothingAndWriteNothing) {
  struct Case {
    const char *from;
    const char *to;
    const char *error;
  };
  // Each entry changes one thing in a document that otherwise loads. Swapping the first brace
  // leaves the brackets unmatched. The comma after the asteroid's picture number 1 keeps the
  // pattern from matching a planet's 11. The last value is the largest 32-bit int, which leaves no
  // room for the step to the next turn.
  const Case cases[] = {
      {"{", "[", "test.json: not valid JSON"},
      {"\"Version\": \"1.1.0\"", "\"Version\": \"one\"", "test.json: Version: \"one\" is not a dotted version"},
      {"\"Name\": \"Fixture\"", "\"Name\": \"../Fixture\"", "test.json: Name: the galaxy name contains a path separator"},
      {"\"Name\": \"Fixture\"", "\"Name\": \"Achievement\"", "test.json: Name: the galaxy name \"Achievement\" is reserved"},
      {"\"Owner\": 2", "\"Owner\": 7", "test.json: Planets[2].Owner: 7 is not in the range 0..2"},
      {"\"Name\": \"Home\"", "\"Name\": \"\"", "test.json: Planets[0].Name: the name is empty"},
      {"\"SpriteIndex\": 11", "\"SpriteIndex\": 12", "test.json: Planets[2].SpriteIndex: there is no planet picture 12"},
      {"\"SpriteIndex\": 1,", "\"SpriteIndex\": 4,", "test.json: Asteroids[0].SpriteIndex: there is no asteroid picture 4"},
      {"\"TurnCount\": 0", "\"TurnCount\": 2147483647", "test.json: TurnCount: 2147483647 is not in the range"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.to);
    StartScreen(Replaced(FixtureText("small_definition.json"), c.from, c.to));
    // Compares the start of the message only, so the last case need not spell out the bounds of
    // the range.
    EXPECT_EQ(loader->LoadError().rfind(c.error, 0), 0u) << loader->LoadError();
    EXPECT_TRUE(LogHas(c.error));
    EXPECT_TRUE(galaxy->Planets().empty());
    EXPECT_TRUE(galaxy->Object().Find("Asteroids")->Children().empty());
    EXPECT_TRUE(AIManager::Of(*galaxy)->Planets().empty());
    // Saving after a refused load must leave the folder empty, otherwise a blank galaxy could
    // replace a player's progress.
    loader->Save();
    EXPECT_TRUE(dir.Files().empty());
  }
}

TEST_F(GalaxyLoad, ABrokenProgressFileGivesWayToItsBackup) {
  const std::string good = FixtureText("progress_turn5.json");
  const std::string path = dir.File("Fixture_save.json");
  // Half of a valid document stands for a file whose end was lost; the complete text goes into the
  // backup.
  sf::Files::WriteAtomic(path, good.substr(0, good.size() / 2));
  sf::Files::WriteAtomic(dir.File("Fixture_save.bak.json"), good);
  GalaxyLoadInfo::SetFromProgressOrAsset("Fixture");
  // The source is still the broken file at this point. Falling back to the backup is left to the
  // load that follows.
  EXPECT_EQ(GalaxyLoadInfo::LoadFileSource, path);
  StartScreen(*GalaxyLoadInfo::LoadFileString, GalaxyLoadInfo::LoadFileSource);
  EXPECT_TRUE(LogHas(path + ": not valid JSON"));
  EXPECT_TRUE(LogHas("Progress file " + path + " cannot be read; loading its backup " + dir.File("Fixture_save.bak.json")));
  EXPECT_EQ(galaxy->TurnCount(), 6);
  // Four planets show that the progress backup was loaded, as the small definition has only three.
  EXPECT_EQ(galaxy->Planets().size(), 4u);

  // Without a backup the broken file is reported and the screen stays up with nothing built.
  std::filesystem::remove(dir.File("Fixture_save.bak.json"));
  StartScreen(good.substr(0, 100), path);
  EXPECT_NE(loader->LoadError().find(path + ": not valid JSON"), std::string::npos);
  EXPECT_TRUE(galaxy->Planets().empty());
  // Unreadable text counts as no progress, so the result is 0 and not an error.
  EXPECT_EQ(GalaxySaveAndLoad::LoadProgress(good.substr(0, 100)), 0);
}

// The static load info must be filled in before Awake is called, because Awake takes the camera's
// place and size from it when resuming.
TEST_F(GalaxyLoad, ReturningFromThePlanetScreenResumesTheGalaxyInMemory) {
  StartScreen(FixtureText("small_definition.json"), "Galaxy/Fixture");
  // Sets a message first, so that the check for an empty one below proves that resuming clears it.
  galaxy->SetMessageToDisplay(MessageID::LaunchSpaceProbe);
  GalaxyLoadInfo::SetResume();
  GalaxyLoadInfo::Pivot = {123.0f, -45.0f};
  GalaxyLoadInfo::MainCameraSize = 700.0f;
  GalaxyLoadInfo::HalfHeight = 1500.0f;
  sf::Scene::Find("/GalaxySaveAndLoad")->Get<GalaxySaveAndLoad>()->Awake();
  EXPECT_EQ(galaxy->MessageToDisplay(), MessageID::Empty);
  EXPECT_EQ(sf::Camera::Main()->Object().Position(), (sf::Vec3{123.0f, -45.0f, -10.0f}));
  EXPECT_EQ(sf::Camera::Main()->orthographicSize, 700.0f);
  // Still three planets: resuming keeps the galaxy in memory and does not build the definition a
  // second time.
  EXPECT_EQ(galaxy->Planets().size(), 3u);
  EXPECT_TRUE(galaxy->Object().ActiveSelf());
}

TEST_F(GalaxyLoad, TruncatedAndMutatedDocumentsLoadOrAreRefusedWithoutHarm) {
  // Rewriting the fixture in the compact layout first removes the indentation, so the random edits
  // hit meaningful characters more often.
  const std::string fixture = WriteGalaxy(*ReadGalaxy(FixtureText("progress_turn5.json"), "p").value, JsonLayout::Compact);
  // The fixed seed makes every run produce the same texts, so a failure can be repeated. Adding or
  // removing a draw changes all the texts after it.
  std::mt19937 random(5);
  const char replacements[] = "{}[]\",:0123456789.-e tfn\\";
  for (int i = 0; i < 150; ++i) {
    std::string text = fixture;
    // Of the 150 rounds, 50 cut the text to a random shorter length, possibly zero, and 100
    // overwrite characters at two random places, which may coincide.
    if (i % 3 == 0) {
      text.resize(random() % text.size());
    } else {
      for (int edit = 0; edit < 2; ++edit) {
        // Subtracting 1 leaves out the terminating zero of the character array, so only the listed
        // characters are written.
        text[random() % text.size()] = replacements[random() % (sizeof(replacements) - 1)];
      }
    }
    StartScreen(text, "Fuzz_save.json");
    backend->Advance(0.5f);
    // Either outcome is accepted, but nothing in between: a loaded galaxy must survive being
    // saved, and a refused one must have built no planets.
    if (loader->LoadError().empty()) {
      loader->Save();
    } else {
      EXPECT_TRUE(galaxy->Planets().empty()) << loader->LoadError();
    }
  }
}
