// The game's history: what a turn end records for each side, how a turn played again replaces
// what followed it, and how a long game stays bounded.
#include <gtest/gtest.h>

#include "galaxy_fixture.h"
#include "world/explored_texture.h"
#include "world/game_history.h"

namespace {

// Plays two whole turns on a small galaxy and reads what each left in the history, then drives
// GameHistory directly with made-up samples. The direct tests go through two helpers: one builds a
// sample from a turn number, the other reduces a history to its turn numbers in stored order, so a
// test can compare plain lists. They cover a turn recorded again, the first step past the bound,
// and a game of ten thousand turns.
class HistoryRecording : public GalaxyFixture {};

TEST_F(HistoryRecording, EachTurnEndRecordsBothSides) {
  Planet &home = AddPlanet("Home", {0, 0}, Owner::Player, {BuildingType::Mine, BuildingType::Farm, BuildingType::Residence},
                           {5, 2, 0, 0, 3});
  // Owned by nobody, so it must count for neither side: both planet counts below stay at 1.
  AddPlanet("Field", {3000, 0}, Owner::None);
  const Planet &nest = AddPlanet("Nest", {-3000, 0}, Owner::Alien, {BuildingType::Mine}, {0, 4, 0, 0, 0});
  AddWarship(Owner::Player, WarshipType::Fighter, {300, 0});
  AddWarship(Owner::Player, WarshipType::Fighter, {300, 100});
  AddWarship(Owner::Player, WarshipType::Bomber, {300, 200});
  AddWarship(Owner::Alien, WarshipType::Destroyer, {-2800, 0});
  // The area reaches far beyond the planets and ships, so the explored share must land strictly
  // between 0 and 1000 permille.
  galaxy->ExploredTexture().Initialize({-5000.0f, -5000.0f, 10000.0f, 10000.0f});
  backend.RunFrames(1);

  EndTurn();
  backend.Advance(1.6f);
  ASSERT_EQ(galaxy->History().Samples().size(), 1u);
  // Refers into the history's own list, so it is read only before the next EndTurn, which records
  // again.
  const TurnSample &first = galaxy->History().Samples()[0];
  EXPECT_EQ(first.Turn, 1);
  EXPECT_EQ(first.Player.Planets, 1);
  EXPECT_EQ(first.Player.Warships[ToIndex(WarshipType::Fighter)], 2);
  EXPECT_EQ(first.Player.Warships[ToIndex(WarshipType::Bomber)], 1);
  EXPECT_EQ(first.Player.TotalWarships(), 3);
  // Home is the player's only planet, so the side's whole stock equals that planet's inventory.
  EXPECT_EQ(first.Player.Stock, home.Resources().Inventory());
  EXPECT_EQ(first.Player.Mined, (std::array<int, ResourceTypeCount>{5, 2, 0, 0, 3}));
  EXPECT_EQ(first.Player.SupplyInUse, galaxy->TotalSupplyUse(Owner::Player));
  EXPECT_EQ(first.Player.SupplyAvailable, galaxy->TotalSupplyProduction(Owner::Player));
  EXPECT_GT(first.Player.SupplyAvailable, 0);
  EXPECT_GT(first.Player.ExploredPermille, 0);
  EXPECT_LT(first.Player.ExploredPermille, 1000);
  EXPECT_EQ(first.Alien.Planets, 1);
  EXPECT_EQ(first.Alien.Warships[ToIndex(WarshipType::Destroyer)], 1);
  // The alien may have upgraded its mine during its turn; the sample follows what it yields now.
  EXPECT_EQ(first.Alien.Mined[ToIndex(ResourceType::Titanium)], nest.Resources().Yields()[ToIndex(ResourceType::Titanium)]);
  EXPECT_EQ(first.Alien.Stock, galaxy->AlienResources()->Inventory());

  EndTurn();
  backend.Advance(1.6f);
  ASSERT_EQ(galaxy->History().Samples().size(), 2u);
  EXPECT_EQ(galaxy->History().Samples()[1].Turn, 2);
}

// The fields vary with the turn, so comparing whole samples tells turns apart: turn 501 gives 4
// planets (501 % 7) and a stock of 501.
TurnSample SampleOfTurn(const int turn) {
  TurnSample sample;
  sample.Turn = turn;
  sample.Player.Planets = turn % 7;
  sample.Alien.Stock[0] = turn;
  return sample;
}

std::vector<int> TurnsOf(const GameHistory &history) {
  std::vector<int> turns;
  for (const TurnSample &sample : history.Samples()) {
    turns.push_back(sample.Turn);
  }
  return turns;
}

TEST(HistoryBound, ATurnPlayedAgainReplacesWhatFollowedIt) {
  GameHistory history;
  for (const int turn : {1, 2, 3, 4}) {
    history.Record(SampleOfTurn(turn));
  }
  // Recording turn 3 again drops the old 3 and the 4 after it, then appends the new 3.
  history.Record(SampleOfTurn(3));
  EXPECT_EQ(TurnsOf(history), (std::vector<int>{1, 2, 3}));
}

TEST(HistoryBound, PastTheBoundTheOldestHalfKeepsEverySecondTurnFromTheFirst) {
  GameHistory history;
  for (int turn = 1; turn <= GameHistory::MaxSamples; ++turn) {
    history.Record(SampleOfTurn(turn));
  }
  // The bound is inclusive: exactly MaxSamples samples are kept unthinned, and only the next one
  // triggers the halving.
  EXPECT_EQ(history.Samples().size(), static_cast<size_t>(GameHistory::MaxSamples));
  history.Record(SampleOfTurn(GameHistory::MaxSamples + 1));
  const std::vector<int> turns = TurnsOf(history);
  // 501 samples: the oldest 250 become 125, the newest 251 stay as they were.
  ASSERT_EQ(turns.size(), 125u + 251u);
  EXPECT_EQ(turns[0], 1);
  EXPECT_EQ(turns[1], 3);
  EXPECT_EQ(turns[124], 249);
  EXPECT_EQ(turns[125], 251);
  EXPECT_EQ(turns.back(), GameHistory::MaxSamples + 1);
  EXPECT_EQ(history.Samples().back(), SampleOfTurn(GameHistory::MaxSamples + 1));
}

TEST(HistoryBound, TenThousandTurnsStayWithinTheBoundInTurnOrder) {
  GameHistory history;
  for (int turn = 1; turn <= 10000; ++turn) {
    history.Record(SampleOfTurn(turn));
    // Checked after every record, since the history must never exceed the bound between turns
    // either. Thinning 501 samples leaves 376, so the next one comes 125 turns later.
    ASSERT_LE(history.Samples().size(), static_cast<size_t>(GameHistory::MaxSamples));
  }
  const std::vector<int> turns = TurnsOf(history);
  EXPECT_TRUE(std::is_sorted(turns.begin(), turns.end()));
  // is_sorted accepts equal neighbours; finding no adjacent pair as well proves the turns strictly
  // increase.
  EXPECT_EQ(std::adjacent_find(turns.begin(), turns.end()), turns.end());
  EXPECT_EQ(turns.back(), 10000);
  // The recent turns keep full resolution; the whole game before them is still there, evenly coarser.
  EXPECT_EQ(turns[turns.size() - 2], 9999);
  EXPECT_EQ(turns.front(), 1);
  int widestGap = 0;
  for (size_t i = 1; i < turns.size(); ++i) {
    widestGap = std::max(widestGap, turns[i] - turns[i - 1]);
  }
  // With a bound of 500 the integer divisions give 500 / 8 = 62 and 10000 / 62 = 161, the widest
  // gap allowed between kept turns.
  EXPECT_LE(widestGap, 10000 / (GameHistory::MaxSamples / 8));
}

} // namespace
