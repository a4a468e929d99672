// The glide of one turn step: where it ends, how long it takes, and what the arrival reports.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "world/movable.h"

namespace {

// Runs movers through turn steps in simulated time and checks where each glide ends, how long it
// takes and what it reports. A test sets a target, calls MoveOneStep to start a glide, then
// advances the backend, since the position changes and the arrival fires only as time passes.
// MoveOneStep returns true when it starts a step and false when there is no target left to reach.
// The fixture's handler collects the arrivals, so their count shows how many steps have ended.
struct Mover : Movable {};

struct Arrival {
  sf::Vec2 stepStart;
  bool arrivedTarget;
};

class MovableTest : public testing::Test {
protected:
  // Records arrivals only for movers made here; one added to an object directly glides without
  // leaving an entry in arrivals. The body is put on the object before the mover.
  Mover &MakeMover(const sf::Vec2 position, const float speed) {
    sf::SceneObject &object = sf::Scene::CreateRoot("Mover");
    object.SetPosition({position, 0.0f});
    object.Add<sf::KinematicBody>();
    Mover &mover = object.Add<Mover>();
    mover.SetSpeed(speed);
    mover.onArrive.Subscribe(this, "record", [this](Movable *, const sf::Vec2 start, const bool arrived) {
      arrivals.push_back({start, arrived});
    });
    return mover;
  }

  sf::HeadlessBackend backend;
  std::vector<Arrival> arrivals;
};

// Every case starts from the origin, and speed is also the longest distance one step can cover.
struct StepCase {
  float speed;
  sf::Vec2 target;
  sf::Vec2 expectedEnd;
  bool expectedArrived;
};

TEST_F(MovableTest, OneStepEndsAtSpeedOrTargetAndReportsArrivalOnce) {
  const StepCase cases[] = {
      {300.0f, {250.0f, 0.0f}, {250.0f, 0.0f}, true},  // within one step: lands on the target
      {300.0f, {301.0f, 0.0f}, {300.0f, 0.0f}, false}, // one short, target still ahead
      {300.0f, {300.0f, 0.0f}, {300.0f, 0.0f}, true},  // exactly one step
      {100.0f, {0.0f, -70.0f}, {0.0f, -70.0f}, true},
  };
  for (const StepCase &c : cases) {
    // One coordinate is zero in each case, so the sum labels it: 250, 301, 300 or -70.
    SCOPED_TRACE(c.target.x + c.target.y);
    // The cases share one object name, so the previous mover goes first, and clearing arrivals
    // lets the count below cover this case alone.
    sf::Scene::DestroyImmediate(sf::Scene::Find("/Mover"));
    arrivals.clear();
    Mover &mover = MakeMover({0.0f, 0.0f}, c.speed);
    mover.SetTargetPosition(c.target);
    ASSERT_TRUE(mover.MoveOneStep());
    // Twice the length of a full step, so a second arrival would show up in the count.
    backend.Advance(2.0f);

    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].arrivedTarget, c.expectedArrived);
    EXPECT_EQ(arrivals[0].stepStart, (sf::Vec2{0.0f, 0.0f}));
    EXPECT_NEAR(mover.Object().Position().x, c.expectedEnd.x, 1e-3f);
    EXPECT_NEAR(mover.Object().Position().y, c.expectedEnd.y, 1e-3f);
    EXPECT_EQ(mover.IsArrived(), c.expectedArrived);
    EXPECT_FALSE(mover.isMoving);
  }
}

// A resting mover is passed over by the fixed steps until its next step wakes it, also when the
// movers before it in the list came and went meanwhile.
TEST_F(MovableTest, AMoverRestingThroughManyStepsGlidesWhenItsNextStepComes) {
  std::vector<Mover *> movers;
  for (int i = 0; i < 3; ++i) {
    sf::SceneObject &object = sf::Scene::CreateRoot("Other");
    object.Add<sf::KinematicBody>();
    movers.push_back(&object.Add<Mover>());
  }
  Mover &mover = MakeMover({0.0f, 0.0f}, 100.0f);
  mover.SetTargetPosition({250.0f, 0.0f});
  ASSERT_TRUE(mover.MoveOneStep());
  backend.Advance(3.0f);
  EXPECT_NEAR(mover.Object().Position().x, 100.0f, 1e-3f);
  // This one was created before the tested mover, so the list changes ahead of it while it rests.
  sf::Scene::DestroyImmediate(&movers[1]->Object());
  backend.Advance(3.0f);
  EXPECT_NEAR(mover.Object().Position().x, 100.0f, 1e-3f);

  ASSERT_TRUE(mover.MoveOneStep());
  backend.Advance(1.5f);
  EXPECT_NEAR(mover.Object().Position().x, 200.0f, 1e-3f);
  movers[0]->SetTargetPosition({0.0f, 50.0f});
  ASSERT_TRUE(movers[0]->MoveOneStep());
  ASSERT_TRUE(mover.MoveOneStep());
  backend.Advance(1.5f);
  EXPECT_NEAR(mover.Object().Position().x, 250.0f, 1e-3f);
  EXPECT_NEAR(movers[0]->Object().Position().y, 50.0f, 1e-3f);
  // The tested mover's steps end at 100, 200 and 250; the arrival of movers[0] is not recorded.
  EXPECT_EQ(arrivals.size(), 3u);
  EXPECT_TRUE(mover.IsArrived());
}

TEST_F(MovableTest, SecondStepFinishesTheMove) {
  Mover &mover = MakeMover({0.0f, 0.0f}, 300.0f);
  // One unit beyond a full step, so the second glide is 1 long and half a second is ample.
  mover.SetTargetPosition({301.0f, 0.0f});
  mover.MoveOneStep();
  backend.Advance(1.5f);
  ASSERT_TRUE(mover.MoveOneStep());
  backend.Advance(0.5f);

  ASSERT_EQ(arrivals.size(), 2u);
  EXPECT_FALSE(arrivals[0].arrivedTarget);
  EXPECT_TRUE(arrivals[1].arrivedTarget);
  EXPECT_NEAR(arrivals[1].stepStart.x, 300.0f, 1e-3f);
  EXPECT_EQ(mover.Object().Position().XY(), (sf::Vec2{301.0f, 0.0f}));
  EXPECT_FALSE(mover.MoveOneStep());
}

TEST_F(MovableTest, FullStepGlidesForAboutOneSecond) {
  Mover &mover = MakeMover({0.0f, 0.0f}, 200.0f);
  mover.SetTargetPosition({1000.0f, 0.0f});
  mover.MoveOneStep();

  backend.Advance(0.5f);
  EXPECT_TRUE(arrivals.empty());
  // Half of the 200 step, give or take the 6 units covered in 0.03 s.
  EXPECT_NEAR(mover.Object().Position().x, 100.0f, 200.0f * 0.03f);

  backend.Advance(0.56f);
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_NEAR(mover.Object().Position().x, 200.0f, 1e-3f);
}

TEST_F(MovableTest, ZeroLengthStepArrivesAtTheNextPhysicsStep) {
  Mover &mover = MakeMover({40.0f, 60.0f}, 300.0f);
  mover.SetTargetPosition({40.0f, 60.0f});
  // Standing on the target is not enough: a newly set target counts as reached only once a step
  // has ended there.
  EXPECT_FALSE(mover.IsArrived());
  ASSERT_TRUE(mover.MoveOneStep());
  // A step without length has no direction to normalise, so it must stay zero.
  EXPECT_EQ(mover.direction, (sf::Vec2{}));

  backend.Advance(sf::Time::FixedDeltaTime);
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_TRUE(arrivals[0].arrivedTarget);
  EXPECT_TRUE(mover.IsArrived());
}

TEST_F(MovableTest, MoveEventsFollowTheBodyAndEndOnTheWayPoint) {
  Mover &mover = MakeMover({0.0f, 0.0f}, 300.0f);
  std::vector<sf::Vec2> reported;
  bool objectMatched = true;
  mover.onMove.Subscribe(this, "track", [&](Movable *m, const sf::Vec2 position) {
    reported.push_back(position);
    // The object must already stand at the reported position when the event fires.
    objectMatched = objectMatched && m->Object().Position().XY() == position;
  });
  mover.SetTargetPosition({0.0f, 150.0f});
  mover.MoveOneStep();
  backend.Advance(1.0f);

  ASSERT_FALSE(reported.empty());
  EXPECT_TRUE(objectMatched);
  EXPECT_EQ(reported.back(), (sf::Vec2{0.0f, 150.0f}));
  // 150 at 300 per second in steps of 6: about 25 frames, the last one onto the way point.
  EXPECT_NEAR(static_cast<double>(reported.size()), 25.0, 1.0);
  // The glide took about half of the second advanced, and resting must add no further events.
  const size_t afterArrival = reported.size();
  backend.Advance(0.5f);
  EXPECT_EQ(reported.size(), afterArrival);
}

TEST_F(MovableTest, NoStepWithoutTarget) {
  Mover &mover = MakeMover({0.0f, 0.0f}, 300.0f);
  // With no target ever set, a mover counts as arrived.
  EXPECT_TRUE(mover.IsArrived());
  EXPECT_FALSE(mover.MoveOneStep());
  backend.Advance(0.5f);
  EXPECT_TRUE(arrivals.empty());
}

} // namespace
