// A planet on its own: construction from galaxy data, what may be built, the economy commands,
// defence, damage and healing paid in food.
#include <gtest/gtest.h>

#include "platform/drawing.h"
#include "platform/headless/headless_backend.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "world/planet.h"

namespace {

using RT = ResourceType;
using BT = BuildingType;

// Shared ground for the planet tests. GoogleTest builds a fresh fixture for each test, so the
// backend, the root object and the name counter start anew every time, and no test may rely on
// planets made by another.
class PlanetTest : public testing::Test {
protected:
  // Takes the data by value, so filling in a missing name leaves the caller's struct untouched.
  // The counter rises before use: the first unnamed planet is "Planet1", the next "Planet2". A
  // name the caller has set is kept and does not advance the counter.
  Planet &Make(PlanetData data) {
    if (data.name.empty()) {
      data.name = "Planet" + std::to_string(++count);
    }
    return Planet::Create(planets, data);
  }
  // Shortcut for tests that care only about type, owner and stock; other fields keep the
  // PlanetData defaults, except that the buildings are unlocked with package 3. Tests that need
  // yields, health or building flags fill a PlanetData themselves and call the other overload.
  Planet &Make(const PlanetType type, const Owner owner, const ResourceArray &inventory = {}) {
    PlanetData data;
    data.type = type;
    data.owner = owner;
    data.inventory = inventory;
    data.buildingsUnlocked = Building::UnlockedByPackage(3);
    return Make(data);
  }

  // Must stay above the root object: default member initialisers run in declaration order, so the
  // backend exists by the time CreateRoot is called.
  sf::HeadlessBackend backend;
  sf::SceneObject &planets = sf::Scene::CreateRoot("Planets");
  int count = 0;
};

TEST_F(PlanetTest, NewPlanetHasTheDefaultsAndTheSixBuildings) {
  sf::SceneObject &object = sf::Scene::CreateRoot("Bare");
  // Adds the component directly instead of going through Planet::Create, so the values checked
  // below are the class's own defaults and not those of PlanetData.
  const Planet &planet = object.Add<Planet>();
  EXPECT_EQ(planet.Type(), PlanetType::Uninhabitable);
  EXPECT_EQ(planet.Owner(), Owner::None);
  EXPECT_EQ(planet.Attack(), 22);
  EXPECT_EQ(planet.Health(), 100);
  EXPECT_EQ(planet.Radius(), 2.0f);
  EXPECT_FALSE(planet.TurnEnded());
  EXPECT_EQ(planet.ProvidingTo(), nullptr);
  for (int i = 0; i < BuildingTypeCount; ++i) {
    const Building &building = planet.Buildings(static_cast<BT>(i));
    EXPECT_FALSE(building.IsBuilt()) << i;
    // Only the warp station waits for the galaxy to unlock it.
    EXPECT_EQ(building.IsUnlocked(), i != ToIndex(BT::WarpStation)) << i;
  }
  EXPECT_TRUE(planet.GetMine().IsUpgradeUnlocked());
  EXPECT_TRUE(planet.GetFarm().IsUpgradeUnlocked());
  // The military base differs from mine and farm in that its upgrade starts locked. The next test
  // passes isMilitaryBaseUpgradable to Create and finds it unlocked.
  EXPECT_FALSE(planet.GetMilitaryBase().IsUpgradeUnlocked());
}

// Gives current and default yields different values, so that a mix-up of the two arrays in Create
// would show: the first kind is 3 now but 2 by default.
TEST_F(PlanetTest, CreateTakesTheDataAsItIs) {
  PlanetData data;
  data.name = "Terra";
  data.position = {300.0f, -50.0f};
  data.type = PlanetType::Habitable;
  data.owner = Owner::Player;
  data.defaultYields = {2, 0, 1, 0, 3};
  data.yields = {3, 0, 2, 0, 3};
  data.inventory = {5, 6, 7, 8, 9};
  data.spriteIndex = 4;
  data.radius = 1.5f;
  data.attack = 30;
  data.health = 70;
  data.buildings = {true, true, false, true, false, false};
  data.buildingsUnlocked = Building::UnlockedByPackage(1);
  // The two set entries are the mine and the military base, as the Upgraded checks below confirm.
  // The flags have the same length as the building list and are indexed in the same way.
  data.upgrades = {false, true, false, false, true, false};
  data.isMilitaryBaseUpgradable = true;
  const Planet &planet = Make(data);

  EXPECT_EQ(planet.Object().Name(), "Terra");
  EXPECT_EQ(planet.Object().Position(), (sf::Vec3{300.0f, -50.0f, 0.0f}));
  EXPECT_EQ(planet.Object().LocalScale(), (sf::Vec3{100.0f, 100.0f, 1.0f}));
  EXPECT_EQ(planet.SpriteIndex(), 4);
  EXPECT_EQ(planet.Attack(), 30);
  EXPECT_EQ(planet.Health(), 70);
  // Yields arrive already upgraded and are not upgraded again.
  EXPECT_EQ(planet.Resources().Yields(), (ResourceArray{3, 0, 2, 0, 3}));
  EXPECT_EQ(planet.Resources().DefaultYields(), (ResourceArray{2, 0, 1, 0, 3}));
  EXPECT_EQ(planet.Resources().Inventory(), (ResourceArray{5, 6, 7, 8, 9}));
  EXPECT_TRUE(planet.GetIsBuilt(BT::Residence));
  EXPECT_FALSE(planet.GetIsBuilt(BT::Farm));
  EXPECT_TRUE(planet.GetMine().Upgraded());
  EXPECT_TRUE(planet.GetMilitaryBase().Upgraded());
  EXPECT_TRUE(planet.GetMilitaryBase().IsUpgradeUnlocked());
  // Package 1 leaves the warp station locked.
  EXPECT_FALSE(planet.GetWarpStation().IsUnlocked());
  EXPECT_EQ(planet.ProvidingTo(), nullptr);

  // Global sizes are local ones times the object's scale of 100: radius 1.5 becomes 150, and
  // LocalScale goes the other way, 600 / 100 = 6. The observe radius here is twice the global
  // radius, 300, and the mask is scaled to its diameter, 600.
  EXPECT_FLOAT_EQ(planet.GlobalRadius(), 150.0f);
  EXPECT_FLOAT_EQ(planet.GlobalObserveRadius(), 300.0f);
  EXPECT_FLOAT_EQ(planet.LocalScale(600.0f), 6.0f);
  const sf::SceneObject *mask = planet.Object().Find("Mask");
  // Stops the test here if the mask is absent, since the next lines dereference the pointer. The
  // range circle is guarded in the same way.
  ASSERT_NE(mask, nullptr);
  EXPECT_TRUE(mask->ActiveSelf());
  EXPECT_FLOAT_EQ(mask->WorldScale().x, 600.0f);
  EXPECT_NE(planet.Object().Get<sf::TouchArea>(), nullptr);
  const sf::Line *rangeCircle = planet.Object().Get<sf::Line>();
  ASSERT_NE(rangeCircle, nullptr);
  EXPECT_FALSE(rangeCircle->worldSpace);
}

TEST_F(PlanetTest, OnlyPlayerPlanetsSeeThroughTheirMask) {
  for (const Owner owner : {Owner::None, Owner::Alien}) {
    const Planet &planet = Make(PlanetType::Habitable, owner);
    // The mask exists for these owners too and is merely inactive. Find has to return inactive
    // children for this to work, and Settle can later switch the same object on.
    EXPECT_FALSE(planet.Object().Find("Mask")->ActiveSelf());
  }
}

struct BuildableCase {
  PlanetType type;
  bool residence;
  // Indexed by BuildingType, then one value outside the range.
  std::array<bool, BuildingTypeCount + 1> buildable;
};

class BuildableTest : public PlanetTest, public testing::WithParamInterface<BuildableCase> {};

// Sets the residence flag directly, so no cost is involved and the answer depends on type and
// residence alone. The last pass casts a number beyond the enum and expects a plain false.
TEST_P(BuildableTest, TypeAndResidenceDecide) {
  Planet &planet = Make(GetParam().type, Owner::Player);
  planet.SetIsBuilt(BT::Residence, GetParam().residence);
  for (int i = 0; i <= BuildingTypeCount; ++i) {
    EXPECT_EQ(planet.IsBuildable(static_cast<BT>(i)), GetParam().buildable[i]) << i;
  }
}

// On a habitable planet the residence changes a single entry, index 4, from false to true. The
// terraformable row has a residence as well and still gets false there and at indices 2 and 3, so
// the type limits what a residence can open up.
INSTANTIATE_TEST_SUITE_P(
    Types, BuildableTest,
    testing::Values(BuildableCase{PlanetType::Habitable, false, {true, true, true, true, false, true, false}},
                    BuildableCase{PlanetType::Habitable, true, {true, true, true, true, true, true, false}},
                    BuildableCase{PlanetType::Terraformable, true, {true, true, false, false, false, true, false}},
                    BuildableCase{PlanetType::Uninhabitable, false, {true, true, false, false, false, true, false}}));

TEST_F(PlanetTest, TypeNames) {
  EXPECT_EQ(Planet::TypeToString(PlanetType::Uninhabitable), "Uninhabitable");
  EXPECT_EQ(Planet::TypeToString(PlanetType::Terraformable), "Terraformable");
  EXPECT_EQ(Planet::TypeToString(PlanetType::Habitable), "Habitable");
  // A value outside the enum falls through to the last name instead of failing.
  EXPECT_EQ(Planet::TypeToString(static_cast<PlanetType>(7)), "Habitable");
}

TEST_F(PlanetTest, SettlingBuildsTheCommandCenterForFree) {
  Planet &planet = Make(PlanetType::Terraformable, Owner::None);
  planet.Settle(Owner::Player);
  EXPECT_EQ(planet.Owner(), Owner::Player);
  EXPECT_TRUE(planet.GetIsBuilt(BT::CommandCenter));
  EXPECT_EQ(planet.GetCommandCenter().Probe(), nullptr);
  EXPECT_EQ(planet.Resources().Inventory(), (ResourceArray{}));
  // Ownership changes at run time have to refresh the visuals: the mask was inactive while the
  // planet was unowned. The alien planet below gets its range circle switched on too, but its mask
  // stays off.
  EXPECT_TRUE(planet.Object().Find("Mask")->ActiveSelf());
  EXPECT_TRUE(planet.Object().Get<sf::Line>()->enabled);

  Planet &alien = Make(PlanetType::Habitable, Owner::None);
  alien.Settle(Owner::Alien);
  EXPECT_FALSE(alien.Object().Find("Mask")->ActiveSelf());
  EXPECT_TRUE(alien.Object().Get<sf::Line>()->enabled);
}

// Both queries combine owner and residence. A player planet without one is not colonised yet, and
// a residence on an alien planet counts for IsAlienColonized alone.
TEST_F(PlanetTest, ColonisedMeansOwnResidence) {
  Planet &player = Make(PlanetType::Habitable, Owner::Player);
  Planet &alien = Make(PlanetType::Habitable, Owner::Alien);
  EXPECT_FALSE(player.IsColonized());
  player.SetIsBuilt(BT::Residence, true);
  alien.SetIsBuilt(BT::Residence, true);
  EXPECT_TRUE(player.IsColonized());
  EXPECT_FALSE(player.IsAlienColonized());
  EXPECT_TRUE(alien.IsAlienColonized());
  EXPECT_FALSE(alien.IsColonized());
}

struct CommandCase {
  const char *name;
  // A plain function pointer, so the lambdas in the table cannot capture anything and must work on
  // the planet they are given.
  void (*command)(Planet &);
  ResourceArray before;
  ResourceArray after;
};

class CommandTest : public PlanetTest, public testing::WithParamInterface<CommandCase> {};

// Compares the whole stock, so a command that touched a kind outside its cost would fail too.
// Stocks are ordered aluminum, titanium, tritanium, deuterium, food.
TEST_P(CommandTest, PaysFromTheOwnStock) {
  Planet &planet = Make(PlanetType::Habitable, Owner::Player, GetParam().before);
  GetParam().command(planet);
  EXPECT_EQ(planet.Resources().Inventory(), GetParam().after);
}

// What is left over gives the price: the residence takes 15 - 5 = 10 aluminum and 25 - 5 = 20
// food. The probe launch costs 15 aluminum even though its argument is empty. The names become
// part of the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandTest,
    testing::Values(
        CommandCase{"Mine", [](Planet &p) { p.Build(BT::Mine); }, {10, 5, 0, 0, 0}, {0, 5, 0, 0, 0}},
        CommandCase{"Residence", [](Planet &p) { p.Build(BT::Residence); }, {15, 0, 0, 0, 25}, {5, 0, 0, 0, 5}},
        CommandCase{"MilitaryBase", [](Planet &p) { p.Build(BT::MilitaryBase); }, {20, 30, 0, 0, 20}, {}},
        CommandCase{"UpgradeMine", [](Planet &p) { p.UpgradeMine(); }, {25, 30, 0, 0, 0}, {5, 0, 0, 0, 0}},
        CommandCase{"UpgradeFarm", [](Planet &p) { p.UpgradeFarm(); }, {15, 20, 0, 0, 0}, {0, 5, 0, 0, 0}},
        CommandCase{"UpgradeMilitaryBase", [](Planet &p) { p.UpgradeMilitaryBase(); }, {60, 0, 50, 0, 0}, {0, 0, 10, 0, 0}},
        CommandCase{"Terraforming", [](Planet &p) { p.Terraforming(); }, {0, 0, 0, 25, 30}, {0, 0, 0, 5, 10}},
        CommandCase{"LaunchSpaceProbe", [](Planet &p) { p.LaunchSpaceProbe({}); }, {20, 0, 0, 0, 0}, {5, 0, 0, 0, 0}},
        CommandCase{"SetupWarpStation", [](Planet &p) { p.SetupWarpStation({1.0f, 2.0f}); }, {30, 0, 40, 50, 0}, {0, 0, 10, 0, 0}},
        // Paying more than the stock empties it.
        CommandCase{"Overspend", [](Planet &p) { p.Build(BT::WarpStation); }, {10, 0, 0, 0, 0}, {}}),
    [](const testing::TestParamInfo<CommandCase> &info) { return info.param.name; });

TEST_F(PlanetTest, CommandsSetTheirFlags) {
  PlanetData data;
  data.type = PlanetType::Terraformable;
  data.owner = Owner::Player;
  data.defaultYields = {2, 0, 1, 0, 3};
  data.yields = {2, 0, 1, 0, 3};
  Planet &planet = Make(data);

  planet.Build(BT::Mine);
  planet.UpgradeMine();
  // The repeated upgrade must not stack. Upgrades count from the default yields, so aluminum ends
  // at 2 + 1 = 3 and not at 4.
  planet.UpgradeMine();
  EXPECT_TRUE(planet.GetMine().IsBuilt());
  EXPECT_TRUE(planet.GetMine().Upgraded());
  planet.UpgradeFarm();
  EXPECT_TRUE(planet.GetFarm().Upgraded());
  // Mine and farm upgrades together: aluminum 2 to 3, tritanium 1 to 2, food 3 to 4. Titanium and
  // deuterium have no default yield and stay at 0.
  EXPECT_EQ(planet.Resources().Yields(), (ResourceArray{3, 0, 2, 0, 4}));
  planet.UpgradeMilitaryBase();
  EXPECT_TRUE(planet.GetMilitaryBase().Upgraded());

  planet.Terraforming();
  // Terraforming raises the type by changing the planet in place, so the references and building
  // flags held so far stay in use.
  EXPECT_EQ(planet.Type(), PlanetType::Habitable);

  planet.SetupWarpStation({120.0f, -40.0f});
  EXPECT_TRUE(planet.GetWarpStation().IsBuilt());
  EXPECT_EQ(planet.GetWarpStation().Destination(), (sf::Vec2{120.0f, -40.0f}));
}

struct YieldCase {
  Owner owner;
  bool mine;
  bool farm;
  ResourceArray after;
};

class YieldTest : public PlanetTest, public testing::WithParamInterface<YieldCase> {};

// Runs both production steps on each planet, so the missing building or owner alone decides what
// is skipped. Mining adds the first four yields and farming the food, where 997 + 4 is held at the
// cap of 999. Aliens produce like the player, but an unowned planet gains nothing even with both
// buildings.
TEST_P(YieldTest, OnlyOwnedPlanetsWithTheBuildingProduce) {
  PlanetData data;
  data.owner = GetParam().owner;
  data.yields = {1, 2, 0, 3, 4};
  data.inventory = {10, 10, 10, 10, 997};
  data.buildings[ToIndex(BT::Mine)] = GetParam().mine;
  data.buildings[ToIndex(BT::Farm)] = GetParam().farm;
  Planet &planet = Make(data);
  planet.MineResources();
  planet.Cultivate();
  EXPECT_EQ(planet.Resources().Inventory(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Owners, YieldTest,
                         testing::Values(YieldCase{Owner::Player, true, true, {11, 12, 10, 13, 999}},
                                         YieldCase{Owner::Player, false, true, {10, 10, 10, 10, 999}},
                                         YieldCase{Owner::Alien, true, false, {11, 12, 10, 13, 997}},
                                         YieldCase{Owner::None, true, true, {10, 10, 10, 10, 997}}));

// Defence follows the current attack value and upgrade flag, with no refresh call between the
// steps. The flag is set on the building itself, which bypasses the command and its cost.
TEST_F(PlanetTest, DefenceFromAttackAndTheUpgradedMilitaryBase) {
  Planet &planet = Make(PlanetType::Habitable, Owner::Player);
  EXPECT_EQ(planet.Defense(), 25);
  planet.GetMilitaryBase().SetUpgraded(true);
  EXPECT_EQ(planet.Defense(), 40);
  planet.SetAttack(30);
  EXPECT_EQ(planet.Defense(), 48);
}

TEST_F(PlanetTest, HealthStaysWithinRange) {
  Planet &planet = Make(PlanetType::Habitable, Owner::Player);
  planet.SetHealth(150);
  EXPECT_EQ(planet.Health(), 100);
  planet.SetHealth(-5);
  EXPECT_EQ(planet.Health(), 0);
}

struct HealCase {
  Owner owner;
  int health;
  int food;
  int healthAfter;
  int foodAfter;
  // Expected result of Repaired: true once health has reached 100 in that call or was there
  // before.
  bool whole;
};

class HealTest : public PlanetTest, public testing::WithParamInterface<HealCase> {};

// One call heals up to 20 points for nothing, then up to 20 more at one food each. From 40 with
// 100 food: 60 free, then 80 for 20 food, leaving 80. With 5 food it stops at 65.
TEST_P(HealTest, FreeHealingThenOneFoodPerPoint) {
  const HealCase &c = GetParam();
  Planet &planet = Make(PlanetType::Habitable, c.owner, {0, 0, 0, 0, c.food});
  planet.SetHealth(c.health);
  EXPECT_EQ(planet.Repaired(), c.whole);
  EXPECT_EQ(planet.Health(), c.healthAfter);
  EXPECT_EQ(planet.Resources().Inventory()[ToIndex(RT::Food)], c.foodAfter);
}

// The free part comes first and is cut at full health: 85 needs 15 points, so no food is spent.
// From 70 the free part gives 90, and the last 10 points cost 10 food.
INSTANTIATE_TEST_SUITE_P(Healing, HealTest,
                         testing::Values(HealCase{Owner::Player, 40, 100, 80, 80, false},
                                         HealCase{Owner::Player, 40, 5, 65, 0, false},
                                         HealCase{Owner::Player, 0, 0, 20, 0, false},
                                         HealCase{Owner::Player, 0, 20, 40, 0, false},
                                         HealCase{Owner::Player, 0, 100, 40, 80, false},
                                         HealCase{Owner::Player, 70, 100, 100, 90, true},
                                         // Undamaged planets eat nothing.
                                         HealCase{Owner::Player, 100, 50, 100, 50, true},
                                         HealCase{Owner::Player, 85, 50, 100, 50, true},
                                         // Unowned planets get only the free part.
                                         HealCase{Owner::None, 40, 100, 60, 100, false}));

TEST_F(PlanetTest, CancelProvidingToDropsTheLink) {
  Planet &from = Make(PlanetType::Habitable, Owner::Player);
  Planet &to = Make(PlanetType::Habitable, Owner::Player);
  from.SetProvidingTo(&to);
  EXPECT_EQ(from.ProvidingTo(), &to);
  from.CancelProvidingTo();
  EXPECT_EQ(from.ProvidingTo(), nullptr);
}

} // namespace
