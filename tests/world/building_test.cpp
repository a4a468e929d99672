// The building tree: costs, names, what Destroy takes away, and what a galaxy's level offers.
#include <gtest/gtest.h>

#include <memory>

#include "world/building.h"

namespace {

using RT = ResourceType;

// Table-driven and plain checks of the building classes. Each row of the table goes through Make,
// which builds the type behind a Building pointer, and the parameterised test compares what it
// reports with the row. The plain tests build concrete types directly, for constants, names and
// the state that Destroy leaves. No state is shared between tests.
struct CostCase {
  BuildingType type;
  ResourceMap cost;
  ResourceMap upgradeCost;
};

// A type with no case of its own comes out as a WarpStation, so a new building type needs a case
// here before its row in the table tests the right class.
std::unique_ptr<Building> Make(const BuildingType type) {
  switch (type) {
  case BuildingType::CommandCenter:
    return std::make_unique<CommandCenter>(true, false);
  case BuildingType::Mine:
    return std::make_unique<Mine>(true, false, true);
  case BuildingType::Farm:
    return std::make_unique<Farm>(true, false, true);
  case BuildingType::Residence:
    return std::make_unique<Residence>(true, false);
  case BuildingType::MilitaryBase:
    return std::make_unique<MilitaryBase>(true, false, true);
  default:
    return std::make_unique<WarpStation>(true, false);
  }
}

class BuildingCostTest : public testing::TestWithParam<CostCase> {};

TEST_P(BuildingCostTest, CostsInKindOrder) {
  const std::unique_ptr<Building> building = Make(GetParam().type);
  EXPECT_EQ(building->Cost(), GetParam().cost);
  // The cast finds out at run time whether the type can be upgraded. For one that can't, the row
  // must leave its upgrade cost empty, so a Mine that stopped being Upgradable would fail on its
  // 20 aluminum and 30 titanium.
  if (const auto *upgradable = dynamic_cast<const Upgradable *>(building.get())) {
    EXPECT_EQ(upgradable->UpgradeCost(), GetParam().upgradeCost);
  } else {
    EXPECT_TRUE(GetParam().upgradeCost.Empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Buildings, BuildingCostTest,
    testing::Values(
        CostCase{BuildingType::CommandCenter, {}, {}},
        CostCase{BuildingType::Mine, {{RT::Aluminum, 10}}, {{RT::Aluminum, 20}, {RT::Titanium, 30}}},
        CostCase{BuildingType::Farm, {{RT::Aluminum, 15}}, {{RT::Aluminum, 15}, {RT::Titanium, 15}}},
        CostCase{BuildingType::Residence, {{RT::Aluminum, 10}, {RT::Food, 20}}, {}},
        CostCase{BuildingType::MilitaryBase, {{RT::Aluminum, 20}, {RT::Titanium, 30}, {RT::Food, 20}},
                 {{RT::Aluminum, 60}, {RT::Tritanium, 40}}},
        CostCase{BuildingType::WarpStation, {{RT::Aluminum, 30}, {RT::Tritanium, 30}, {RT::Deuterium, 50}}, {}}));

TEST(BuildingTest, CommandCenterActionsAndConstants) {
  const CommandCenter center(true, false);
  EXPECT_EQ(center.terraformingCost, (ResourceMap{{RT::Deuterium, 20}, {RT::Food, 20}}));
  EXPECT_EQ(center.SpaceProbeLaunchCost(), (ResourceMap{{RT::Aluminum, 15}}));
  EXPECT_EQ(center.Probe(), nullptr);
  EXPECT_EQ(MilitaryBase::HealAmount, 10);
  EXPECT_EQ(Residence(true, true).SupplyProduction(), 10);
}

TEST(BuildingTest, TypeNamesWithWarpStationForAnythingAbove) {
  const std::pair<int, const char *> cases[] = {{0, "Command Center"}, {1, "Mine"},         {2, "Farm"},
                                                {3, "Residence"},      {4, "Military Base"}, {5, "Warp Station"},
                                                {9, "Warp Station"}};
  // The value 9 lies past Warp Station's 5 and must still give a name, so the lookup may not
  // assume its argument is in range.
  for (const auto &[type, text] : cases) {
    EXPECT_EQ(Building::TypeToString(static_cast<BuildingType>(type)), text) << type;
  }
}

// The mine is upgraded first so that Destroy has both flags to clear. What the player has unlocked
// must outlast the building, or a destroyed mine could not be built and upgraded again.
TEST(BuildingTest, DestroyOnAnUpgradedMineKeepsItUnlockedAndUpgradable) {
  Mine mine(true, true, true);
  mine.SetUpgraded(true);
  mine.Destroy();
  EXPECT_FALSE(mine.IsBuilt());
  EXPECT_FALSE(mine.Upgraded());
  EXPECT_TRUE(mine.IsUnlocked());
  EXPECT_TRUE(mine.IsUpgradeUnlocked());

  Residence residence(true, true);
  residence.Destroy();
  EXPECT_FALSE(residence.IsBuilt());
}

} // namespace
