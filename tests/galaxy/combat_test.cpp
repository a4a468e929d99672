// Attack readiness, one attack with its effects, kills and level-ups, conquest at the end of the
// explosion, and the markers.
#include <gtest/gtest.h>

#include "ai/ai_manager.h"
#include "galaxy/attack_targets.h"
#include "galaxy/messages.h"
#include "galaxy_fixture.h"
#include "platform/drawing.h"
#include "platform/random.h"
#include "support/numbered_name.h"

namespace {

// Each test sets up a few warships and planets through the fixture, acts through `galaxy`, and
// reads the outcome from the units, their child objects and the `hud`. An attack works in two
// stages: `Attack` changes health and turn state at once, while shots, sparks, level-ups and
// changes of owner follow as `backend.Advance` moves the clock. Checks made before an `Advance`
// therefore cover the rules, and those after it cover the effects. Distances and starting health
// are chosen so that one cause alone can explain each expectation.
class CombatTest : public GalaxyFixture {};

// One player ship stands at the origin and one alien fighter at `alienDistance` on the x axis.
// `name` becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct ReadinessCase {
  const char *name;
  WarshipType type;
  bool defenseStation;
  bool turnEnded;
  float alienDistance;
  bool expected;
};

class ReadinessTest : public GalaxyFixture, public ::testing::WithParamInterface<ReadinessCase> {};

TEST_P(ReadinessTest, WhoMayAttack) {
  const ReadinessCase &c = GetParam();
  Warship &ship = AddWarship(Owner::Player, c.type, {0, 0});
  if (c.defenseStation) {
    galaxy->warshipsManager->MakeDefenseStation(ship);
  }
  ship.SetTurnEnded(c.turnEnded);
  AddWarship(Owner::Alien, WarshipType::Fighter, {c.alienDistance, 0});
  EXPECT_EQ(galaxy->CanAttack(ship), c.expected);
  // The check without an argument must match the one for the ship because these cases add just one
  // player unit. A second one could make the two differ.
  EXPECT_EQ(galaxy->CanAttack(), c.expected);
  // The refresh comes after the type, the turn flag and the distance are all set, so the marker is
  // judged against the final state.
  galaxy->RefreshAttackReady();
  EXPECT_EQ(ship.Object().Find("AttackReady")->ActiveSelf(), c.expected);
}

// The first two rows pin the fighter's range as inclusive: 300.0 is ready, 300.5 is not. The last
// three put the alien at 100, well inside it, so only the spent turn, the ship type or the station
// can explain the refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadinessTest,
    ::testing::Values(ReadinessCase{"ExactlyAtRange", WarshipType::Fighter, false, false, 300.0f, true},
                      ReadinessCase{"JustBeyondRange", WarshipType::Fighter, false, false, 300.5f, false},
                      ReadinessCase{"AlreadyAttacked", WarshipType::Fighter, false, true, 100.0f, false},
                      ReadinessCase{"SupportShip", WarshipType::SupportShip, false, false, 100.0f, false},
                      ReadinessCase{"DefenseStation", WarshipType::Fighter, true, false, 100.0f, false}),
    [](const auto &info) { return std::string(info.param.name); });

// The markers of a crowded map say what CanAttack and CanAttackWarship say of each one.
TEST_F(CombatTest, EveryAttackReadyMarkerAgreesWithTheAttackChecks) {
  // The fixed seed gives the same map on each run. The count at the end depends on that layout, so
  // another seed, or another order of `spot` calls, may need a new threshold.
  sf::Random::Seed(5);
  const auto spot = [] { return sf::Vec2{sf::Random::Range(-2000.0f, 2000.0f), sf::Random::Range(-2000.0f, 2000.0f)}; };
  std::vector<Planet *> planets;
  for (int i = 0; i < 12; ++i) {
    // Planets 0, 3, 6 and 9 are alien and the other eight are the player's.
    const Owner owner = i % 3 == 0 ? Owner::Alien : Owner::Player;
    planets.push_back(&AddPlanet(NumberedName("P", i), spot(), owner,
                                 {BuildingType::Residence, BuildingType::MilitaryBase}));
  }
  std::vector<Warship *> warships;
  const WarshipType types[] = {WarshipType::Fighter, WarshipType::Bomber, WarshipType::SupportShip, WarshipType::Destroyer};
  for (int i = 0; i < 60; ++i) {
    // Owner and type cycle together: even numbers give the player fighters and support ships, odd
    // numbers give the aliens bombers and destroyers, 15 of each.
    warships.push_back(&AddWarship(i % 2 == 0 ? Owner::Player : Owner::Alien, types[i % 4], spot()));
  }
  // Warship 0 is a player fighter and planet 1 a player planet with a military base, so both kinds
  // of unit include one whose turn is spent. This has to precede the refresh.
  warships[0]->SetTurnEnded(true);
  planets[1]->SetTurnEnded(true);
  galaxy->RefreshAttackReady();
  int ready = 0;
  for (const Planet *planet : planets) {
    const bool shown = planet->Object().Find("AttackReady")->ActiveSelf();
    EXPECT_EQ(shown, galaxy->CanAttackWarship(*planet)) << planet->Object().Name();
    ready += shown ? 1 : 0;
  }
  for (const Warship *warship : warships) {
    const bool shown = warship->Object().Find("AttackReady")->ActiveSelf();
    EXPECT_EQ(shown, galaxy->CanAttack(*warship)) << warship->Object().Name();
    ready += shown ? 1 : 0;
  }
  // Without this the comparisons above would also pass on a map where nothing can attack and all
  // markers are hidden.
  EXPECT_GT(ready, 3);
}

TEST_F(CombatTest, AnAlienPlanetInRangeMakesAWarshipReady) {
  Warship &ship = AddWarship(Owner::Player, WarshipType::Bomber, {0, 0});
  // No alien warship is added, so the planet alone has to count as a target.
  AddPlanet("Alien", {290, 0}, Owner::Alien);
  EXPECT_TRUE(galaxy->CanAttack(ship));
}

// The planets lie 5000 apart so that each has just one alien near it, at 150 and at 200. The one
// without a base has the closer alien, so distance cannot be what refuses it.
TEST_F(CombatTest, APlanetNeedsItsMilitaryBaseAndAnAlienWarshipInsideItsRadius) {
  Planet &bare = AddPlanet("Bare", {0, 0}, Owner::Player, {BuildingType::Residence});
  Planet &base = AddPlanet("Base", {5000, 0}, Owner::Player, {BuildingType::Residence, BuildingType::MilitaryBase});
  AddWarship(Owner::Alien, WarshipType::Fighter, {150, 0});
  AddWarship(Owner::Alien, WarshipType::Fighter, {5200, 0});
  EXPECT_FALSE(galaxy->CanAttackWarship(bare));
  EXPECT_TRUE(galaxy->CanAttackWarship(base));
  base.SetTurnEnded(true);
  EXPECT_FALSE(galaxy->CanAttackWarship(base));
}

TEST_F(CombatTest, AHitShowsASparkAndTheHealthMarkerFollowsItsEnd) {
  Warship &attacker = AddWarship(Owner::Player, WarshipType::Fighter, {0, 0});
  Warship &target = AddWarship(Owner::Alien, WarshipType::Fighter, {200, 0});
  backend.RunFrames(1);
  galaxy->Attack(attacker.AttackWarship(), attacker, target, attacker.Object(), target.Object(), false);
  EXPECT_TRUE(attacker.TurnEnded());
  EXPECT_LT(target.Health(), 100);
  EXPECT_NE(target.Object().Find("Spark"), nullptr);
  EXPECT_NE(attacker.Object().Find("Shot"), nullptr);
  // By 1.5 seconds both effects have removed their objects, and only then is the marker compared.
  // Its picture is the entry of `healthSprites` at the health value itself.
  backend.Advance(1.5f);
  EXPECT_EQ(target.Object().Find("Spark"), nullptr);
  EXPECT_EQ(attacker.Object().Find("Shot"), nullptr);
  EXPECT_EQ(target.Object().Find("HealthMarker")->Get<sf::Sprite>()->picture,
            galaxy->healthSprites[static_cast<size_t>(target.Health())]);
}

TEST_F(CombatTest, AKillTakesTheWarshipOutOfPlayAtOnceAndLevelsTheAttacker) {
  Warship &attacker = AddWarship(Owner::Player, WarshipType::Destroyer, {0, 0});
  Warship &target = AddWarship(Owner::Alien, WarshipType::Fighter, {200, 0});
  // Registered by hand so that the empty list checked below shows a removal and not a list that
  // was never filled.
  AIManager::Of(*galaxy)->AddWarship(target);
  const std::string targetName = target.Object().Name();
  // The reference turns false once the object is destroyed, so the end of the wreck can be tested
  // without touching `target` again.
  const sf::ObjectRef wreck(&target.Object());
  // With one point left, any damage is fatal and the test does not depend on how hard the hit is.
  target.SetHealth(1);
  backend.RunFrames(1);
  const int attackBefore = attacker.AttackWarship();

  galaxy->Attack(attacker.AttackWarship(), attacker, target, attacker.Object(), target.Object(), false);
  EXPECT_EQ(target.Health(), 0);
  // Gone for the rules from the fatal hit on, while its explosion still plays.
  EXPECT_EQ(galaxy->FindWarship(targetName), nullptr);
  EXPECT_EQ(galaxy->TotalSupplyUse(Owner::Alien), 0);
  EXPECT_TRUE(AIManager::Of(*galaxy)->Warships().empty());
  // The search radius of 1000 is far beyond the 200 between the ships, so finding nothing means
  // the target is out of play and not out of reach.
  EXPECT_EQ(AttackTargets::FindWarshipTarget({0, 0}, Owner::Player, 1000.0f, galaxy->warshipsManager->Object()), nullptr);
  EXPECT_FALSE(galaxy->CanAttackWarship(sf::Vec2{0, 0}, 1000.0f, nullptr));
  // The steps bracket the level-up: it is still absent at 0.45 seconds and present at 0.55, while
  // the wreck exists. At 2.05 seconds the wreck is gone.
  backend.Advance(0.45f);
  EXPECT_EQ(attacker.Level(), 0);
  backend.Advance(0.1f);
  EXPECT_EQ(attacker.Level(), 1);
  EXPECT_EQ(attacker.AttackWarship(), attackBefore + 1);
  EXPECT_TRUE(wreck);
  backend.Advance(1.5f);
  EXPECT_FALSE(wreck);
}

TEST_F(CombatTest, LevelsStopAtFive) {
  Warship &attacker = AddWarship(Owner::Player, WarshipType::Destroyer, {0, 0});
  attacker.SetLevel(Warship::MaxLevel);
  Warship &target = AddWarship(Owner::Alien, WarshipType::Fighter, {200, 0});
  target.SetHealth(1);
  backend.RunFrames(1);
  const int attackBefore = attacker.AttackWarship();
  galaxy->Attack(attacker.AttackWarship(), attacker, target, attacker.Object(), target.Object(), false);
  // One second is past the moment at which the kill test sees the level rise, so an unchanged
  // level here means that the limit held.
  backend.Advance(1.0f);
  EXPECT_EQ(attacker.Level(), Warship::MaxLevel);
  EXPECT_EQ(attacker.AttackWarship(), attackBefore);
}

TEST_F(CombatTest, AConqueredPlanetChangesSidesWhenItsExplosionEnds) {
  // A residence far from the fight, so that the player holds something of its own when the galaxy
  // is judged.
  AddPlanet("Home", {5000, 0}, Owner::Player, {BuildingType::Residence});
  Planet &alien = AddPlanet("Alien", {0, 0}, Owner::Alien, {BuildingType::Residence, BuildingType::Mine});
  Warship &bomber = AddWarship(Owner::Player, WarshipType::Bomber, {250, 0});
  alien.SetHealth(1);
  backend.RunFrames(1);

  // The caller chooses the strength: `AttackPlanet` for a planet, where the tests against ships
  // pass `AttackWarship`.
  galaxy->Attack(bomber.AttackPlanet(), bomber, alien, bomber.Object(), alien.Object(), false);
  // The fatal hit alone does not change the owner. Code that runs during the explosion still sees
  // an alien planet.
  EXPECT_EQ(alien.Owner(), Owner::Alien);
  // The hit lands, the explosion plays out and its object goes.
  backend.Advance(2.5f);
  EXPECT_EQ(alien.Owner(), Owner::Player);
  EXPECT_EQ(alien.Health(), 100);
  EXPECT_FALSE(alien.GetIsBuilt(BuildingType::Mine));
  EXPECT_EQ(alien.Object().Find("Explosion"), nullptr);
  EXPECT_EQ(hud->MessageText(), "You conquered alien planet");
  // No alien residence is left: the objective to destroy them is met.
  EXPECT_TRUE(hud->victory->ActiveSelf());
}

class CancelMoveTest : public GalaxyFixture, public ::testing::WithParamInterface<bool> {};

// Both ships are given targets 1000 units away and no time passes, so `IsArrived` can only turn
// true because an attack cancelled the move. The setting decides this for the player's ship, while
// the alien stops in both runs.
TEST_P(CancelMoveTest, AttackingStopsAMoveOnlyWhenTheSettingSaysSo) {
  galaxy->attackCancelsMove = GetParam();
  Warship &player = AddWarship(Owner::Player, WarshipType::Fighter, {0, 0});
  Warship &alien = AddWarship(Owner::Alien, WarshipType::Fighter, {200, 0});
  player.SetTargetPosition({0, 1000});
  alien.SetTargetPosition({200, 1000});
  galaxy->Attack(player.AttackWarship(), player, alien, player.Object(), alien.Object(), false);
  galaxy->Attack(alien.AttackWarship(), alien, player, alien.Object(), player.Object(), false);
  EXPECT_EQ(player.IsArrived(), GetParam());
  EXPECT_TRUE(alien.IsArrived());
}

INSTANTIATE_TEST_SUITE_P(Setting, CancelMoveTest, ::testing::Bool());

TEST_F(CombatTest, MarkersHaveTheirPlacesAndStartHiddenExceptHealth) {
  Warship &ship = AddWarship(Owner::Player, WarshipType::Fighter, {0, 0});
  const sf::SceneObject *health = ship.Object().Find("HealthMarker");
  const sf::SceneObject *ready = ship.Object().Find("AttackReady");
  ASSERT_NE(health, nullptr);
  ASSERT_NE(ready, nullptr);
  EXPECT_TRUE(health->ActiveSelf());
  EXPECT_FALSE(ready->ActiveSelf());
  // The two markers mirror each other, health at 0.4 on the right and readiness at -0.4 on the
  // left.
  EXPECT_FLOAT_EQ(health->LocalPosition().x, 0.4f);
  EXPECT_FLOAT_EQ(ready->LocalPosition().x, -0.4f);
  EXPECT_LT(health->LocalPosition().z, 0.0f);
  EXPECT_FLOAT_EQ(health->LocalScale().x, 0.5f);
  sf::SceneObject &providing = galaxy->CreateProvidingPlanet(ship.Object());
  EXPECT_FALSE(providing.ActiveSelf());
  EXPECT_FLOAT_EQ(providing.Get<sf::Sprite>()->tint.a, 0.7f);
}

TEST_F(CombatTest, AsteroidStrikesAWarshipOncePerStep) {
  sf::SceneObject &belt = galaxy->asteroids->CreateChild("Asteroid");
  belt.SetPosition({0, 500, 0});
  Warship &ship = AddWarship(Owner::Alien, WarshipType::Fighter, {0, 400});
  ship.SetTargetPosition({0, 1000});
  ASSERT_TRUE(ship.MoveOneStep());
  // The subscription is used up by the first arrival. The second step is made without a new one,
  // which is why it leaves the health at `afterFirst`; each step that should risk a strike needs
  // its own subscription.
  ship.onArrive.SubscribeOnce(galaxy, &GalaxyManager::AsteroidAttackWarship);
  backend.Advance(1.2f);
  EXPECT_LT(ship.Health(), 100);
  EXPECT_EQ(hud->MessageText(), "Warship was damaged by asteroid");
  const int afterFirst = ship.Health();
  ASSERT_TRUE(ship.MoveOneStep());
  backend.Advance(1.2f);
  EXPECT_EQ(ship.Health(), afterFirst);
}

// --- The message rules the turn end and combat rely on.

TEST(MessagesTest, ActionAndSurvivingKinds) {
  const MessageID actions[] = {MessageID::SpacecraftBlackHole, MessageID::SpaceProbeAsteroid,
                               MessageID::SpaceProbeSettle, MessageID::PlayerPlanetDestroyed,
                               MessageID::AlienPlanetDestroyed, MessageID::ProgressNotSaved,
                               MessageID::BackupNotKept,        MessageID::NewerProgressKept,
                               MessageID::LastTurnNotSaved};
  const MessageID surviving[] = {MessageID::SpacecraftBlackHole,       MessageID::SpaceProbeAsteroid,
                                 MessageID::SpacecraftAsteroid,        MessageID::PlayerPlanetDestroyed,
                                 MessageID::FoundBlackHole,            MessageID::FoundAsteroidBySpaceProbe,
                                 MessageID::FoundAsteroidByWarship,    MessageID::SpaceProbeOutOfGalaxy};
  int actionCount = 0;
  int survivingCount = 0;
  // Counting over all ids, together with the two loops below, proves the sets exact: a missing
  // kind fails its own check and an extra one raises the count. A new message of either kind needs
  // both its array and its count changed.
  for (int id = 0; id < static_cast<int>(MessageID::Size); ++id) {
    const auto message = static_cast<MessageID>(id);
    actionCount += Messages::IsAction(message) ? 1 : 0;
    survivingCount += Messages::IsDoNotClearWhenTurnEnd(message) ? 1 : 0;
  }
  for (const MessageID id : actions) {
    EXPECT_TRUE(Messages::IsAction(id));
  }
  for (const MessageID id : surviving) {
    EXPECT_TRUE(Messages::IsDoNotClearWhenTurnEnd(id));
  }
  EXPECT_EQ(actionCount, 9);
  EXPECT_EQ(survivingCount, 8);
  // `Size` equals the number of ids, so the map needs an entry for each of them, and `Size` itself
  // yields an empty text.
  EXPECT_EQ(Messages::Map.size(), static_cast<size_t>(MessageID::Size));
  EXPECT_EQ(Messages::Text(MessageID::Size), "");
}

TEST_F(CombatTest, MessageLineRules) {
  backend.RunFrames(1);
  galaxy->DisplayMessage(MessageID::PlayerPlanetDestroyed, 10.0f);
  EXPECT_TRUE(hud->alert->ActiveSelf());
  // Clearing by another id leaves the line alone. The call with `Empty` and `true` also spares
  // this message, as it is one of the surviving kinds, but the same call at the end removes
  // `ProvidingTo`, which is not.
  galaxy->ClearMessage(MessageID::GuideAttack, false);
  EXPECT_EQ(hud->MessageText(), "Alien conquered your planet");
  galaxy->ClearMessage(MessageID::Empty, true);
  EXPECT_EQ(hud->MessageText(), "Alien conquered your planet");
  // A timed message replaced by an untimed one no longer expires.
  galaxy->DisplayMessage(MessageID::ProvidingTo, 0.0f);
  EXPECT_FALSE(hud->alert->ActiveSelf());
  // Eleven seconds pass the 10-second limit of the replaced message, so a timer left running would
  // have emptied the line.
  backend.Advance(11.0f);
  EXPECT_EQ(hud->MessageText(), "Select shipping destination planet");
  galaxy->ClearMessage(MessageID::Empty, true);
  EXPECT_TRUE(galaxy->IsMessageEmpty());
}

} // namespace
