// The targets of the end of turn's automatic attacks: the ranking, either side's defence stations,
// and searches that follow every move.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "galaxy/attack_targets.h"
#include "galaxy_fixture.h"

namespace {

// Whose turn it is to attack. The order of preference depends on it, so the same ships can give
// different targets.
enum class Attacker { Bomber, Destroyer, AlienPlanet };

// One row of the ranking table: what stands in range of the attacker and which of it must be
// chosen.
struct TargetCase {
  const char *name;
  Attacker attacker;
  // Player warships in range: type and health, in child order.
  std::vector<std::pair<WarshipType, int>> ships;
  bool playerPlanet;
  // Index into ships, or -1 for the planet, or -2 for none.
  int expected;
};

// Each row runs as a test of its own with a new galaxy, so ships from one case never reach
// another.
class TargetTest : public GalaxyFixture, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetTest, TheRankingPicksTheTarget) {
  const TargetCase c = GetParam();
  // Out of range, or on the own side: never chosen.
  AddWarship(Owner::Player, WarshipType::SupportShip, {2000, 0}).SetHealth(1);
  // About 71 units from the attacker and with 1 health, this ship would be a tempting pick if the
  // search ignored sides.
  AddWarship(Owner::Alien, WarshipType::SupportShip, {50, 50}).SetHealth(1);
  std::vector<Warship *> ships;
  // Ships stand 40 units apart from (100, 100). The third, at (180, 100), is about 206 units away,
  // so a row of three stays within the range of 300 and distance rules none of them out.
  float x = 100.0f;
  for (const auto &[type, health] : c.ships) {
    Warship &ship = AddWarship(Owner::Player, type, {x, 100.0f});
    ship.SetHealth(health);
    ships.push_back(&ship);
    x += 40.0f;
  }
  Planet *planet = c.playerPlanet ? &AddPlanet("Player", {0, 200}, Owner::Player) : nullptr;
  // Closer than the player's planet, 150 units against 200, but without an owner, so it must not
  // be chosen.
  AddPlanet("Free", {0, -150}, Owner::None);

  IWarObject *attacker = nullptr;
  switch (c.attacker) {
  case Attacker::Bomber:
    attacker = &AddWarship(Owner::Alien, WarshipType::Bomber, {0, 0});
    break;
  case Attacker::Destroyer:
    attacker = &AddWarship(Owner::Alien, WarshipType::Destroyer, {0, 0});
    break;
  case Attacker::AlienPlanet:
    attacker = &AddPlanet("Alien", {0, 0}, Owner::Alien);
    break;
  }
  const AttackTarget target =
      AttackTargets::AlienAttackTurn(*attacker, {0, 0}, 300.0f, galaxy->warshipsManager->Object(), *galaxy->planets);
  // The planet case dereferences planet, so a row that expects -1 must also set playerPlanet.
  switch (c.expected) {
  case -2:
    EXPECT_EQ(target.target, nullptr);
    break;
  case -1:
    EXPECT_EQ(target.target, planet);
    EXPECT_TRUE(target.isPlanetAttack);
    EXPECT_EQ(target.targetObject, &planet->Object());
    break;
  default:
    // Compared by address, so two ships of equal type and health are still told apart.
    EXPECT_EQ(target.target, ships[static_cast<size_t>(c.expected)]);
    EXPECT_FALSE(target.isPlanetAttack);
    EXPECT_EQ(target.targetObject, &ships[static_cast<size_t>(c.expected)]->Object());
  }
}

// Rank comes before health: a destroyer takes the support ship with 100 health over fighters with
// 40 and 30. Within a rank the lowest health wins, so 30 beats 40, and a full tie goes to the
// earlier ship. Health 0 is left out, or the wreck would win as the weakest. The lambda names each
// test after its row, so row names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rankings, TargetTest,
    ::testing::Values(
        TargetCase{"BomberGoesForThePlanet", Attacker::Bomber, {{WarshipType::SupportShip, 100}}, true, -1},
        TargetCase{"DestroyerGoesForTheSupportShip", Attacker::Destroyer, {{WarshipType::SupportShip, 100}}, true, 0},
        TargetCase{"BomberWithoutPlanetTakesAShip", Attacker::Bomber, {{WarshipType::Fighter, 100}}, false, 0},
        TargetCase{"PlanetWithoutShipsTakesThePlanet", Attacker::AlienPlanet, {}, true, -1},
        TargetCase{"WeakestOfTheRank", Attacker::Destroyer, {{WarshipType::Fighter, 40}, {WarshipType::Fighter, 30}}, false, 1},
        TargetCase{"SupportShipOverWeakerFighters", Attacker::Destroyer,
                   {{WarshipType::Fighter, 40}, {WarshipType::Fighter, 30}, {WarshipType::SupportShip, 100}}, false, 2},
        TargetCase{"BomberOverWeakerDestroyer", Attacker::AlienPlanet,
                   {{WarshipType::Destroyer, 10}, {WarshipType::Bomber, 90}}, false, 1},
        TargetCase{"FullTieGoesToTheFirst", Attacker::Destroyer,
                   {{WarshipType::AssaultShip, 50}, {WarshipType::Fighter, 50}}, false, 0},
        TargetCase{"AWreckIsPassedOver", Attacker::Destroyer, {{WarshipType::Fighter, 0}, {WarshipType::Fighter, 70}}, false, 1},
        TargetCase{"NothingInRange", Attacker::Destroyer, {}, false, -2}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GalaxyFixture, DefenceStationsOfEitherSideShootTheOtherSide) {
  Warship &player = AddWarship(Owner::Player, WarshipType::Fighter, {100, 0});
  Warship &alien = AddWarship(Owner::Alien, WarshipType::Fighter, {-100, 0});
  const sf::SceneObject &warships = galaxy->warshipsManager->Object();
  // The owner passed in is the side that shoots, so the result belongs to the other one.
  EXPECT_EQ(AttackTargets::FindWarshipTarget({0, 0}, Owner::Player, 300.0f, warships), &alien);
  EXPECT_EQ(AttackTargets::FindWarshipTarget({0, 0}, Owner::Alien, 300.0f, warships), &player);
  // The player's ship is exactly 100 units away, so a range of 99 just misses it.
  EXPECT_EQ(AttackTargets::FindWarshipTarget({0, 0}, Owner::Alien, 99.0f, warships), nullptr);
}

// The searches keep their targets sorted along x between calls; every move, arrival and
// departure between two searches must show in the next one.
TEST_F(GalaxyFixture, TargetSearchesSeeShipsAndPlanetsWhereTheyAreNow) {
  Warship &near = AddWarship(Owner::Player, WarshipType::Fighter, {200, 0});
  Warship &far = AddWarship(Owner::Player, WarshipType::SupportShip, {5000, 0});
  Planet &planet = AddPlanet("Home", {5000, 100}, Owner::Player);
  const sf::SceneObject &warships = galaxy->warshipsManager->Object();
  // The support ship outranks the fighter, so the answer moves from near to far once both are in
  // range.
  const auto search = [&] { return AttackTargets::FindWarshipTarget({0, 0}, Owner::Alien, 300.0f, warships); };
  ASSERT_EQ(search(), &near);
  ASSERT_EQ(AttackTargets::FindPlanetTarget({0, 0}, 300.0f, *galaxy->planets), nullptr);

  // A glide of the fixed steps and a warp's jump both move the ship into range.
  far.SetTargetPosition({100, 0});
  far.SetSpeed(10000.0f);
  // Starts the glide of 4900 units from x = 5000 to 100. The advance that follows must be long
  // enough to finish it, as the search is expected to find the ship there.
  ASSERT_TRUE(far.MoveOneStep());
  backend.Advance(1.0f);
  EXPECT_EQ(search(), &far);
  // Moves the objects directly, past the ship's own movement code, and keeps z so only the place
  // on the map changes.
  near.Object().SetPosition({9000, 0, near.Object().Position().z});
  far.Object().SetPosition({-9000, 0, far.Object().Position().z});
  EXPECT_EQ(search(), nullptr);
  // Goes through the local position this time. The container still stands at the origin, so -250
  // is also the world position, 250 units from the searcher.
  near.Object().SetLocalPosition({-250, 0, near.Object().LocalPosition().z});
  EXPECT_EQ(search(), &near);
  // Planets are searched separately from warships, so their kept order needs its own check after a
  // move.
  planet.Object().SetPosition({0, 250, planet.Object().Position().z});
  EXPECT_EQ(AttackTargets::FindPlanetTarget({0, 0}, 300.0f, *galaxy->planets), &planet);

  // The whole container moved: every ship with it.
  galaxy->warshipsManager->Object().SetPosition({10000, 0, 0});
  // No ship's local position changed, yet near now stands at x = 9750. A search that watched only
  // the ships themselves would still return it.
  EXPECT_EQ(search(), nullptr);
  galaxy->warshipsManager->Object().SetPosition({0, 0, 0});
  // With the container back, near is in range again at 250 units. The new support ship must be
  // noticed and outrank it.
  Warship &newcomer = AddWarship(Owner::Player, WarshipType::SupportShip, {0, 100});
  EXPECT_EQ(search(), &newcomer);
}

} // namespace
