// Extreme numbers in a document never reach the rules: each tunable is held inside the range
// play makes sense of as it is read (with a notice), and a galaxy carrying them plays turns with
// no overflow (the sanitizers of the dev build abort on one) and no broken invariant.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

#include "ai/ai_manager.h"
#include "galaxy/galaxy_invariants.h"
#include "loader_fixture.h"
#include "persistence/galaxy_document.h"
#include "platform/ui.h"

namespace {

SaveData::Galaxy Extreme(SaveData::Galaxy document) {
  document.HalfHeight = FLT_MAX;
  document.Package = INT_MAX;
  document.Planets[0].Attack = INT_MAX;
  document.Planets[0].Radius = FLT_MAX;
  document.Planets[0].Yields = {INT_MAX, INT_MIN, 5, 5, 5};
  document.Planets[1].Position = {-FLT_MAX, FLT_MAX};
  for (SaveData::Warship &warship : document.Warships) {
    warship.AttackWarship = INT_MAX;
    warship.AttackPlanet = INT_MIN;
  }
  document.AI.ResourceGainMultiplier = -5.0f;
  document.AI.SupplyMultiplier = 3.4e38f;
  document.AI.WarshipModeThreshold = {INT_MIN, INT_MAX, 0, 0, 0};
  document.AI.AIRandomWorkChances.assign(9, 1e30f);
  document.AI.AttackWarshipsMaxSize = INT_MAX;
  return document;
}

TEST(ExtremeValues, EveryTunableIsHeldInsideItsRangeWithANotice) {
  const SaveData::Galaxy base = *ReadGalaxy(FixtureText("commands_galaxy.json"), "commands").value;
  const ReadResult<SaveData::Galaxy> read = ReadGalaxy(WriteGalaxy(Extreme(base), JsonLayout::Compact), "x.json");
  ASSERT_TRUE(read.Ok()) << read.error;
  const SaveData::Galaxy &galaxy = *read.value;
  EXPECT_EQ(galaxy.HalfHeight, 1000000.0f);
  EXPECT_EQ(galaxy.Package, 99);
  EXPECT_EQ(galaxy.Planets[0].Attack, 9999);
  EXPECT_EQ(galaxy.Planets[0].Radius, 50.0f);
  EXPECT_EQ(galaxy.Planets[0].Yields[0], 999);
  EXPECT_EQ(galaxy.Planets[0].Yields[1], 0);
  EXPECT_EQ(galaxy.Planets[1].Position.x, -1000000.0f);
  EXPECT_EQ(galaxy.Planets[1].Position.y, 1000000.0f);
  EXPECT_EQ(galaxy.Warships[0].AttackWarship, 9999);
  EXPECT_EQ(galaxy.Warships[0].AttackPlanet, 0);
  EXPECT_EQ(galaxy.AI.ResourceGainMultiplier, 0.0f);
  EXPECT_EQ(galaxy.AI.SupplyMultiplier, 10.0f);
  EXPECT_EQ(galaxy.AI.WarshipModeThreshold[0], 0);
  EXPECT_EQ(galaxy.AI.WarshipModeThreshold[1], 99999);
  EXPECT_EQ(galaxy.AI.AIRandomWorkChances[8], 1.0f);
  EXPECT_EQ(galaxy.AI.AttackWarshipsMaxSize, 15000);
  EXPECT_NE(std::find(read.notices.begin(), read.notices.end(),
                      "x.json: AI.ResourceGainMultiplier: -5 is outside 0..10, read as 0"),
            read.notices.end());
}

class ExtremeGalaxy : public LoaderFixture {};

TEST_F(ExtremeGalaxy, PlaysOnWithThePoolInsideItsRangeAndEveryInvariantHeld) {
  SaveData::Galaxy document = Extreme(*ReadGalaxy(FixtureText("commands_galaxy.json"), "commands").value);
  document.AI.Inventory = {99999, 99999, 99999, 99999, 99999};
  StartScreen(WriteGalaxy(document, JsonLayout::Compact));
  ASSERT_EQ(loader->LoadError(), "");
  for (int turn = 0; turn < 4; ++turn) {
    GalaxyUIManager &hud = *GalaxyUIManager::Find();
    hud.NextTurn();
    // The question whether to end with ships that can still attack: yes.
    if (hud.dialog->ActiveSelf()) {
      hud.dialog->Find("Confirm")->Get<sf::Button>()->Press();
    }
    backend->Advance(10.0f);
    EXPECT_EQ(BrokenInvariants(*galaxy), std::vector<std::string>{});
  }
  EXPECT_EQ(galaxy->TurnCount(), 5);
  for (const int stock : AIManager::Of(*galaxy)->Resources().Inventory()) {
    EXPECT_GE(stock, 0);
    EXPECT_LE(stock, 99999);
  }
}

} // namespace
