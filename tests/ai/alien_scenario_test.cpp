// A headless game with the default tuning: over a few dozen turns the alien settles and arms.
#include <gtest/gtest.h>

#include "ai_fixture.h"

namespace {

// Plays whole turns through the fixture until the alien owns two planets and a warship, or until
// 60 turns have passed. The checks afterwards then tell success from running out of turns.
class AlienScenarioTest : public AIFixture {};

TEST_F(AlienScenarioTest, WithTheDefaultTuningTheAlienExpandsAndArms) {
  // The fixture leaves the works drawn on a plain turn at chance 0, so the default chances have to
  // be put in by hand.
  for (int work = 0; work < AIRandomWorkCount; ++work) {
    Ai().SetAIRandomWorkChance(static_cast<AIRandomWork>(work), DefaultAIRandomWorkChances[static_cast<size_t>(work)]);
  }
  galaxy->SetPackage(1);
  AddPlanet("PlayerHome", {-5000, 0}, Owner::Player, {BuildingType::Mine}, {3, 3, 0, 0, 3});
  Planet &home = AddPlanet("AlienHome", {3000, 0}, Owner::Alien, {}, {8, 8, 4, 6, 8});
  home.Resources() = ::Resources({8, 8, 4, 6, 8}, {8, 8, 4, 6, 8}, {});
  Ai().AddPlanet(home, ResourceArray{100, 100, 40, 60, 100});
  AddPlanet("FreeEast", {4200, 0}, Owner::None);
  AddPlanet("FreeNorth", {3000, 1500}, Owner::None);
  AddPlanet("FreeWest", {1000, 300}, Owner::None);
  AddBlackHole({3000, -1200});

  int turn = 0;
  for (; turn < 60 && (Ai().Planets().size() < 2 || Ai().Warships().empty()); ++turn) {
    RunTurn();
    ASSERT_FALSE(galaxy->IsUIBlocked()) << "turn " << turn;
  }
  EXPECT_GE(Ai().Planets().size(), 2u);
  EXPECT_FALSE(Ai().Warships().empty());
  // The count starts at 1 and each RunTurn adds one, so three turns played read as 4.
  EXPECT_EQ(galaxy->TurnCount(), turn + 1);
  EXPECT_TRUE(home.GetIsBuilt(BuildingType::Mine));
  EXPECT_TRUE(home.GetIsBuilt(BuildingType::MilitaryBase));
  for (const Planet *planet : Ai().Planets()) {
    EXPECT_EQ(planet->Owner(), Owner::Alien);
  }
}

} // namespace
