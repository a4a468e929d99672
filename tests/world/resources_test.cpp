// Planet inventories: paying, receiving, yields and their upgrades, the log line.
#include <gtest/gtest.h>

#include <vector>

#include "platform/log.h"
#include "world/resource_map.h"
#include "world/resources.h"

namespace {

using RT = ResourceType;

// Order matters because callers can iterate the map. Setting titanium again keeps it in first
// place with the new value 7, while Add sums onto the existing entry, 1 + 2 = 3.
TEST(ResourceMapTest, KeepsInsertionOrderAndReplacesInPlace) {
  ResourceMap map{{RT::Titanium, 3}, {RT::Aluminum, 1}};
  map.Set(RT::Food, 4);
  map.Set(RT::Titanium, 7);
  map.Add(RT::Aluminum, 2);
  const std::vector<ResourceMap::Entry> entries(map.begin(), map.end());
  const std::vector<ResourceMap::Entry> expected{{RT::Titanium, 7}, {RT::Aluminum, 3}, {RT::Food, 4}};
  EXPECT_EQ(entries, expected);
  EXPECT_EQ(map.Get(RT::Deuterium), 0);
  // Checked after Get on purpose: reading an absent kind yields 0 and must not insert an entry for
  // it.
  EXPECT_FALSE(map.Contains(RT::Deuterium));
}

struct UseCase {
  ResourceArray stock;
  ResourceMap cost;
  ResourceArray expected;
};

class UseTest : public testing::TestWithParam<UseCase> {};

// The stock is the third constructor argument, after default yields and current yields, which
// paying does not need. A cost above the stock is cut off at zero: 10 aluminum minus 15 leaves 0,
// not -5.
TEST_P(UseTest, StopsAtZeroAndTouchesOnlyTheNamedKinds) {
  Resources resources({}, {}, GetParam().stock);
  resources.Use(GetParam().cost);
  EXPECT_EQ(resources.Inventory(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Costs, UseTest,
                         testing::Values(UseCase{{10, 5, 5, 5, 5}, {{RT::Aluminum, 15}}, {0, 5, 5, 5, 5}},
                                         UseCase{{30, 40, 0, 0, 9}, {{RT::Aluminum, 20}, {RT::Titanium, 30}}, {10, 10, 0, 0, 9}},
                                         UseCase{{1, 2, 3, 4, 5}, {}, {1, 2, 3, 4, 5}},
                                         UseCase{{0, 0, 0, 25, 30}, {{RT::Deuterium, 20}, {RT::Food, 20}}, {0, 0, 0, 5, 10}}));

// A plain TEST can share the suite name with the parameterised tests, since those are registered
// under the prefix "Costs/". A null cost and an empty map both mean there is nothing to pay.
TEST(UseTest, AbsentCostIsFreeAndAffordable) {
  Resources resources({}, {}, {1, 1, 1, 1, 1});
  resources.Use(nullptr);
  EXPECT_EQ(resources.Inventory(), (ResourceArray{1, 1, 1, 1, 1}));
  EXPECT_TRUE(resources.HasEnoughCost(nullptr));
  EXPECT_TRUE(resources.HasEnoughCost(ResourceMap{}));
}

struct EnoughCase {
  ResourceArray stock;
  ResourceMap cost;
  bool enough;
};

class HasEnoughCostTest : public testing::TestWithParam<EnoughCase> {};

// The comparison includes equality, so 10 covers a cost of 10 and 9 does not. One short kind is
// enough to refuse: 19 food against 20 fails although the aluminum is covered. A zero cost is met
// by an empty stock.
TEST_P(HasEnoughCostTest, EveryEntryMustBeCovered) {
  const Resources resources({}, {}, GetParam().stock);
  EXPECT_EQ(resources.HasEnoughCost(GetParam().cost), GetParam().enough);
}

INSTANTIATE_TEST_SUITE_P(Costs, HasEnoughCostTest,
                         testing::Values(EnoughCase{{10, 0, 0, 0, 0}, {{RT::Aluminum, 10}}, true},
                                         EnoughCase{{9, 0, 0, 0, 0}, {{RT::Aluminum, 10}}, false},
                                         EnoughCase{{10, 0, 0, 0, 19}, {{RT::Aluminum, 10}, {RT::Food, 20}}, false},
                                         EnoughCase{{0, 0, 0, 0, 0}, {{RT::Food, 0}}, true}));

// 997 + 5 would be 1002 and is held at 999. In the map form each kind is capped on its own, so
// full food does not keep the 3 aluminum from arriving.
TEST(AddTest, CapsPlanetStockAt999) {
  Resources planet({}, {}, {0, 0, 0, 0, 997});
  planet.Add(RT::Food, 5);
  EXPECT_EQ(planet.Inventory()[ToIndex(RT::Food)], 999);

  planet.Add(ResourceMap{{RT::Food, 1}, {RT::Aluminum, 3}});
  EXPECT_EQ(planet.Inventory(), (ResourceArray{3, 0, 0, 0, 999}));
}

// The constructor applies both limits, so -4 becomes 0 and 1000 becomes 999, while values already
// in range pass unchanged.
TEST(AddTest, StockFromOutsideIsHeldWithinTheCap) {
  const Resources planet({}, {}, {-4, 1000, 5, 0, 999});
  EXPECT_EQ(planet.Inventory(), (ResourceArray{0, 999, 5, 0, 999}));
}

// The two steps cover separate kinds: Mine leaves food at 0, and Cultivate changes nothing but
// food. Tritanium shows the cap, with 998 + 1 reaching exactly 999.
TEST(YieldsTest, MiningAndFarmingAddTheYieldsUpToTheCap) {
  Resources resources({2, 0, 1, 0, 3}, {2, 0, 1, 0, 3}, {0, 0, 998, 0, 0});
  resources.Mine();
  EXPECT_EQ(resources.Inventory(), (ResourceArray{2, 0, 999, 0, 0}));
  resources.Cultivate();
  EXPECT_EQ(resources.Inventory(), (ResourceArray{2, 0, 999, 0, 3}));
}

// The maps are built from the current yields, as the defaults are all zero here. Kinds that yield
// nothing are left out, so a planet without food gives an empty farm map and not an entry of 0.
TEST(YieldsTest, YieldMapsSplitMinedKindsFromFood) {
  const Resources resources({}, {0, 4, 0, 2, 5}, {});
  EXPECT_EQ(resources.GetMineYields(), (ResourceMap{{RT::Titanium, 4}, {RT::Deuterium, 2}}));
  EXPECT_EQ(resources.GetFarmYields(), (ResourceMap{{RT::Food, 5}}));
  const Resources barren({}, {1, 0, 0, 0, 0}, {});
  EXPECT_TRUE(barren.GetFarmYields().Empty());
}

struct UpgradeCase {
  ResourceArray defaultYields;
  ResourceArray yields;
  bool mine;
  bool farm;
  ResourceArray expected;
};

class UpgradeTest : public testing::TestWithParam<UpgradeCase> {};

// An upgrade sets a yield to its default plus one instead of raising the current value, which
// makes repeating it harmless. The default yields must stay as they were, because later upgrades
// and Destroy depend on them.
TEST_P(UpgradeTest, StartsFromTheDefaultYields) {
  const UpgradeCase &c = GetParam();
  Resources resources(c.defaultYields, c.yields, {});
  if (c.mine) {
    resources.UpgradeMine();
  }
  if (c.farm) {
    resources.UpgradeFarm();
  }
  EXPECT_EQ(resources.Yields(), c.expected);
  EXPECT_EQ(resources.DefaultYields(), c.defaultYields);
}

// Mine and farm treat a zero default differently. Mining skips such a kind, so aluminum stays at
// 5, whereas the farm upgrade in the last row lifts food from 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    Yields, UpgradeTest,
    testing::Values(UpgradeCase{{2, 0, 1, 0, 3}, {2, 0, 1, 0, 3}, true, false, {3, 0, 2, 0, 3}},
                    UpgradeCase{{2, 0, 1, 0, 3}, {2, 0, 1, 0, 3}, true, true, {3, 0, 2, 0, 4}},
                    // Already upgraded: a second upgrade changes nothing.
                    UpgradeCase{{2, 0, 1, 0, 3}, {3, 0, 2, 0, 4}, true, true, {3, 0, 2, 0, 4}},
                    // A kind without a default yield keeps whatever it has.
                    UpgradeCase{{0, 1, 0, 0, 0}, {5, 1, 0, 0, 0}, true, false, {5, 2, 0, 0, 0}},
                    UpgradeCase{{1, 1, 1, 1, 0}, {1, 1, 1, 1, 0}, false, true, {1, 1, 1, 1, 1}}));

// Yields return to the defaults, not to zero, so the planet can produce again at its basic rate.
TEST(YieldsTest, DestroyEmptiesTheStockAndDropsUpgrades) {
  Resources resources({2, 0, 1, 0, 3}, {2, 0, 1, 0, 3}, {5, 6, 7, 8, 9});
  resources.UpgradeMine();
  resources.UpgradeFarm();
  resources.Destroy();
  EXPECT_EQ(resources.Inventory(), (ResourceArray{}));
  EXPECT_EQ(resources.Yields(), (ResourceArray{2, 0, 1, 0, 3}));
}

// Overwrites the source arrays after construction. If Resources kept references to them, the
// checks would read 9 everywhere.
TEST(YieldsTest, ConstructionCopiesTheArrays) {
  ResourceArray defaults{1, 1, 1, 1, 1};
  ResourceArray stock{3, 3, 3, 3, 3};
  Resources resources(defaults, defaults, stock);
  defaults.fill(9);
  stock.fill(9);
  EXPECT_EQ(resources.DefaultYields(), (ResourceArray{1, 1, 1, 1, 1}));
  EXPECT_EQ(resources.Inventory(), (ResourceArray{3, 3, 3, 3, 3}));
}

TEST(LogTest, InventoryLineListsEveryKindInOrder) {
  sf::Log::Clear();
  const Resources resources({}, {}, {15, 0, 0, 20, 40});
  resources.LogInventory("AI:");
  // Calling back() on an empty container is undefined, so the test has to stop here if nothing was
  // logged.
  ASSERT_FALSE(sf::Log::Lines().empty());
  // Kinds with a stock of 0 are listed as well, and the caller's prefix is followed by a space.
  EXPECT_EQ(sf::Log::Lines().back().text, "AI: Aluminum:15 Titanium:0 Tritanium:0 Deuterium:20 Food:40");
}

TEST(LogTest, TypeNamesWithFoodForAnythingAboveDeuterium) {
  EXPECT_EQ(ResourcesBase::TypeToString(RT::Aluminum), "Aluminum");
  EXPECT_EQ(ResourcesBase::TypeToString(RT::Tritanium), "Tritanium");
  EXPECT_EQ(ResourcesBase::TypeToString(RT::Food), "Food");
  // A number beyond the enum takes the same branch as food.
  EXPECT_EQ(ResourcesBase::TypeToString(static_cast<RT>(7)), "Food");
}

} // namespace
