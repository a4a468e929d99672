// Quiet frames played in one step: routines resume, one-shot animations end and clocks on a
// fixed step run out at the very frame and time of playing every frame; a moving behaviour
// leaves nothing to skip.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace {

// Counts down on fixed steps, as a message on a timer does, or glides while moving.
class Countdown : public sf::Behaviour {
public:
  void FixedUpdate() override {
    if (moving || left <= 0.0f) {
      return;
    }
    left -= sf::Time::FixedDeltaTime;
    if (left <= 0.0f) {
      endedAtFrame = sf::Time::FrameCount();
    }
  }
  int RestingFixedSteps() const override {
    if (moving) {
      return 0;
    }
    int steps = 0;
    for (float rest = left - sf::Time::FixedDeltaTime; rest > 0.0f; rest -= sf::Time::FixedDeltaTime) {
      ++steps;
    }
    return left <= 0.0f ? AlwaysAtRest : steps;
  }
  void PassFixedSteps(const int steps) override {
    for (int i = 0; i < steps && left > 0.0f; ++i) {
      left -= sf::Time::FixedDeltaTime;
    }
  }

  bool moving = false;
  float left = 0.9f;
  uint64_t endedAtFrame = 0;
};

struct Trace {
  uint64_t routineFrame = 0;
  double routineTime = 0.0;
  uint64_t shotEndFrame = 0;
  uint64_t countdownEndFrame = 0;
  uint64_t fixedSteps = 0;
  double time = 0.0;
  float loopTime = 0.0f;
  int framesSkipped = 0;

  bool operator==(const Trace &other) const {
    return routineFrame == other.routineFrame && routineTime == other.routineTime &&
           shotEndFrame == other.shotEndFrame && countdownEndFrame == other.countdownEndFrame &&
           fixedSteps == other.fixedSteps && time == other.time;
  }
};

sf::Routine MarkAfter(const float seconds, Trace &trace) {
  co_await sf::Wait(seconds);
  trace.routineFrame = sf::Time::FrameCount();
  trace.routineTime = sf::Time::Now();
}

void RegisterSets() {
  sf::AnimationSet idle;
  idle.name = "Idle";
  idle.states = {{"Idle", 0.4f, true, "", {"a", "b"}}};
  sf::AnimationSet::Register(idle);
  sf::AnimationSet shot;
  shot.name = "Shot";
  shot.states = {{"Fly", 0.35f, false, "Gone", {"fly"}}, {"Gone", 0.0f, false, "", {}}};
  sf::AnimationSet::Register(shot);
}

// Two seconds of a scene with a routine, a looping and a one-shot animation and a countdown.
Trace Play(const bool skipQuiet, const bool moving) {
  sf::HeadlessBackend backend;
  RegisterSets();
  Trace trace;
  sf::SceneObject &root = sf::Scene::CreateRoot("Root");
  Countdown &countdown = root.Add<Countdown>();
  countdown.moving = moving;
  root.CreateChild("Idle").Add<sf::Animator>().SetAnimationSet("Idle");
  sf::Animator &idle = *root.Find("Idle")->Get<sf::Animator>();
  sf::Animator &shot = root.CreateChild("Shot").Add<sf::Animator>();
  shot.onStateEnter.Subscribe(&root, "Trace", [&trace](const std::string &state, float) {
    if (state == "Gone") {
      trace.shotEndFrame = sf::Time::FrameCount();
    }
  });
  shot.SetAnimationSet("Shot");
  sf::Routines::Start(root, MarkAfter(1.2f, trace));
  backend.RunFrames(1);
  for (int frames = 119; frames > 0;) {
    const int skipped = skipQuiet ? backend.SkipQuietFrames(frames) : 0;
    trace.framesSkipped += skipped;
    if (skipped == 0) {
      backend.RunFrames(1);
    }
    frames -= skipped > 0 ? skipped : 1;
  }
  trace.countdownEndFrame = countdown.endedAtFrame;
  trace.fixedSteps = sf::Time::FixedStepCount();
  trace.time = sf::Time::Now();
  trace.loopTime = idle.StateTime();
  return trace;
}

TEST(QuietFrames, SkippingThemChangesNoFrameOrTimeAtWhichAnythingHappens) {
  const Trace every = Play(false, false);
  const Trace skipping = Play(true, false);
  EXPECT_TRUE(skipping == every);
  EXPECT_GT(every.routineFrame, 0u);
  EXPECT_GT(every.shotEndFrame, 0u);
  EXPECT_GT(every.countdownEndFrame, 0u);
  // Most of the two seconds is quiet; the looping clock ran the same time, to rounding.
  EXPECT_GT(skipping.framesSkipped, 90);
  EXPECT_NEAR(skipping.loopTime, every.loopTime, 1e-4f);
}

TEST(QuietFrames, AMovingBehaviourLeavesNothingToSkip) {
  EXPECT_EQ(Play(true, true).framesSkipped, 0);
}

} // namespace
