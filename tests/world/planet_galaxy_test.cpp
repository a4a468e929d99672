// A planet inside a galaxy: its markers, the army bonus of nearby warships, healing from the alien
// pool, the alien pooled gain, and conquest handing the planet to the other side.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/ai_manager.h"
#include "galaxy/galaxy_manager.h"
#include "platform/drawing.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "presentation/galaxy_screen.h"
#include "world/planet.h"
#include "world/warship.h"
#include "world/warships_manager.h"

namespace {

using RT = ResourceType;
using BT = BuildingType;

// Googletest builds a new fixture object for each test, so each one starts with its own galaxy and
// alien pool, and the planets and warships of one test cannot shift the numbers of another.
class PlanetGalaxyTest : public testing::Test {
protected:
  Planet &Make(const std::string &name, const Owner owner, const sf::Vec2 position = {}) {
    PlanetData data;
    data.name = name;
    data.position = position;
    data.type = PlanetType::Habitable;
    data.owner = owner;
    data.buildingsUnlocked = Building::UnlockedByPackage(3);
    data.isMilitaryBaseUpgradable = true;
    Planet &planet = Planet::Create(*galaxy.planets, data);
    // Registers the planet in the AI's list by hand. ConquestHandsAnAlienPlanetToThePlayer relies
    // on this: Xeno is in the list beforehand, so an empty list afterwards shows that conquest
    // took it out.
    if (owner == Owner::Alien) {
      Ai().AddPlanet(planet);
    }
    return planet;
  }
  Warship &MakeWarship(const Owner owner, const sf::Vec2 position) {
    Warship &warship = galaxy.warshipsManager->CreateWarship(owner, WarshipType::Fighter, "");
    warship.SetPosition(position);
    return warship;
  }
  AIManager &Ai() { return *AIManager::Of(galaxy); }
  // The child must exist, since the result of Find is dereferenced unchecked.
  static bool Shown(const Planet &planet, const char *child) { return planet.Object().Find(child)->ActiveSelf(); }

  sf::HeadlessBackend backend;
  // Must stay below the backend: members are initialised in declaration order, so the backend is
  // up before the scene root is created.
  GalaxyManager &galaxy = AddGalaxyController(sf::Scene::CreateRoot("Galaxy"));
};

TEST_F(PlanetGalaxyTest, CreateAddsHiddenMarkers) {
  const Planet &planet = Make("Terra", Owner::Player);
  for (const char *marker : {"HealthMarker", "AttackReady", "ProvidingPlanet"}) {
    // Stops the test on a missing marker, before Shown would dereference null.
    ASSERT_NE(planet.Object().Find(marker), nullptr) << marker;
    EXPECT_FALSE(Shown(planet, marker)) << marker;
  }
  EXPECT_EQ(planet.Object().Find("Mask")->Get<sf::SpriteMask>()->picture, galaxy.maskSprite);
}

TEST_F(PlanetGalaxyTest, DamageShowsTheHealthMarkerAndFullHealingHidesIt) {
  Planet &planet = Make("Terra", Owner::Player);
  // Far below the defence the damage rounds to 0.
  EXPECT_FALSE(planet.Attacked(-60, false));
  EXPECT_EQ(planet.Health(), 100);
  EXPECT_FALSE(Shown(planet, "HealthMarker"));

  // 20 is below the smallest possible damage of 23, so every roll brings the planet down. Health
  // then reads 0 and not a negative remainder, and Attacked returns true.
  planet.SetHealth(20);
  // 22 against 25 deals 23 to 28.
  EXPECT_TRUE(planet.Attacked(22, false));
  EXPECT_EQ(planet.Health(), 0);
  EXPECT_TRUE(Shown(planet, "HealthMarker"));

  // The marker was just checked as visible, so finding it hidden after the repair is a real
  // change. Repaired returns true here, but false in the alien healing test, where health stops at
  // 65.
  planet.SetHealth(90);
  EXPECT_TRUE(planet.Repaired());
  EXPECT_FALSE(Shown(planet, "HealthMarker"));
}

struct DefenseCase {
  bool ownWarship;
  bool upgraded;
  int defense;
};

class DefenseTest : public PlanetGalaxyTest, public testing::WithParamInterface<DefenseCase> {};

TEST_P(DefenseTest, ArmyBonusAndUpgradedMilitaryBase) {
  // Placed away from the origin so that the warship distances below count only if they are
  // measured from the planet.
  Planet &planet = Make("Terra", Owner::Player, {1000.0f, 0.0f});
  // An enemy right on top gives no bonus.
  MakeWarship(Owner::Alien, {1000.0f, 50.0f});
  if (GetParam().ownWarship) {
    // Exactly at the planet's radius still counts.
    MakeWarship(Owner::Player, {1000.0f + planet.GlobalRadius(), 0.0f});
  }
  planet.GetMilitaryBase().SetUpgraded(GetParam().upgraded);
  EXPECT_EQ(planet.HasArmyBonus(), GetParam().ownWarship);
  EXPECT_EQ(planet.Defense(), GetParam().defense);
}

// The bonuses add up independently: 25 alone, 5 more for the own warship, 15 more for the upgraded
// base, and 25 + 5 + 15 = 45 with both.
INSTANTIATE_TEST_SUITE_P(Bonuses, DefenseTest,
                         testing::Values(DefenseCase{false, false, 25}, DefenseCase{true, false, 30},
                                         DefenseCase{false, true, 40}, DefenseCase{true, true, 45}));

TEST_F(PlanetGalaxyTest, WarshipBeyondTheRadiusGivesNoBonus) {
  Planet &planet = Make("Terra", Owner::Player);
  // The planet sits at the origin, so x is the distance itself: one unit past the radius that
  // still counts in DefenseTest.
  MakeWarship(Owner::Player, {planet.GlobalRadius() + 1.0f, 0.0f});
  EXPECT_FALSE(planet.HasArmyBonus());
}

TEST_F(PlanetGalaxyTest, AlienPlanetsHealOnThePooledFood) {
  Planet &planet = Make("Xeno", Owner::Alien);
  // The planet's own stock must stay at 100: the 5 food in the pool pay for the healing from 40 to
  // 65, leaving the pool at 0.
  planet.Resources().Add(RT::Food, 100);
  Ai().Resources().Add(RT::Food, 5);
  planet.SetHealth(40);
  EXPECT_FALSE(planet.Repaired());
  EXPECT_EQ(planet.Health(), 65);
  EXPECT_EQ(Ai().Resources().Inventory()[ToIndex(RT::Food)], 0);
  EXPECT_EQ(planet.Resources().Inventory()[ToIndex(RT::Food)], 100);
}

TEST_F(PlanetGalaxyTest, PooledGainRoundsUpAndSkipsPlanetsWithoutMineOrFarm) {
  PlanetData data;
  data.owner = Owner::Alien;
  // Slots run aluminum, titanium, tritanium, deuterium, food. A mine brings in the first four and
  // a farm the food, so A and B give 1 + 1 aluminum and 2 + 2 deuterium, but only B gives its 3
  // food.
  data.yields = {1, 0, 0, 2, 3};
  std::vector<Planet *> alien;
  for (const char *name : {"A", "B", "C"}) {
    data.name = name;
    alien.push_back(&Planet::Create(*galaxy.planets, data));
  }
  alien[0]->SetIsBuilt(BT::Mine, true);
  alien[1]->SetIsBuilt(BT::Mine, true);
  alien[1]->SetIsBuilt(BT::Farm, true);
  // C has positive yields but neither mine nor farm.

  sf::Log::Clear();
  ResourcesCollective pool;
  // Rounding comes after summing over the planets: aluminum is ceil(2 x 1.5) = 3, whereas rounding
  // each planet first would give 2 + 2 = 4. Counting C would give ceil(3 x 1.5) = 5.
  pool.Gain(alien, 1.5f);
  // Aluminum ceil(2 x 1.5), deuterium ceil(4 x 1.5), food ceil(3 x 1.5).
  EXPECT_EQ(pool.Inventory(), (ResourceArray{3, 0, 0, 6, 5}));
  EXPECT_TRUE(sf::Log::Contains("AI: Gain resource Aluminum x 1.5: 2 -> 3"));
  EXPECT_TRUE(sf::Log::Contains("AI: Gain resource Titanium x 1.5: 0 -> 0"));
  EXPECT_TRUE(sf::Log::Contains("AI: Gain resource Food x 1.5: 3 -> 5"));
  // The gain goes to the pool alone; the planets' own inventories stay empty.
  for (const Planet *planet : alien) {
    EXPECT_EQ(planet->Resources().Inventory(), (ResourceArray{}));
  }
}

TEST_F(PlanetGalaxyTest, PoolCapsAt99999AndLogsItsInventory) {
  ResourcesCollective pool({15, 0, 0, 20, 997});
  pool.Add(RT::Food, 5);
  EXPECT_EQ(pool.Inventory()[ToIndex(RT::Food)], 1002);
  // 15 + 99999 would be 100014, so the cap has to cut it.
  pool.Gain(ResourceArray{99999, 0, 0, 0, 0});
  EXPECT_EQ(pool.Inventory()[ToIndex(RT::Aluminum)], 99999);

  sf::Log::Clear();
  const ResourcesCollective logged({15, 0, 0, 20, 40});
  AIManager::AILog("Start turn", &logged);
  // Must be an ASSERT, because the next checks index both lines.
  ASSERT_EQ(sf::Log::Lines().size(), 2u);
  EXPECT_EQ(sf::Log::Lines()[0].text, "AI: Start turn");
  EXPECT_EQ(sf::Log::Lines()[1].text, "AI: Aluminum:15 Titanium:0 Tritanium:0 Deuterium:20 Food:40");
}

TEST_F(PlanetGalaxyTest, ConquestHandsAPlayerPlanetToTheAlienStrippedBare) {
  PlanetData data;
  data.name = "Terra";
  data.type = PlanetType::Habitable;
  data.owner = Owner::Player;
  // Differs from the current yields in every nonzero slot, so the check after conquest can tell a
  // reset to the defaults from yields left as they were.
  data.defaultYields = {2, 0, 1, 0, 3};
  data.yields = {3, 0, 2, 0, 4};
  data.inventory = {50, 60, 70, 80, 90};
  data.buildings = {true, true, true, true, true, true};
  data.buildingsUnlocked = Building::UnlockedByPackage(3);
  data.upgrades = {false, true, true, false, true, false};
  data.isMilitaryBaseUpgradable = true;
  Planet &planet = Planet::Create(*galaxy.planets, data);
  Planet &other = Make("Luna", Owner::Player);
  // Linked in both directions, so the test covers the planet's own link and the one pointing at it
  // from Luna.
  other.SetProvidingTo(&planet);
  planet.SetProvidingTo(&other);
  planet.SetHealth(0);
  planet.Object().Find("HealthMarker")->SetActive(true);

  // Destroy means conquest here: the same Planet object lives on under the other owner, so the
  // reference stays usable for the checks below.
  planet.Destroy();

  EXPECT_EQ(planet.Owner(), Owner::Alien);
  EXPECT_EQ(planet.Health(), 100);
  EXPECT_EQ(planet.Resources().Inventory(), (ResourceArray{}));
  EXPECT_EQ(planet.Resources().Yields(), (ResourceArray{2, 0, 1, 0, 3}));
  EXPECT_TRUE(planet.GetIsBuilt(BT::CommandCenter));
  for (const BT gone : {BT::Mine, BT::Farm, BT::Residence, BT::MilitaryBase, BT::WarpStation}) {
    EXPECT_FALSE(planet.GetIsBuilt(gone)) << ToIndex(gone);
  }
  EXPECT_FALSE(planet.GetMine().Upgraded());
  EXPECT_FALSE(planet.GetFarm().Upgraded());
  EXPECT_FALSE(planet.GetMilitaryBase().Upgraded());
  EXPECT_EQ(planet.ProvidingTo(), nullptr);
  EXPECT_EQ(other.ProvidingTo(), nullptr);
  EXPECT_FALSE(Shown(planet, "HealthMarker"));
  EXPECT_FALSE(Shown(planet, "Mask"));
  const std::vector<Planet *> &alien = Ai().Planets();
  EXPECT_NE(std::find(alien.begin(), alien.end(), &planet), alien.end());
  // What a conquest leaves alone.
  EXPECT_EQ(planet.Type(), PlanetType::Habitable);
  EXPECT_EQ(planet.Attack(), 22);
}

TEST_F(PlanetGalaxyTest, ConquestHandsAnAlienPlanetToThePlayer) {
  Planet &planet = Make("Xeno", Owner::Alien);
  planet.SetIsBuilt(BT::Residence, true);
  planet.Destroy();
  EXPECT_EQ(planet.Owner(), Owner::Player);
  EXPECT_TRUE(Ai().Planets().empty());
  // The mask follows the player: it comes on here and goes off when the alien takes a planet.
  EXPECT_TRUE(Shown(planet, "Mask"));
  EXPECT_TRUE(planet.Object().Get<sf::Line>()->enabled);
  // Changing hands does not colonize the planet for its new owner, even though a residence stood
  // on it.
  EXPECT_FALSE(planet.IsColonized());
}

} // namespace
