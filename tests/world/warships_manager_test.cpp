// Making warships: names from the running number, their parts, defence stations and animations.
#include <gtest/gtest.h>

#include "platform/drawing.h"
#include "platform/headless/headless_backend.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "world/warship.h"
#include "world/warships_manager.h"

namespace {

class WarshipsManagerTest : public testing::Test {
protected:
  WarshipsManagerTest() : root(sf::Scene::CreateRoot("Warships")), manager(root.Add<WarshipsManager>()) {}

  // The backend is declared first so that it is constructed before the scene root and outlives the
  // two references below.
  sf::HeadlessBackend backend;
  sf::SceneObject &root;
  WarshipsManager &manager;
};

TEST_F(WarshipsManagerTest, PlayerShipGetsItsPartsInOrder) {
  Warship &ship = manager.CreateWarship(Owner::Player, WarshipType::Destroyer, "DestroyerP_3");
  const sf::SceneObject &object = ship.Object();
  EXPECT_EQ(object.Name(), "DestroyerP_3");
  EXPECT_EQ(object.Parent(), &root);
  EXPECT_EQ(object.LocalScale(), (sf::Vec3{100, 100, 1}));
  EXPECT_NE(object.Get<sf::KinematicBody>(), nullptr);
  EXPECT_NE(object.Get<sf::TouchArea>(), nullptr);

  const sf::SceneObject *sprite = object.Find("Sprite");
  ASSERT_NE(sprite, nullptr);
  // The animator sits on the Sprite child, not on the ship's object, and the ship keeps a pointer
  // to it.
  EXPECT_EQ(ship.SpriteAnimator(), sprite->Get<sf::Animator>());
  EXPECT_EQ(ship.SpriteAnimator()->AnimationSetName(), manager.DestroyerP);
  const auto *circle = sprite->Get<sf::Line>();
  ASSERT_NE(circle, nullptr);
  EXPECT_FALSE(circle->enabled);
  // The points are relative to the sprite and grow with the ship's scale of 100, so the radius is
  // compared with LocalRange, not Range.
  EXPECT_FALSE(circle->worldSpace);
  ASSERT_FALSE(circle->points.empty());
  EXPECT_NEAR(sf::Vec3::Distance(circle->points.front(), {}), ship.LocalRange(), 1e-4f);

  const sf::SceneObject *mask = object.Find("Mask");
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->LocalScale().x, 8.0f); // sight 400 over scale 100, as a diameter
  EXPECT_NE(object.Find("Level"), nullptr);
}

// A support ship shows its range circle from the start, while other ships wait for DrawRange. An
// alien ship has the line component but no points in it, so enabling it draws nothing.
TEST_F(WarshipsManagerTest, SupportShipShowsItsCircleAndAlienShipsHaveNoMask) {
  const Warship &support = manager.CreateWarship(Owner::Player, WarshipType::SupportShip, "S");
  EXPECT_TRUE(support.Object().Find("Sprite")->Get<sf::Line>()->enabled);

  Warship &alien = manager.CreateWarship(Owner::Alien, WarshipType::Bomber, "A");
  EXPECT_EQ(alien.Object().Find("Mask"), nullptr);
  EXPECT_TRUE(alien.Object().Find("Sprite")->Get<sf::Line>()->points.empty());
  EXPECT_EQ(alien.SpriteAnimator()->AnimationSetName(), manager.BomberA);

  // Nothing is checked afterwards; the call shows that DrawRange can be used on a ship whose
  // circle is empty.
  alien.DrawRange(true);
  Warship &fighter = manager.CreateWarship(Owner::Player, WarshipType::Fighter, "F");
  fighter.DrawRange(true);
  EXPECT_TRUE(fighter.Object().Find("Sprite")->Get<sf::Line>()->enabled);
  fighter.DrawRange(false);
  EXPECT_FALSE(fighter.Object().Find("Sprite")->Get<sf::Line>()->enabled);
}

TEST_F(WarshipsManagerTest, DefenseStationStopsAndCarriesItsPicture) {
  Warship &ship = manager.CreateWarship(Owner::Player, WarshipType::Fighter, "F");
  ship.SetPosition({0, 0});
  // The target gives the ship a pending move, so the checks below show that becoming a station
  // drops it and that no further step starts.
  ship.SetTargetPosition({800, 0});
  manager.MakeDefenseStation(ship);

  EXPECT_TRUE(ship.IsDefenseStation());
  EXPECT_TRUE(ship.IsArrived());
  EXPECT_FALSE(ship.MoveOneStep());
  const sf::SceneObject *station = ship.Object().Find("DefenseStation");
  ASSERT_NE(station, nullptr);
  EXPECT_EQ(station->Get<sf::Animator>()->AnimationSetName(), manager.DefenseStationAnim);
}

// Level n shows sprite n - 1, so level 0 has no entry and must return before the lookup. Levels
// above the last sprite are held to it: 9 uses index 4.
TEST_F(WarshipsManagerTest, UpdateLevelLeavesLevelZeroAlone) {
  Warship &ship = manager.CreateWarship(Owner::Player, WarshipType::Fighter, "F");
  auto *badge = ship.Object().Find("Level")->Get<sf::Sprite>();
  // A marker that is no sprite name makes any write to the badge visible.
  badge->picture = "untouched";
  manager.UpdateLevel(ship);
  EXPECT_EQ(badge->picture, "untouched");
  ship.SetLevel(3);
  manager.UpdateLevel(ship);
  EXPECT_EQ(badge->picture, manager.levelSprites[2]);
  ship.SetLevel(9); // from a damaged file
  manager.UpdateLevel(ship);
  EXPECT_EQ(badge->picture, manager.levelSprites[4]);
}

TEST_F(WarshipsManagerTest, InitializeAnimatorsGivesMovingShipsTheMovingSet) {
  Warship &moving = manager.CreateWarship(Owner::Alien, WarshipType::AssaultShip, "M");
  Warship &standing = manager.CreateWarship(Owner::Player, WarshipType::AssaultShip, "S");
  // Setting a target is enough to count as moving here; no step has been taken when
  // InitializeAnimators picks the set. The ship without a target gets the standing one.
  moving.SetTargetPosition({500, 500});
  manager.InitializeAnimators();
  EXPECT_EQ(moving.SpriteAnimator()->AnimationSetName(), manager.AssaultShipAM);
  EXPECT_EQ(standing.SpriteAnimator()->AnimationSetName(), manager.AssaultShipP);
}

} // namespace
