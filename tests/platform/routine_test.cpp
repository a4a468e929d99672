// Timed routines: resumption at the right time, ownership, and loops across waits.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace {

// Runs small coroutines on a headless clock and checks when they resume. Start runs a routine at
// once up to its first wait; after that it moves on only when the test advances the backend. The
// routines take references to flags and traces owned by the test, so those must outlive the
// routine.
sf::Routine WaitThenMark(const float seconds, bool &done) {
  co_await sf::Wait(seconds);
  done = true;
}

sf::Routine Inner(std::vector<std::string> &trace) {
  trace.push_back("inner start");
  co_await sf::Wait(0.5f);
  trace.push_back("inner end");
}

sf::Routine Outer(std::vector<std::string> &trace) {
  trace.push_back("outer start");
  // Inner runs as part of this routine, and the next line is reached only after Inner's own wait
  // is over.
  co_await Inner(trace);
  trace.push_back("outer after inner");
  co_await sf::Wait(0.5f);
  trace.push_back("outer end");
}

// Walks the children of a container by name across waits, as the end of turn does.
sf::Routine VisitChildren(sf::SceneObject &container, std::vector<std::string> &visited) {
  // The references are collected before the first wait, because the child list may change during
  // one and a loop over it would then break.
  std::vector<sf::ObjectRef> refs;
  for (auto *child : container.Children()) {
    refs.emplace_back(child);
  }
  for (const auto &ref : refs) {
    // The child is looked up again after the wait, since it may have been destroyed meanwhile; the
    // reference then gives null and the loop moves on without waiting.
    sf::SceneObject *child = ref.Get();
    if (child == nullptr) {
      continue;
    }
    visited.push_back(child->Name());
    co_await sf::Wait(1.5f);
  }
}

TEST(Routine, ResumesAfterItsWaitAndNotBefore) {
  sf::HeadlessBackend backend;
  auto &owner = sf::Scene::CreateRoot("Owner");
  bool done = false;
  sf::Routines::Start(owner, WaitThenMark(1.5f, done));
  // 1.45 and then 1.55 seconds in total lie on either side of the 1.5 second wait, with room for
  // whole frames.
  backend.Advance(1.45f);
  EXPECT_FALSE(done);
  backend.Advance(0.1f);
  EXPECT_TRUE(done);
  EXPECT_EQ(sf::Routines::RunningCount(owner), 0u);
}

TEST(Routine, EndsWithItsOwner) {
  sf::HeadlessBackend backend;
  auto &owner = sf::Scene::CreateRoot("Owner");
  bool done = false;
  sf::Routines::Start(owner, WaitThenMark(1.0f, done));
  backend.Advance(0.5f);
  sf::Scene::Destroy(&owner);
  backend.Advance(2.0f);
  EXPECT_FALSE(done);
}

TEST(Routine, AwaitedRoutineRunsToItsEndFirst) {
  sf::HeadlessBackend backend;
  auto &owner = sf::Scene::CreateRoot("Owner");
  std::vector<std::string> trace;
  sf::Routines::Start(owner, Outer(trace));
  // No time has passed yet, so both entries come from Start itself, which ran through Outer into
  // Inner.
  EXPECT_EQ(trace, (std::vector<std::string>{"outer start", "inner start"}));
  // Passing Inner's half second also resumes Outer in the same advance. Outer's own half second
  // starts only then.
  backend.Advance(0.55f);
  EXPECT_EQ(trace.back(), "outer after inner");
  backend.Advance(0.55f);
  EXPECT_EQ(trace.back(), "outer end");
}

TEST(Routine, LoopAcrossWaitSurvivesRemovalOfAnElement) {
  sf::HeadlessBackend backend;
  auto &controller = sf::Scene::CreateRoot("Controller");
  auto &container = sf::Scene::CreateRoot("Warships");
  container.CreateChild("A");
  auto &b = container.CreateChild("B");
  container.CreateChild("C");
  std::vector<std::string> visited;
  sf::Routines::Start(controller, VisitChildren(container, visited));
  // A was visited during Start and the routine is now in its wait, so B disappears before its
  // turn.
  sf::Scene::Destroy(&b);
  backend.Advance(5.0f);
  EXPECT_EQ(visited, (std::vector<std::string>{"A", "C"}));
}

TEST(Routine, ZeroWaitResumesOnTheNextFrame) {
  sf::HeadlessBackend backend;
  auto &owner = sf::Scene::CreateRoot("Owner");
  bool done = false;
  sf::Routines::Start(owner, WaitThenMark(0.0f, done));
  EXPECT_FALSE(done);
  backend.RunFrames(1);
  EXPECT_TRUE(done);
}

} // namespace
