// Writing and reading definitions on the editor screen: what a saved planet, belt and black hole
// become, the alien's tuning that a load and a save keep, every shipped galaxy coming back
// unchanged, unsafe names refused, and the galaxy list entry that a save adds or replaces.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "editor/planet_parameters.h"
#include "editor/planet_parameters_visualizer.h"
#include "editor_fixture.h"
#include "persistence/authored_galaxy.h"
#include "persistence/galaxy_checker.h"
#include "persistence/galaxy_document.h"
#include "persistence/galaxy_list_document.h"
#include "persistence/galaxy_name.h"
#include "platform/assets.h"
#include "platform/drawing.h"
#include "platform/log.h"
#include "presentation/ui_helper.h"

namespace {

// Matches the whole text of a line, not a part of it. Older lines count too, so callers clear the
// log before the step they want to prove.
bool HasLine(const std::string &text) {
  for (const sf::Log::Line &line : sf::Log::Lines()) {
    if (line.text == text) {
      return true;
    }
  }
  return false;
}

// An unreadable file fails the test but still gives back a default galaxy, so there is a value to
// return and the caller runs on.
SaveData::Galaxy ReadSaved(const std::string &name) {
  const std::string path = UIHelper::GetEditorFilePath(name);
  const ReadResult<SaveData::Galaxy> read = ReadGalaxy(ReadTextFile(path), path);
  EXPECT_TRUE(read.Ok()) << read.error;
  return read.value.value_or(SaveData::Galaxy{});
}

// Active, Health, Attack, Yields, Upgrades and ProvidingTo are left alone, so the tests see what
// loading and saving make of them. The zeros matter as well: yield 2 is the one the label test
// expects greyed out. Building 3 is set for the player's planets only.
SaveData::Planet NewPlanet(const std::string &name, const Owner owner, const PlanetType type, const sf::Vec2 at) {
  SaveData::Planet planet;
  planet.Name = name;
  planet.Owner = static_cast<int>(owner);
  planet.Type = static_cast<int>(type);
  planet.Position = at;
  planet.Radius = 1.5f;
  planet.SpriteIndex = 3;
  planet.DefaultYields = {2, 1, 0, 3, 4};
  planet.Inventory = {50, 0, 0, 5, 20};
  planet.Buildings = {true, false, false, owner == Owner::Player, false, false};
  return planet;
}

// Field by field, so a difference names its record.
void ExpectSameDefinition(const SaveData::Galaxy &saved, const SaveData::Galaxy &shipped) {
  EXPECT_EQ(saved.Version, shipped.Version);
  EXPECT_EQ(saved.Package, shipped.Package);
  EXPECT_EQ(saved.TurnCount, shipped.TurnCount);
  EXPECT_EQ(saved.Name, shipped.Name);
  EXPECT_EQ(saved.Pivot, shipped.Pivot);
  EXPECT_EQ(saved.Goal, shipped.Goal);
  EXPECT_EQ(saved.Center, shipped.Center);
  EXPECT_EQ(saved.HalfHeight, shipped.HalfHeight);
  EXPECT_EQ(saved.NewWarshipNumber, shipped.NewWarshipNumber);
  EXPECT_EQ(saved.ExploredTexture, shipped.ExploredTexture);
  // Must be fatal, because the loop below indexes both lists with the same i.
  ASSERT_EQ(saved.Planets.size(), shipped.Planets.size());
  for (size_t i = 0; i < saved.Planets.size(); ++i) {
    EXPECT_EQ(saved.Planets[i], shipped.Planets[i]) << shipped.Planets[i].Name;
  }
  EXPECT_EQ(saved.SpaceProbes, shipped.SpaceProbes);
  EXPECT_EQ(saved.Warships, shipped.Warships);
  EXPECT_EQ(saved.Cargos, shipped.Cargos);
  EXPECT_EQ(saved.Asteroids, shipped.Asteroids);
  EXPECT_EQ(saved.BlackHoles, shipped.BlackHoles);
  EXPECT_EQ(saved.AI, shipped.AI);
}

} // namespace

class EditorSaveAndLoadTest : public EditorFixture {
protected:
  // The base class registers the screens first, since OpenEditor loads one of them by name. The
  // empty name opens a new galaxy, so each test adds just the objects it needs.
  void SetUp() override {
    EditorFixture::SetUp();
    OpenEditor("");
  }

  // LoadPlanet hands back an object, and this hangs it under planetsObject, where Planet() looks
  // it up by name.
  void AddPlanet(const SaveData::Planet &planet) { Editor().LoadPlanet(planet).SetParent(Editor().planetsObject, true); }
};

TEST_F(EditorSaveAndLoadTest, PlayerAndNeutralPlanetsAreWrittenShownAndHiddenAtFullHealthWithTheDefaultAttack) {
  Editor().GalaxyName = "Pair";
  AddPlanet(NewPlanet("Home", Owner::Player, PlanetType::Habitable, {-500.0f, 0.0f}));
  AddPlanet(NewPlanet("Rock", Owner::None, PlanetType::Uninhabitable, {500.0f, 0.0f}));
  // Cleared so that the line looked for at the end can only come from this save.
  sf::Log::Clear();
  ASSERT_TRUE(Editor().Save()) << Editor().Message();

  const SaveData::Galaxy saved = ReadSaved("Pair");
  ASSERT_EQ(saved.Planets.size(), 2u);
  // Follows the order in which the planets were added: Home is the player's and active, Rock has
  // no owner and is not.
  const bool active[] = {true, false};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(saved.Planets[i].Name);
    EXPECT_EQ(saved.Planets[i].Active, active[i]);
    EXPECT_EQ(saved.Planets[i].Health, 100);
    EXPECT_EQ(saved.Planets[i].Attack, 22);
    // NewPlanet fills only DefaultYields, so both planets must come back with {2, 1, 0, 3, 4} in
    // Yields too.
    EXPECT_EQ(saved.Planets[i].Yields, saved.Planets[i].DefaultYields);
    EXPECT_EQ(saved.Planets[i].Upgrades, SaveData::BuildingArray{});
    EXPECT_EQ(saved.Planets[i].ProvidingTo, "");
  }
  EXPECT_EQ(saved.Planets[0].Inventory, (SaveData::ResourceArray{50, 0, 0, 5, 20}));
  EXPECT_EQ(saved.TurnCount, 0);
  EXPECT_EQ(saved.NewWarshipNumber, 0);
  // The braces make a list holding a single 0, not an empty list.
  EXPECT_EQ(saved.ExploredTexture, std::vector<int16_t>{0});
  EXPECT_TRUE(saved.SpaceProbes.empty() && saved.Warships.empty() && saved.Cargos.empty());
  // Indented, one member per line.
  EXPECT_NE(ReadTextFile(UIHelper::GetEditorFilePath("Pair")).find("\n"), std::string::npos);
  EXPECT_TRUE(HasLine("Edited galaxy saved into " + UIHelper::GetEditorFilePath("Pair")));
}

TEST_F(EditorSaveAndLoadTest, TheTerraformablePictureGivesType1AndItsLabel) {
  Editor().GalaxyName = "Terra";
  AddPlanet(NewPlanet("Mud", Owner::None, PlanetType::Terraformable, {0.0f, 0.0f}));
  // The labels are filled in while a frame runs, so one must pass before they are read.
  backend.RunFrames(1);
  const sf::SceneObject &planet = *Planet("Mud");
  // Only the last character is compared: the picture's name ends in the digit of the planet type,
  // here the same 1 that the saved file must hold.
  EXPECT_EQ(planet.Get<sf::Sprite>()->picture.back(), '1');
  EXPECT_EQ(planet.Find("Canvas/Type")->Get<sf::Label>()->text, "Terraformable");
  EXPECT_EQ(planet.Find("Canvas/Title")->Get<sf::Label>()->text, "Mud");
  ASSERT_TRUE(Editor().Save());
  EXPECT_EQ(ReadSaved("Terra").Planets[0].Type, 1);
}

TEST_F(EditorSaveAndLoadTest, LabelsShowCountsAndGreyOutWhatIsAbsent) {
  AddPlanet(NewPlanet("Home", Owner::Player, PlanetType::Habitable, {0.0f, 0.0f}));
  backend.RunFrames(1);
  const sf::SceneObject &canvas = *Planet("Home")->Find("Canvas");
  // The visualizer sits on the parent of all planets and holds the icons, indexed by resource or
  // building. Tritanium is resource 2, whose yield is 0, so it has an empty count and the
  // "nonexist" icon. Residence is building 3, which the player's planet has; Mine is building 1,
  // which it lacks.
  const PlanetParametersVisualizer &labels = *Editor().planetsObject->Get<PlanetParametersVisualizer>();
  EXPECT_EQ(canvas.Find("Yield_Food/Count")->Get<sf::Label>()->text, "4");
  EXPECT_EQ(canvas.Find("Yield_Tritanium/Count")->Get<sf::Label>()->text, "");
  EXPECT_EQ(canvas.Find("Yield_Tritanium")->Get<sf::Image>()->picture, labels.resourceNonexistIcons[2]);
  EXPECT_EQ(canvas.Find("Inventory_Aluminum/Count")->Get<sf::Label>()->text, "50");
  EXPECT_EQ(canvas.Find("Building_Residence")->Get<sf::Image>()->picture, labels.buildingExistIcons[3]);
  EXPECT_EQ(canvas.Find("Building_Mine")->Get<sf::Image>()->picture, labels.buildingNonexistIcons[1]);
  // Refreshed every frame.
  Planet("Home")->Get<PlanetParameters>()->InitialInventory[0] = 0;
  backend.RunFrames(1);
  EXPECT_EQ(canvas.Find("Inventory_Aluminum/Count")->Get<sf::Label>()->text, "");
}

TEST_F(EditorSaveAndLoadTest, ATunedAlienIsKeptThroughLoadAndSave) {
  SaveData::Galaxy tuned = *ReadGalaxy(FixtureText("small_definition.json"), "fixture").value;
  tuned.AI.WarshipModeThreshold = {10, 20, 30, 40, 50};
  tuned.AI.AttackMissionThreshold = 3;
  tuned.AI.ResourceGainMultiplier = 1.5f;
  tuned.AI.AIRandomWorkChances[4] = 0.9f;
  tuned.AI.SettlingTargetPlanetName = "Field";
  // The file is written directly and not by the editor, so its folder has to be made here.
  std::filesystem::create_directories(AuthoredFolder());
  ASSERT_TRUE(sf::Files::WriteAtomic(UIHelper::GetEditorFilePath("Fixture"), WriteGalaxy(tuned, JsonLayout::Indented)));
  // Load takes the galaxy to read from this name, so it is set first.
  Editor().GalaxyName = "Fixture";
  ASSERT_TRUE(Editor().Load()) << Editor().Message();
  ASSERT_TRUE(Editor().Save());
  EXPECT_EQ(ReadSaved("Fixture").AI, tuned.AI);
}

TEST_F(EditorSaveAndLoadTest, ANewGalaxyStartsWithTheDefaultAlien) {
  // Spoils the alien first. Without this the values left by the fixture's own opening would pass
  // even if Open reset nothing.
  Editor().AI.AttackMissionThreshold = 99;
  Controller()->Open("");
  EXPECT_EQ(Editor().AI, SaveData::AI::Defaults());
  EXPECT_EQ(Editor().GalaxyName, "Galaxy1");
}

// One editor goes through the whole list, so anything a load leaves behind from the galaxy before
// shows up as a difference in the next one.
TEST_F(EditorSaveAndLoadTest, EveryShippedGalaxyComesBackUnchangedInEveryDefinitionField) {
  const ReadResult<GalaxyList::GalaxyList> list = ReadGalaxyList(*sf::Assets::LoadText("Galaxy/GalaxyList"), "list");
  ASSERT_TRUE(list.Ok());
  ASSERT_FALSE(list.value->Galaxies.empty());
  for (const GalaxyList::Galaxy &entry : list.value->Galaxies) {
    SCOPED_TRACE(entry.Name);
    const std::string asset = "Galaxy/" + entry.Name;
    const SaveData::Galaxy shipped = *ReadGalaxy(*sf::Assets::LoadText(asset), asset).value;
    Editor().GalaxyName = entry.Name;
    sf::Log::Clear();
    ASSERT_TRUE(Editor().Load()) << Editor().Message();
    // Proves that the definition came from the shipped asset and not from a file in the author's
    // folder.
    EXPECT_TRUE(HasLine("Load galaxy from " + asset));
    ASSERT_TRUE(Editor().Save()) << Editor().Message();
    SaveData::Galaxy saved = ReadSaved(entry.Name);
    // The version is left out of the comparison by copying it over; every other field must match
    // by itself.
    saved.Version = shipped.Version;
    ExpectSameDefinition(saved, shipped);
    EXPECT_EQ(AuthoredGalaxy::FindEntry(entry.Name), entry);
    // The author's own file wins over the shipped one, so a copy left here would be what a later
    // load of this name reads.
    std::filesystem::remove(UIHelper::GetEditorFilePath(entry.Name));
  }
}

TEST_F(EditorSaveAndLoadTest, UnsafeNamesAreRefusedWithAMessageAndNothingIsWritten) {
  // An empty name, a way up to the parent folder, both kinds of slash, a word refused although its
  // characters are plain, and a control character.
  for (const char *name : {"", "../Escape", "a/b", "back\\slash", "Achievement", "bell\a"}) {
    SCOPED_TRACE(name);
    Editor().GalaxyName = name;
    EXPECT_FALSE(Editor().Save());
    // With a start position of 0, rfind tries only the beginning of the text, so a result of 0
    // means that the message starts with this prefix.
    EXPECT_EQ(Editor().Message().rfind("Cannot save the galaxy: ", 0), 0u) << Editor().Message();
  }
  EXPECT_TRUE(dir.Files().empty());
  // "../Escape" could land beside the data folder instead of in it, so that place is checked too.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.Path()).parent_path() / "Escape.json"));
}

TEST_F(EditorSaveAndLoadTest, AFailedWriteIsToldWithItsReasonLeavesTheEarlierFileAndStaysUnsaved) {
  Editor().GalaxyName = "Kept";
  AddPlanet(NewPlanet("Home", Owner::Player, PlanetType::Habitable, {0.0f, 0.0f}));
  ASSERT_TRUE(Controller()->Save());
  const std::string before = ReadTextFile(UIHelper::GetEditorFilePath("Kept"));
  // Goal is set on the editor directly, and Commit lets the controller take note of it. This gives
  // the failing save a change that must stay marked as unsaved.
  Editor().Goal = 2;
  Controller()->Commit();
  sf::Files::FailWritesWith(ENOSPC);
  EXPECT_FALSE(Controller()->Save());
  // The forced failure is static state, so it is switched off before the checks and cannot hit a
  // later write.
  sf::Files::FailWritesWith(0);
  EXPECT_EQ(Controller()->Message().rfind("Cannot write " + UIHelper::GetEditorFilePath("Kept") + ": ", 0), 0u)
      << Controller()->Message();
  // Longer than the prefix means that some reason follows. Its wording is left open, as the
  // system's text for an error differs between platforms.
  EXPECT_GT(Controller()->Message().size(), ("Cannot write " + UIHelper::GetEditorFilePath("Kept") + ": ").size());
  EXPECT_TRUE(Controller()->IsUnsaved());
  EXPECT_EQ(ReadTextFile(UIHelper::GetEditorFilePath("Kept")), before);
}

TEST_F(EditorSaveAndLoadTest, AGalaxyTooLargeToBeReadBackIsNotWrittenAndTheEarlierFileStays) {
  Editor().GalaxyName = "Kept";
  AddPlanet(NewPlanet("Home", Owner::Player, PlanetType::Habitable, {0.0f, 0.0f}));
  ASSERT_TRUE(Editor().Save());
  const std::string path = UIHelper::GetEditorFilePath("Kept");
  const std::string before = ReadTextFile(path);
  // The name alone is as long as the most that can be read back, so with its quotes and the other
  // fields the document is certain to be over the limit.
  AddPlanet(NewPlanet(std::string(sf::Files::MaxReadBytes, 'n'), Owner::None, PlanetType::Habitable, {900.0f, 0.0f}));
  EXPECT_FALSE(Editor().Save());
  EXPECT_EQ(Editor().Message(), "Cannot write " + path + ": would be larger than 48 MB");
  EXPECT_EQ(ReadTextFile(path), before);
}

TEST_F(EditorSaveAndLoadTest, SavingListsTheGalaxyOnceInTheAuthorsOwnListAndLeavesTheShippedOne) {
  Editor().GalaxyName = "Mine";
  Editor().Package = 2;
  Editor().ListEntry.ImageIndex = 4;
  Editor().ListEntry.Size = 3;
  AddPlanet(NewPlanet("Home", Owner::Player, PlanetType::Habitable, {0.0f, 0.0f}));
  ASSERT_TRUE(Editor().Save());
  // The second save changes only the size, from 3 to 1. A list holding one entry with size 1 shows
  // that the entry was replaced and not added again.
  Editor().ListEntry.Size = 1;
  ASSERT_TRUE(Editor().Save());
  const std::string path = AuthoredGalaxy::ListPath();
  const ReadResult<GalaxyList::GalaxyList> list = ReadGalaxyList(ReadTextFile(path), path);
  ASSERT_TRUE(list.Ok());
  EXPECT_EQ(list.value->Galaxies, (std::vector<GalaxyList::Galaxy>{{"Mine", 2, 4, 1, ""}}));
  EXPECT_EQ(AuthoredGalaxy::FindEntry("Mine"), (GalaxyList::Galaxy{"Mine", 2, 4, 1, ""}));
  // The list and the definition beside it pass the checker.
  const std::vector<GalaxyProblem> problems =
      CheckGalaxyListDocument(ReadTextFile(path), path, [](const std::string &name) -> std::optional<std::string> {
        // Gives the checker the text of the author's own definition for a listed name, or nothing
        // when there is none.
        const AuthoredGalaxy::Found found = AuthoredGalaxy::FindOwn(name);
        return found.definition ? std::optional(found.definition->text) : std::nullopt;
      });
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front().Line();
}

TEST_F(EditorSaveAndLoadTest, TheAuthorsOwnFileWinsOverTheShippedDefinition) {
  SaveData::Galaxy own = *ReadGalaxy(*sf::Assets::LoadText("Galaxy/Cradle"), "Cradle").value;
  // The goal and the cut to two planets mark the author's copy, so the checks below can tell it
  // from the shipped galaxy of the same name.
  own.Goal = 1;
  own.Planets.resize(2);
  std::filesystem::create_directories(AuthoredFolder());
  ASSERT_TRUE(sf::Files::WriteAtomic(UIHelper::GetEditorFilePath("Cradle"), WriteGalaxy(own, JsonLayout::Indented)));
  Controller()->Open("Cradle");
  EXPECT_EQ(Editor().Goal, 1);
  EXPECT_EQ(Editor().planetsObject->ChildCount(), 2u);
  // Filling the editor from a file must not count as a change by the author.
  EXPECT_FALSE(Controller()->IsUnsaved());
}
