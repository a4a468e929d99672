// The alien turn: its order and draws, the catch-up bonus, supply, the warship-mode threshold,
// Init and the bookkeeping.
#include <gtest/gtest.h>

#include "ai_fixture.h"
#include "support/numbered_name.h"

namespace {

// Runs the alien AI against small hand-built galaxies and checks its log, its resource pool and
// its lists of planets and ships. The fixture supplies one AI with helpers to add planets, ships
// and stock. Whole turns go through TakeTurn and are mostly judged by the order of the logged
// lines, while the single rules are called directly, some with tables of parameters. Chances of 0
// or 1 make the draws predictable, so a test that needs a work to happen sets its chance first.
// The log is shared state that the later checks read back.
class AlienTurnTest : public AIFixture {};

TEST_F(AlienTurnTest, AnEmptyPoolTurnDrawsFiveWorksAndTheWarshipDrawThenCloses) {
  AlienPlanet("Alien", {0, 0});
  // The comparison below covers the whole list of lines, so anything logged during setup has to go
  // first.
  sf::Log::Clear();
  Ai().TakeTurn();
  const std::vector<std::string> expected{
      "Start turn",
      "Aluminum:0 Titanium:0 Tritanium:0 Deuterium:0 Food:0",
      "Random perform work: LaunchSpaceProbe with chance 0 -> False",
      "Random perform work: Terraforming with chance 0 -> False",
      "Random perform work: UpgradeMine with chance 0 -> False",
      "Random perform work: UpgradeFarm with chance 0 -> False",
      "Random perform work: UpgradeMilitaryBase with chance 0 -> False",
      "Random perform work: BelowThresholdMakeWarship with chance 0 -> False",
      "Defensive multiplier: 0",
      "Gain resource Aluminum x 0.5: 0 -> 0",
      "Gain resource Titanium x 0.5: 0 -> 0",
      "Gain resource Tritanium x 0.5: 0 -> 0",
      "Gain resource Deuterium x 0.5: 0 -> 0",
      "Gain resource Food x 0.5: 0 -> 0",
      "End turn, Supply: 0/0",
      "Aluminum:0 Titanium:0 Tritanium:0 Deuterium:0 Food:0",
  };
  // Comparing complete vectors means that an extra, missing or swapped line fails the test. A new
  // log line in the turn therefore has to be added to the list above at its exact place.
  EXPECT_EQ(AiLines(), expected);
}

// A successful draw only allows an attempt; the cost still has to be paid. With an empty pool the
// destroyer fails, the assault ship is tried next, and then the turn gives up without a ship.
TEST_F(AlienTurnTest, ASucceedingWarshipDrawTriesDestroyerThenAssaultShipAndGivesUp) {
  AlienPlanet("Alien", {0, 0});
  Ai().SetAIRandomWorkChance(AIRandomWork::BelowThresholdMakeWarship, 1.0f);
  Ai().SetAIRandomWorkChance(AIRandomWork::MakeDestroyer, 1.0f);
  Ai().SetAIRandomWorkChance(AIRandomWork::MakeAssaultShip, 1.0f);
  Ai().TakeTurn();
  const std::vector<std::string> draws = LinesStartingWith("Random perform work: ");
  // Five work draws, the warship draw and one draw for each of the two ship types make 8. The
  // assertion stops the test here on a shorter list, because the lines below index up to 7.
  ASSERT_EQ(draws.size(), 8u);
  EXPECT_EQ(draws[5], "Random perform work: BelowThresholdMakeWarship with chance 1 -> True");
  EXPECT_EQ(draws[6], "Random perform work: MakeDestroyer with chance 1 -> True");
  EXPECT_EQ(draws[7], "Random perform work: MakeAssaultShip with chance 1 -> True");
  EXPECT_TRUE(sf::Log::Contains("AI: Not enough resources or supply to make warship"));
  EXPECT_TRUE(Ai().Warships().empty());
}

// Each pass sees what the earlier ones built this turn: the order is part of the rule.
TEST_F(AlienTurnTest, BuildingPassesProbeLaunchTerraformingAndUpgradesRunInTheirOrder) {
  galaxy->SetPackage(3);
  Planet &alpha = AlienPlanet("Alpha", {0, 0}, {}, {3, 3, 1, 1, 3});
  alpha.GetMilitaryBase().SetIsUpgradeUnlocked(true);
  AlienPlanet("Barren", {0, 3000}, {}, {1, 0, 0, 0, 0}).SetType(PlanetType::Terraformable);
  // A planet without an owner gives the probe launch a target; the expected launch goes from Alpha
  // to this one.
  AddPlanet("Free", {1500, 0}, Owner::None);
  SetPool({900, 900, 900, 900, 900});
  // At chance 1 each of these draws succeeds, so the order of the actions depends on the order of
  // the passes and not on luck.
  for (const AIRandomWork work : {AIRandomWork::LaunchSpaceProbe, AIRandomWork::Terraforming, AIRandomWork::UpgradeMine,
                                  AIRandomWork::UpgradeFarm, AIRandomWork::UpgradeMilitaryBase}) {
    Ai().SetAIRandomWorkChance(work, 1.0f);
  }
  Ai().TakeTurn();
  std::vector<std::string> actions;
  for (const std::string &line : AiLines()) {
    for (const char *prefix : {"Build a ", "Launch a space probe", "Terraforming ", "Upgrade "}) {
      // Finding the prefix at position 0 is a starts-with test. The matches are collected in log
      // order, which is the order being checked.
      if (line.rfind(prefix, 0) == 0) {
        actions.push_back(line);
      }
    }
  }
  // Barren is terraformed after the farm and residence passes, so it gets neither this turn.
  EXPECT_EQ(actions, (std::vector<std::string>{
                         "Build a mine in Alpha", "Build a mine in Barren", "Build a farm in Alpha",
                         "Launch a space probe from Alpha to Free", "Build a residence in Alpha",
                         "Build a military base in Alpha", "Terraforming Barren", "Upgrade mine in Alpha",
                         "Upgrade farm in Alpha", "Upgrade military base in Alpha"}));
}

// The pool starts empty and the turn ends with the gain in it. The gain multiplier is the basic
// 0.5 plus the defensive bonus, and each product is rounded up.
TEST_F(AlienTurnTest, TheGainArrivesAtTheEndOfTheTurnWithTheBonus) {
  AlienPlanet("Alien", {0, 0}, {BuildingType::Mine}, {3, 0, 0, 1, 0});
  for (int i = 0; i < 4; ++i) {
    AddPlanet(NumberedName("P", i), {5000.0f + 1000.0f * static_cast<float>(i), 0}, Owner::Player,
              {BuildingType::Mine});
  }
  Ai().TakeTurn();
  // 4 player mines against 1 alien: 0.6 + 0.5; 3 x 1.1 = 3.3 -> 4, 1 x 1.1 -> 2.
  EXPECT_TRUE(sf::Log::Contains("AI: Defensive multiplier: 0.6"));
  // The three resources with no gain stay at 0, since rounding up 0 x 1.1 adds nothing.
  EXPECT_EQ(Ai().Resources().Inventory(), (ResourceArray{4, 0, 0, 2, 0}));
}

// One row of the ratio table: how many planets with a mine each side owns, and the bonus the alien
// should get for it.
struct CatchUpCase {
  int player;
  int alien;
  float multiplier;
};

class CatchUpTest : public AIFixture, public ::testing::WithParamInterface<CatchUpCase> {};

// The two sides stand in separate rows, at y 0 and y 5000, so no two planets share a place. The
// bonus is asked for directly, without playing a turn.
TEST_P(CatchUpTest, TheBonusFollowsTheRatioOfMiningPlanets) {
  const CatchUpCase c = GetParam();
  for (int i = 0; i < c.player; ++i) {
    AddPlanet(NumberedName("P", i), {1000.0f * static_cast<float>(i), 0}, Owner::Player, {BuildingType::Mine});
  }
  for (int i = 0; i < c.alien; ++i) {
    AlienPlanet(NumberedName("A", i), {1000.0f * static_cast<float>(i), 5000}, {BuildingType::Mine});
  }
  // A player planet without a mine does not count.
  AddPlanet("Bare", {0, -5000}, Owner::Player);
  EXPECT_FLOAT_EQ(Ai().ComputeDefensiveMultiplier(), c.multiplier);
}

// Ratios of 4, 3 and 2.5 give 0.6, 0.4 and 0.2, and 7 against 4, which is 1.75, gives nothing.
// With no alien mine there is no ratio to divide out: 3 player mines still give 0, while 4 give
// 0.6.
INSTANTIATE_TEST_SUITE_P(Ratios, CatchUpTest,
                         ::testing::Values(CatchUpCase{3, 0, 0.0f}, CatchUpCase{4, 0, 0.6f}, CatchUpCase{8, 2, 0.6f},
                                           CatchUpCase{6, 2, 0.4f}, CatchUpCase{5, 2, 0.2f}, CatchUpCase{7, 4, 0.0f}));

// One row of the supply table: the multiplier, the number of alien planets with a residence, and
// the whole supply expected from them.
struct SupplyCase {
  float multiplier;
  int residences;
  int production;
};

class AlienSupplyTest : public AIFixture, public ::testing::WithParamInterface<SupplyCase> {};

TEST_P(AlienSupplyTest, ScaledSupplyRoundsHalvesToEven) {
  const SupplyCase c = GetParam();
  Ai().SetSupplyMultiplier(c.multiplier);
  for (int i = 0; i < c.residences; ++i) {
    AlienPlanet(NumberedName("A", i), {1000.0f * static_cast<float>(i), 0}, {BuildingType::Residence});
  }
  // A residence of the player's must not add to the alien's supply; if it did, the first row would
  // come out as 5 instead of 2.
  AddPlanet("Player", {0, 5000}, Owner::Player, {BuildingType::Residence});
  EXPECT_EQ(Ai().TotalSupplyProduction(), c.production);
}

// A residence yields 10, as the row with multiplier 1 shows. Scaled by 0.25, one gives 2.5 -> 2,
// three give 7.5 -> 8 and five give 12.5 -> 12, so each half goes to the even neighbour. The last
// row would reach 1e13, more than an int holds, and is capped at 1000000000.
INSTANTIATE_TEST_SUITE_P(Multipliers, AlienSupplyTest,
                         ::testing::Values(SupplyCase{0.25f, 1, 2}, SupplyCase{0.25f, 3, 8}, SupplyCase{0.25f, 5, 12},
                                           SupplyCase{1.0f, 2, 20}, SupplyCase{1.0e12f, 1, 1000000000}));

// A stock in the order aluminum, titanium, tritanium, deuterium, food, and whether it lies above
// the default thresholds in all five.
struct ThresholdCase {
  ResourceArray inventory;
  bool above;
};

class ThresholdTest : public AIFixture, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ThresholdTest, EveryStockMustStayStrictlyAboveItsThreshold) {
  EXPECT_EQ(Ai().HasMoreThanThreshold(GetParam().inventory), GetParam().above);
}

// The first row passes; the others lower one stock each until it equals its threshold. 30
// tritanium, 0 food or 50 aluminum is then enough to turn the answer, whatever the remaining four
// hold.
INSTANTIATE_TEST_SUITE_P(DefaultThresholds, ThresholdTest,
                         ::testing::Values(ThresholdCase{{51, 51, 31, 51, 1}, true},
                                           ThresholdCase{{51, 51, 30, 51, 1}, false},
                                           ThresholdCase{{51, 51, 31, 51, 0}, false},
                                           ThresholdCase{{50, 51, 31, 51, 1}, false}));

// The call returns what would be left after paying for a ship, and works on a copy. A fighter
// takes the aluminum from 40 to 10, and the 5 titanium end at 0 and not below.
TEST_F(AlienTurnTest, TheTrialPaymentStopsAtZeroAndLeavesThePoolAlone) {
  SetPool({40, 5, 0, 7, 9});
  EXPECT_EQ(Ai().UseFromTempInventory(WarshipType::Fighter), (ResourceArray{10, 0, 0, 7, 9}));
  EXPECT_EQ(Ai().UseFromTempInventory(WarshipType::AssaultShip), (ResourceArray{0, 0, 0, 0, 9}));
  // Both trials have run by now, and the real pool still holds what SetPool put there.
  EXPECT_EQ(Ai().Resources().Inventory(), (ResourceArray{40, 5, 0, 7, 9}));
}

TEST_F(AlienTurnTest, InitTakesTheGivenChancesAndKeepsTheRest) {
  Planet &target = AddPlanet("Free", {0, 0}, Owner::None);
  Planet &mission = AddPlanet("Home", {3000, 0}, Owner::Player);
  Warship &ship = AlienWarship(WarshipType::Fighter, {1000, 0});
  // A value that is not among the five chances given to Init, so a chance that was kept can be
  // told from one that was set.
  SetAllChances(0.7f);
  // Food left over from before: adding instead of replacing would end at 50 + 50 = 100.
  Ai().Resources().Add(ResourceType::Food, 50);
  // The neighbouring sizes 11, 6 and 9 all differ, as do the two multipliers, so arguments stored
  // in each other's place show up in the checks below.
  Ai().Init({1, 2, 3, 4, 5}, {10, 20, 30, 40, 50}, &target, {0.0f, 0.1f, 0.2f, 0.3f, 0.4f}, 11, 6, 9, 0.25f, 2.0f,
            &mission, {&ship});
  // The five chances belong to the enum values 0 to 4 in order, so work 3 expects 0.3. From 5 on
  // the 0.7 set before must survive.
  for (int work = 0; work < AIRandomWorkCount; ++work) {
    const float expected = work < 5 ? 0.1f * static_cast<float>(work) : 0.7f;
    EXPECT_FLOAT_EQ(Ai().AIRandomWorkChance(static_cast<AIRandomWork>(work)), expected) << work;
  }
  // The pool is replaced, not added to.
  EXPECT_EQ(Ai().Resources().Inventory(), (ResourceArray{10, 20, 30, 40, 50}));
  EXPECT_EQ(Ai().WarshipModeThreshold(), (ResourceArray{1, 2, 3, 4, 5}));
  EXPECT_EQ(Ai().SettlingTargetPlanet(), &target);
  EXPECT_EQ(Ai().AttackMission(), &mission);
  EXPECT_EQ(Ai().AttackMissionWarships(), std::vector<Warship *>{&ship});
  EXPECT_EQ(Ai().AttackMissionThreshold(), 11);
  EXPECT_EQ(Ai().DefenseWarshipsMinSize(), 6);
  EXPECT_EQ(Ai().AttackWarshipsMaxSize(), 9);
  EXPECT_FLOAT_EQ(Ai().ResourceGainMultiplier(), 0.25f);
  EXPECT_FLOAT_EQ(Ai().SupplyMultiplier(), 2.0f);
}

TEST_F(AlienTurnTest, BookkeepingKeepsTheListsAndTheMissionSet) {
  Planet &home = AddPlanet("Home", {3000, 0}, Owner::Player);
  Planet &alien = AddPlanet("Alien", {0, 0}, Owner::Alien);
  // Handing over a planet together with resources also fills the pool, here from empty to exactly
  // these amounts.
  Ai().AddPlanet(alien, ResourceArray{1, 2, 3, 4, 5});
  EXPECT_EQ(Ai().Resources().Inventory(), (ResourceArray{1, 2, 3, 4, 5}));
  Warship &a = AlienWarship(WarshipType::Fighter, {500, 0});
  Warship &b = AlienWarship(WarshipType::Fighter, {700, 0});
  Warship &c = AlienWarship(WarshipType::Fighter, {900, 0});
  EXPECT_TRUE(sf::Log::Contains("AI: Add planet Alien"));
  EXPECT_TRUE(sf::Log::Contains("AI: Add warship " + b.Object().Name()));

  // Every mission ship is an alien warship that exists: a set without a mission, a player's ship
  // and repeats are dropped as the set is taken.
  Warship &player = AddWarship(Owner::Player, WarshipType::Fighter, {-500, 0});
  Ai().Init(Ai().WarshipModeThreshold(), {}, nullptr, {}, 10, 7, 10, 0.5f, 1.0f, nullptr, {&a});
  EXPECT_TRUE(Ai().AttackMissionWarships().empty());
  Ai().Init(Ai().WarshipModeThreshold(), {}, nullptr, {}, 10, 7, 10, 0.5f, 1.0f, &home, {&a, &player, &c, &a});
  // The player's ship and the second mention of a are gone, and the rest keep the order in which
  // they were given.
  EXPECT_EQ(Ai().AttackMissionWarships(), (std::vector<Warship *>{&a, &c}));
  // Removing a ship has to take it out of the mission set as well, or the set would go on pointing
  // to a ship the AI no longer has.
  Ai().RemoveWarship(a);
  EXPECT_EQ(Ai().AttackMissionWarships(), std::vector<Warship *>{&c});

  Ai().Init(Ai().WarshipModeThreshold(), {}, nullptr, {}, 10, 7, 10, 0.5f, 1.0f, &home, {&b});
  // The removed ship c is not on this mission, so the set with b must stay as it is.
  Ai().RemoveWarship(c);
  EXPECT_EQ(Ai().AttackMissionWarships(), std::vector<Warship *>{&b});
  Ai().RemoveWarship(b);
  EXPECT_TRUE(Ai().AttackMissionWarships().empty());
  // All three alien ships have been removed one by one, and the player's ship was never in this
  // list.
  EXPECT_TRUE(Ai().Warships().empty());
  EXPECT_TRUE(sf::Log::Contains("AI: Remove warship " + b.Object().Name()));

  Ai().RemovePlanet(alien);
  EXPECT_TRUE(Ai().Planets().empty());
  EXPECT_TRUE(sf::Log::Contains("AI: Remove planet Alien"));
}

// The alien's plans are diagnostics for its developer: a player's console must not show them.
TEST_F(AlienTurnTest, TheTurnsLinesStayOffStderrUnlessAskedFor) {
  AlienPlanet("Alien", {0, 0}, {BuildingType::Mine}, {1, 1, 1, 1, 1});
  // The general echo is on in both rounds, so the detail switch is the only difference between
  // them.
  sf::Log::SetEcho(true);
  for (const bool asked : {false, true}) {
    sf::Log::SetDetailEcho(asked);
    testing::internal::CaptureStderr();
    Ai().TakeTurn();
    const std::string printed = testing::internal::GetCapturedStderr();
    // The AI prefix must be found exactly when the detail echo was asked for; both directions are
    // checked by the one comparison.
    EXPECT_EQ(printed.find("AI: ") != std::string::npos, asked) << printed;
  }
  // Both switches are static settings that outlive the test, so they are put back to off for the
  // tests that follow.
  sf::Log::SetEcho(false);
  sf::Log::SetDetailEcho(false);
  EXPECT_TRUE(sf::Log::Contains("AI: Start turn"));
  // The lines are kept in the log even when not echoed. Here 1 x 0.5 = 0.5 is rounded up to 1.
  EXPECT_TRUE(sf::Log::Contains("AI: Gain resource Aluminum x 0.5: 1 -> 1"));
}

} // namespace
