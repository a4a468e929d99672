// The alien economy: the building passes, upgrades with their scores and ties, terraforming with
// the rich planets first, and expansion by probes with settling on arrival.
#include <gtest/gtest.h>

#include <set>

#include "ai_fixture.h"
#include "world/space_probe.h"

namespace {

class AlienEconomyTest : public AIFixture {};

TEST_F(AlienEconomyTest, MinesGoToTheEarliestPlanetsUntilTheMoneyRunsOut) {
  Planet &a = AlienPlanet("A", {0, 0});
  Planet &b = AlienPlanet("B", {1000, 0});
  Planet &c = AlienPlanet("C", {2000, 0});
  // A mine costs 10 aluminum: 25 pays for A and B and leaves 5, too little for C. The planets are
  // served in the order they joined the alien side.
  SetPool({25, 0, 0, 0, 0});
  Ai().BuildEveryPossibleMines();
  EXPECT_TRUE(a.GetIsBuilt(BuildingType::Mine));
  EXPECT_TRUE(b.GetIsBuilt(BuildingType::Mine));
  EXPECT_FALSE(c.GetIsBuilt(BuildingType::Mine));
  EXPECT_EQ(Ai().Resources().Inventory()[0], 5);
  EXPECT_EQ(LinesStartingWith("Build a mine in "), (std::vector<std::string>{"Build a mine in A", "Build a mine in B"}));
}

TEST_F(AlienEconomyTest, EachPassSpendsWhatTheEarlierPassesLeft) {
  // The residence (10 aluminum, 20 food) still fits after the farm took 15 of 25 aluminum.
  Planet &a = AlienPlanet("A", {0, 0});
  // B already has its farm, so the farm pass charges for A alone. The residence pass then empties
  // the pool on A, and B, which could hold a residence, goes without.
  Planet &b = AlienPlanet("B", {1000, 0}, {BuildingType::Farm});
  SetPool({25, 0, 0, 0, 20});
  Ai().BuildEveryPossibleFarms();
  Ai().BuildEveryPossibleResidence();
  EXPECT_TRUE(a.GetIsBuilt(BuildingType::Farm));
  EXPECT_TRUE(a.GetIsBuilt(BuildingType::Residence));
  EXPECT_FALSE(b.GetIsBuilt(BuildingType::Residence));
  EXPECT_EQ(Ai().Resources().Inventory(), (ResourceArray{0, 0, 0, 0, 0}));
}

TEST_F(AlienEconomyTest, FarmsResidencesAndBasesNeedAHabitablePlanet) {
  // The residence is there from the start, so the planet's type is the one thing that can refuse
  // the military base here.
  Planet &barren = AlienPlanet("Barren", {0, 0}, {BuildingType::Residence});
  barren.SetType(PlanetType::Terraformable);
  Planet &green = AlienPlanet("Green", {1000, 0});
  // Plenty of everything, so a building that is missing below was refused by a rule and not by its
  // price.
  SetPool({500, 500, 500, 500, 500});
  Ai().BuildEveryPossibleFarms();
  Ai().BuildEveryPossibleMilitaryBase();
  EXPECT_FALSE(barren.GetIsBuilt(BuildingType::Farm));
  EXPECT_FALSE(barren.GetIsBuilt(BuildingType::MilitaryBase));
  EXPECT_TRUE(green.GetIsBuilt(BuildingType::Farm));
  // No residence yet: no military base.
  EXPECT_FALSE(green.GetIsBuilt(BuildingType::MilitaryBase));
  // With the residence in place, the same military base pass that skipped Green now builds there.
  Ai().BuildEveryPossibleResidence();
  Ai().BuildEveryPossibleMilitaryBase();
  EXPECT_TRUE(green.GetIsBuilt(BuildingType::MilitaryBase));
  EXPECT_TRUE(sf::Log::Contains("AI: Build a military base in Green"));
}

TEST_F(AlienEconomyTest, MilitaryBasesWaitForTheFirstPackage) {
  // Everything a military base needs on the planet is already standing and the pool is ample,
  // which leaves the package as the difference between the two turns.
  Planet &home = AlienPlanet("Home", {0, 0}, {BuildingType::Residence, BuildingType::Mine, BuildingType::Farm});
  SetPool({500, 500, 500, 500, 500});
  Ai().TakeTurn();
  EXPECT_FALSE(home.GetIsBuilt(BuildingType::MilitaryBase));
  galaxy->SetPackage(1);
  Ai().TakeTurn();
  EXPECT_TRUE(home.GetIsBuilt(BuildingType::MilitaryBase));
}

struct MineUpgradeCase {
  const char *name;
  ResourceArray first;
  ResourceArray second;
  // 0 first, 1 second, -1 none.
  int chosen;
};

class MineUpgradeTest : public AIFixture, public ::testing::WithParamInterface<MineUpgradeCase> {};

// The score adds up the yields of the four minable kinds, with the third and fourth counted twice.
// Food, the last entry, does not count.
TEST_P(MineUpgradeTest, TheHighestScoreWinsAndTheEarlierOneOnATie) {
  const MineUpgradeCase c = GetParam();
  Planet &first = AlienPlanet("First", {0, 0}, {BuildingType::Mine}, c.first);
  Planet &second = AlienPlanet("Second", {1000, 0}, {BuildingType::Mine}, c.second);
  // Exactly the price of one mine upgrade, so either planet is affordable and the score decides.
  SetPool({20, 30, 0, 0, 0});
  Planet *const planets[] = {&first, &second};
  EXPECT_EQ(Ai().FindPlanetToUpdateMine(), c.chosen < 0 ? nullptr : planets[c.chosen]);
}

// Scores of first against second: 2 + 2 x 1 = 4 against 3; 3 against 2 x 2 = 4; 3 against 1 + 2 x
// 1 = 3, a tie; and 0 against 0, where the 5 food of the first planet is ignored and a score of
// zero is not enough to be chosen.
INSTANTIATE_TEST_SUITE_P(
    Scores, MineUpgradeTest,
    ::testing::Values(MineUpgradeCase{"RareKindsCountTwice", {2, 0, 1, 0, 0}, {3, 0, 0, 0, 0}, 0},
                      MineUpgradeCase{"LaterHigherScoreWins", {3, 0, 0, 0, 0}, {0, 0, 0, 2, 0}, 1},
                      MineUpgradeCase{"TieGoesToTheEarlier", {3, 0, 0, 0, 0}, {0, 1, 1, 0, 0}, 0},
                      MineUpgradeCase{"NothingToMineNeverWins", {0, 0, 0, 0, 5}, {0, 0, 0, 0, 0}, -1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AlienEconomyTest, AMineUpgradeRaisesTheYieldsAndIsPaidFromThePool) {
  // The richest planet by far and the earlier one, yet its mine is already upgraded, so it must be
  // passed over.
  Planet &upgraded = AlienPlanet("Done", {0, 0}, {BuildingType::Mine}, {9, 9, 9, 9, 0});
  upgraded.GetMine().SetUpgraded(true);
  Planet &mine = AlienPlanet("Mine", {1000, 0}, {BuildingType::Mine}, {2, 0, 0, 0, 0});
  SetPool({25, 30, 0, 0, 0});
  Ai().UpgradeOneMine();
  EXPECT_TRUE(mine.GetMine().Upgraded());
  // Checks the direction of the change and leaves the size of the bonus open.
  EXPECT_GT(mine.Resources().Yields()[0], 2);
  EXPECT_EQ(Ai().Resources().Inventory(), (ResourceArray{5, 0, 0, 0, 0}));
  EXPECT_TRUE(sf::Log::Contains("AI: Upgrade mine in Mine"));
  // Nothing affordable left: the next upgrade does nothing.
  sf::Log::Clear();
  // 5 aluminum and no titanium remain. Both mines are upgraded by now as well, so there is neither
  // money nor a candidate.
  Ai().UpgradeOneMine();
  EXPECT_TRUE(LinesStartingWith("Upgrade").empty());
}

TEST_F(AlienEconomyTest, FarmUpgradesGoByFoodYield) {
  // Dry yields more in total, 6 against 3, but less food, 1 against 3. It also comes first, so
  // neither the sum nor the order can explain the choice of Lush.
  AlienPlanet("Dry", {0, 0}, {BuildingType::Farm}, {5, 0, 0, 0, 1});
  Planet &lush = AlienPlanet("Lush", {1000, 0}, {BuildingType::Farm}, {0, 0, 0, 0, 3});
  SetPool({15, 15, 0, 0, 0});
  Ai().UpgradeOneFarm();
  EXPECT_TRUE(lush.GetFarm().Upgraded());
  EXPECT_EQ(Ai().Resources().Inventory(), (ResourceArray{0, 0, 0, 0, 0}));
}

TEST_F(AlienEconomyTest, AMilitaryBaseUpgradeNeedsItsUnlock) {
  // Locked comes first and is otherwise equal, so it would be chosen if the unlock were not looked
  // at.
  Planet &locked = AlienPlanet("Locked", {0, 0}, {BuildingType::MilitaryBase});
  Planet &open = AlienPlanet("Open", {1000, 0}, {BuildingType::MilitaryBase});
  open.GetMilitaryBase().SetIsUpgradeUnlocked(true);
  SetPool({60, 0, 40, 0, 0});
  // Asked before upgrading, because the upgrade uses up both the pool and the candidate.
  EXPECT_EQ(Ai().FindPlanetToUpdateMilitaryBase(), &open);
  Ai().UpgradeOneMilitaryBase();
  EXPECT_FALSE(locked.GetMilitaryBase().Upgraded());
  EXPECT_TRUE(open.GetMilitaryBase().Upgraded());
  EXPECT_EQ(Ai().Resources().Inventory(), (ResourceArray{0, 0, 0, 0, 0}));
}

TEST_F(AlienEconomyTest, TerraformingPrefersPlanetsWithTheRareKinds) {
  std::vector<Planet *> poor;
  for (int i = 0; i < 5; ++i) {
    // Each of these yields 10 in all, ten times as much as Rich, but nothing of the third and
    // fourth kinds that the choice looks for.
    poor.push_back(&AlienPlanet("Poor" + std::to_string(i), {1000.0f * static_cast<float>(i), 0}, {}, {5, 5, 0, 0, 0}));
  }
  Planet &rich = AlienPlanet("Rich", {0, 3000}, {}, {0, 0, 1, 0, 0});
  for (Planet *planet : poor) {
    planet->SetType(PlanetType::Terraformable);
  }
  rich.SetType(PlanetType::Terraformable);
  // The exact price of one terraforming, which the empty pool at the end confirms.
  SetPool({0, 0, 0, 20, 20});
  // The choice involves a random draw, so one seed could hit Rich by luck. With six equal
  // candidates, twenty hits in a row would have a chance of (1/6)^20.
  for (uint32_t seed = 0; seed < 20; ++seed) {
    sf::Random::Seed(seed);
    EXPECT_EQ(Ai().FindPlanetToTerraform(), &rich);
  }
  Ai().TerraformOnePlanet();
  EXPECT_EQ(rich.Type(), PlanetType::Habitable);
  EXPECT_EQ(Ai().Resources().Inventory(), (ResourceArray{0, 0, 0, 0, 0}));
  EXPECT_TRUE(sf::Log::Contains("AI: Terraforming Rich"));
}

TEST_F(AlienEconomyTest, WithoutRichPlanetsAnyAffordableTerraformablePlanetMayBeChosen) {
  std::set<Planet *> chosen;
  std::vector<Planet *> poor;
  for (int i = 0; i < 3; ++i) {
    poor.push_back(&AlienPlanet("Poor" + std::to_string(i), {1000.0f * static_cast<float>(i), 0}));
    poor.back()->SetType(PlanetType::Terraformable);
  }
  SetPool({0, 0, 0, 20, 20});
  // If three planets are equally likely, a given one is missed by all 40 draws with a chance of
  // (2/3)^40, about 1 in 11 million. A draw that found nothing would put a null into the set and
  // fail the comparison as well.
  for (uint32_t seed = 0; seed < 40; ++seed) {
    sf::Random::Seed(seed);
    chosen.insert(Ai().FindPlanetToTerraform());
  }
  EXPECT_EQ(chosen, std::set<Planet *>(poor.begin(), poor.end()));
  // One unit short of the price, so no planet is affordable.
  SetPool({0, 0, 0, 19, 20});
  EXPECT_EQ(Ai().FindPlanetToTerraform(), nullptr);
}

class AlienExpansionTest : public AIFixture {};

TEST_F(AlienExpansionTest, AFreePlanetBehindABlackHoleIsNeverTheTarget) {
  AlienPlanet("Home", {0, 0});
  AddPlanet("Behind", {1000, 0}, Owner::None);
  Planet &clear = AddPlanet("Clear", {0, 1500}, Owner::None);
  // The hole lies 100 beside the straight way to Behind and still blocks it. Behind is the nearer
  // one, 1000 against 1500, so distance alone would choose it.
  AddBlackHole({500, 100});
  EXPECT_EQ(Ai().FindNearestEmptyPlanet({0, 0}), &clear);
  EXPECT_TRUE(sf::Log::Contains("AI: Checking Behind to settle"));
  // Behind is checked but gets no distance line: a blocked planet drops out before distances are
  // compared.
  EXPECT_TRUE(LinesStartingWith("Distance to Behind").empty());
  EXPECT_EQ(LinesStartingWith("Distance to Clear: 1500/").size(), 1u);
}

TEST_F(AlienExpansionTest, APlanetWhoseFreeNeighboursAreAllBehindHazardsCannotLaunch) {
  AlienPlanet("Walled", {0, 0});
  Planet &open = AlienPlanet("Open", {5000, 5000});
  AddPlanet("FreeA", {1000, 0}, Owner::None);
  AddPlanet("FreeB", {0, 1000}, Owner::None);
  // The black hole cuts the way to FreeA and the asteroid the way to FreeB, so both kinds of
  // hazard are covered. Open looks at the same two planets from the other side and sees them
  // clear.
  AddBlackHole({500, 0});
  AddAsteroid({0, 500});
  SetPool({30, 0, 0, 0, 0});
  EXPECT_EQ(Ai().GetSpaceProbeLaunchCandidatePlanets(), std::vector<Planet *>{&open});
  // One aluminum short of a probe, which rules out Open too.
  SetPool({14, 0, 0, 0, 0});
  EXPECT_TRUE(Ai().GetSpaceProbeLaunchCandidatePlanets().empty());
}

TEST_F(AlienExpansionTest, AProbeFliesToTheNearestFreePlanetAndSettlesItWithinReach) {
  Planet &home = AlienPlanet("Home", {0, 0});
  Planet &target = AddPlanet("Near", {1000, 0}, Owner::None);
  AddPlanet("Far", {3000, 0}, Owner::None);
  SetPool({15, 0, 0, 0, 0});
  Ai().LaunchOnePossibleSpaceProbe();
  // The next line takes the front of the list, which must not be empty.
  ASSERT_EQ(galaxy->SpaceProbes().size(), 1u);
  SpaceProbe &probe = *galaxy->SpaceProbes().front();
  EXPECT_EQ(home.GetCommandCenter().Probe(), &probe);
  EXPECT_EQ(Ai().SettlingTargetPlanet(), &target);
  EXPECT_EQ(Ai().Resources().Inventory()[0], 0);
  EXPECT_TRUE(sf::Log::Contains("AI: Launch a space probe from Home to Near"));
  // One probe at a time.
  SetPool({15, 0, 0, 0, 0});
  Ai().LaunchOnePossibleSpaceProbe();
  EXPECT_EQ(galaxy->SpaceProbes().size(), 1u);

  RunTurn();
  // 300 along, 700 left: beyond the probe's reach of 500.
  EXPECT_EQ(target.Owner(), Owner::None);
  // Another 300 along leaves 400, within reach, so the planet is settled before the probe gets
  // there.
  RunTurn();
  EXPECT_EQ(target.Owner(), Owner::Alien);
  EXPECT_TRUE(target.GetIsBuilt(BuildingType::CommandCenter));
  EXPECT_EQ(Ai().Planets().back(), &target);
  EXPECT_EQ(Ai().SettlingTargetPlanet(), nullptr);
  EXPECT_EQ(home.GetCommandCenter().Probe(), nullptr);
  EXPECT_TRUE(sf::Log::Contains("AI: Settle to Near"));
  // The spent probe leaves the galaxy's list only once frames have run, although the launch slot
  // is free right away.
  backend.RunFrames(2);
  EXPECT_TRUE(galaxy->SpaceProbes().empty());
}

TEST_F(AlienExpansionTest, AProbeWhoseTargetThePlayerTookStopsOnTheMap) {
  Planet &home = AlienPlanet("Home", {0, 0});
  Planet &target = AddPlanet("Near", {900, 0}, Owner::None);
  SetPool({15, 0, 0, 0, 0});
  Ai().LaunchOnePossibleSpaceProbe();
  // Taken while the probe is already on its way, so the launch itself was valid and the change
  // must be noticed in flight.
  target.Settle(Owner::Player);
  // At 300 a turn the 900 take three turns; the fourth shows that the probe stays where it
  // stopped.
  for (int turn = 0; turn < 4; ++turn) {
    RunTurn();
  }
  ASSERT_EQ(galaxy->SpaceProbes().size(), 1u);
  const SpaceProbe &probe = *galaxy->SpaceProbes().front();
  EXPECT_TRUE(probe.IsArrived());
  EXPECT_LT(sf::Vec2::Distance(probe.CurrentPosition(), {900, 0}), 1.0f);
  EXPECT_EQ(target.Owner(), Owner::Player);
  EXPECT_EQ(Ai().SettlingTargetPlanet(), nullptr);
  // The stranded probe still holds its planet's launch slot.
  EXPECT_EQ(home.GetCommandCenter().Probe(), &probe);
}

TEST_F(AlienExpansionTest, ATargetWhoseProbeIsGoneIsGivenUpAtTheNextLaunch) {
  Planet &home = AlienPlanet("Home", {0, 0});
  Planet &other = AlienPlanet("Other", {0, 3000});
  Planet &target = AddPlanet("Near", {1000, 0}, Owner::None);
  SetPool({15, 0, 0, 0, 0});
  Ai().LaunchOnePossibleSpaceProbe();
  ASSERT_EQ(Ai().SettlingTargetPlanet(), &target);
  // Its launching planet is conquered, which ends the probe.
  galaxy->SpaceProbes().front()->Destroy(0.0f);
  backend.RunFrames(1);
  ASSERT_TRUE(galaxy->SpaceProbes().empty());
  // Leaves Other as the one alien planet that can launch. The stale target must not count as a
  // probe still flying, or nothing would be launched.
  Ai().RemovePlanet(home);
  SetPool({15, 0, 0, 0, 0});
  Ai().LaunchOnePossibleSpaceProbe();
  ASSERT_EQ(galaxy->SpaceProbes().size(), 1u);
  EXPECT_EQ(galaxy->SpaceProbes().front()->StartPlanet(), &other);
  // Near is still the only free planet, so it becomes the target again, this time from Other.
  EXPECT_EQ(Ai().SettlingTargetPlanet(), &target);
}

TEST_F(AlienExpansionTest, AStepReportedWithoutATargetIsIgnored) {
  AlienPlanet("Home", {0, 0});
  AddPlanet("Near", {400, 0}, Owner::None);
  SetPool({15, 0, 0, 0, 0});
  Ai().LaunchOnePossibleSpaceProbe();
  SpaceProbe &probe = *galaxy->SpaceProbes().front();
  // Near is 400 away, inside the probe's reach of 500, so a step reported with the target in place
  // could settle it. With the target gone, the report must change nothing.
  Ai().SetSettlingTargetPlanet(nullptr);
  probe.onArrive.Raise(&probe, {0, 0}, true);
  EXPECT_EQ(Ai().Planets().size(), 1u);
  EXPECT_EQ(Ai().SettlingTargetPlanet(), nullptr);
  EXPECT_FALSE(probe.IsRemoved());
}

} // namespace
