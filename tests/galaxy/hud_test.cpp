// The heads-up display: supply and information texts, the Defense button and the dialogs.
#include <gtest/gtest.h>

#include "galaxy/galaxy_fixture.h"
#include "platform/screens.h"
#include "platform/ui.h"
#include "world/building.h"

namespace {

// Checks the heads-up display by calling its methods directly on the small galaxy of the base
// fixture, then reading labels and visibility back from the scene under "/Canvas/". Buttons are
// pressed through their component rather than by a tap on the screen. A test that reads the
// information panel first adds the panel's children, and tests that depend on the start step or on
// timed sequences advance the backend themselves.
class HudTest : public GalaxyFixture {
protected:
  // A missing object or label reads as "", so comparing with an empty text would also pass on a
  // mistyped path.
  std::string Text(const char *path) const {
    const sf::SceneObject *object = sf::Scene::Find(std::string("/Canvas/") + path);
    const sf::Label *label = object != nullptr ? object->Get<sf::Label>() : nullptr;
    return label != nullptr ? label->text : "";
  }
  // False for a missing object as well as a hidden one; a misspelt path satisfies EXPECT_FALSE.
  bool Shown(const char *path) const {
    const sf::SceneObject *object = sf::Scene::Find(std::string("/Canvas/") + path);
    return object != nullptr && object->ActiveInHierarchy();
  }
  // Dereferences without a check, so the object and its button must already exist.
  void Press(const char *path) const { sf::Scene::Find(std::string("/Canvas/") + path)->Get<sf::Button>()->Press(); }
  // The info panel's parts, as the layout provides them.
  void AddInfoParts() const {
    sf::SceneObject *panel = sf::Scene::Find("/Canvas/WarshipInfo");
    for (const char *name : {"Name", "HealthIcon", "Health", "Attack", "LevelBonus", "UpgradeBonus", "PlanetBonus"}) {
      panel->CreateChild(name).Add<sf::Label>();
    }
    panel->CreateChild("Defense").CreateChild("Text").Add<sf::Label>();
  }
};

TEST_F(HudTest, SupplyReadsUseOverProduction) {
  backend.RunFrames(1);
  EXPECT_EQ(Text("Supply"), "0/0");
  AddPlanet("Home", {0.0f, 0.0f}, Owner::Player, {BuildingType::Residence});
  AddWarship(Owner::Player, WarshipType::Fighter, {300.0f, 0.0f});
  // No frame runs after the additions, so the text is refreshed by hand: one fighter used over the
  // residence's ten gives "1/10".
  hud->UpdateSupply();
  EXPECT_EQ(Text("Supply"), "1/10");
}

TEST_F(HudTest, WarshipInfoShowsTheBaseAttackAndTheLevelApart) {
  AddInfoParts();
  Warship &ship = AddWarship(Owner::Player, WarshipType::Fighter, {300.0f, 0.0f});
  ship.SetLevel(2);
  // The stored attack includes the level's share: 12 is displayed as 10 and "+2".
  ship.SetAttackWarship(12);
  hud->ShowDefenseButton([] {});
  hud->ShowWarshipInfo(ship);
  EXPECT_EQ(Text("WarshipInfo/Name"), "fighter");
  EXPECT_EQ(Text("WarshipInfo/Attack"), "10");
  EXPECT_EQ(Text("WarshipInfo/LevelBonus"), "+2");
  EXPECT_FALSE(Shown("WarshipInfo/UpgradeBonus"));
  EXPECT_FALSE(Shown("WarshipInfo/PlanetBonus"));
  // A button left from an earlier selection does not stay.
  EXPECT_FALSE(Shown("WarshipInfo/Defense"));
}

TEST_F(HudTest, PlanetInfoShowsArmyAndUpgradeBonuses) {
  AddInfoParts();
  Planet &home = AddPlanet("Home", {0.0f, 0.0f}, Owner::Player, {BuildingType::MilitaryBase});
  // The cast is unchecked and holds only for building types derived from Upgradable.
  static_cast<Upgradable &>(home.Buildings(BuildingType::MilitaryBase)).SetUpgraded(true);
  AddWarship(Owner::Player, WarshipType::Fighter, {50.0f, 0.0f});
  hud->ShowPlanetInfo(home);
  EXPECT_EQ(Text("WarshipInfo/Name"), "Home");
  // Planets reuse the warship labels, so this bonus lands in LevelBonus.
  EXPECT_EQ(Text("WarshipInfo/LevelBonus"), "+5");
  EXPECT_EQ(Text("WarshipInfo/UpgradeBonus"), "+12");
  EXPECT_TRUE(Shown("WarshipInfo/UpgradeBonus"));
}

TEST_F(HudTest, DefenseButtonRunsItsCallThenHides) {
  AddInfoParts();
  Warship &ship = AddWarship(Owner::Player, WarshipType::Fighter, {300.0f, 0.0f});
  hud->ShowWarshipInfo(ship);
  int calls = 0;
  // Must follow ShowWarshipInfo, which hides the button.
  hud->ShowDefenseButton([&] { ++calls; });
  EXPECT_EQ(Text("WarshipInfo/Defense/Text"), "Defense");
  Press("WarshipInfo/Defense");
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(Shown("WarshipInfo/Defense"));
}

// Both questions share one dialog, so a leftover exit action would show up as a lost galaxy.
TEST_F(HudTest, CancellingTheExitQuestionThenConfirmingTheTurnEndsOnlyTheTurn) {
  AddPlanet("Home", {0.0f, 0.0f}, Owner::Player);
  backend.RunFrames(1);
  hud->ShowGoHome();
  EXPECT_EQ(Text("Dialog"), "Exit to main menu");
  Press("Dialog/Cancel");
  EXPECT_FALSE(Shown("Dialog"));
  EXPECT_FALSE(Shown("BlinkPanel"));

  // The question is opened without the arrow button, so the test sets the block itself.
  galaxy->SetIsUIBlocked(true);
  hud->ShowConfirmNextTurn();
  EXPECT_EQ(Text("Dialog"), "Finish your turn?");
  Press("Dialog/Confirm");
  backend.Advance(5.0f);
  EXPECT_EQ(galaxy->TurnCount(), 2);
  EXPECT_EQ(GalaxyManager::Instance(), galaxy);
}

TEST_F(HudTest, ConfirmingTheExitLeavesTheGalaxy) {
  backend.RunFrames(1);
  hud->ShowGoHome();
  Press("Dialog/Confirm");
  backend.Advance(1.0f);
  // Ask Instance() here, since the fixture's own pointers are not cleared when the galaxy goes.
  EXPECT_EQ(GalaxyManager::Instance(), nullptr);
  EXPECT_EQ(sf::Screens::Current(), "Start");
}

} // namespace
