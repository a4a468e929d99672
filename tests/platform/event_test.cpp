// Events: order, one-shot subscribers and removal of one (target, operation) pair.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/event.h"

namespace {

// Checks an event by letting handlers write into a trace or counter that the test owns, then
// comparing the result after Raise. A handler is subscribed either as an object with a member
// function or as a lambda under a key and a name, and the same pair identifies it for removal.
// Listener holds only a pointer to the trace, so the vector has to outlive the listener.
struct Listener {
  std::vector<std::string> *trace;
  std::string name;
  void OnArrive(int step) { trace->push_back(name + ":" + std::to_string(step)); }
};

TEST(Event, CallsSubscribersInSubscriptionOrder) {
  std::vector<std::string> trace;
  Listener a{&trace, "a"};
  Listener b{&trace, "b"};
  sf::Event<int> onArrive;
  // b goes in before a, so the expected "b:3", "a:3" can't come from sorting by name or by
  // declaration.
  onArrive.Subscribe(&b, &Listener::OnArrive);
  onArrive.Subscribe(&a, &Listener::OnArrive);
  onArrive.Subscribe(nullptr, "log", [&](int step) { trace.push_back("log:" + std::to_string(step)); });
  onArrive.Raise(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"b:3", "a:3", "log:3"}));
}

TEST(Event, OneShotSubscriberRunsOnce) {
  int calls = 0;
  sf::Event<> onTap;
  onTap.SubscribeOnce(nullptr, "hazard", [&] { ++calls; });
  onTap.Raise();
  onTap.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(onTap.Empty());
}

TEST(Event, UnsubscribingOneOfTwoIdenticalSubscriptionsLeavesTheOther) {
  std::vector<std::string> trace;
  Listener a{&trace, "a"};
  sf::Event<int> onArrive;
  onArrive.Subscribe(&a, &Listener::OnArrive);
  onArrive.Subscribe(&a, &Listener::OnArrive);
  onArrive.Unsubscribe(&a, &Listener::OnArrive);
  onArrive.Raise(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"a:1"}));
}

TEST(Event, RaisingWithNoSubscriberDoesNothing) {
  sf::Event<int, float> onMove;
  onMove.Raise(1, 2.0f);
  EXPECT_EQ(onMove.Count(), 0u);
}

TEST(Event, SubscriberRemovedDuringRaiseIsSkipped) {
  std::vector<std::string> trace;
  Listener a{&trace, "a"};
  sf::Event<int> onArrive;
  // This handler runs first and removes a's subscription while Raise is still under way, so the
  // trace stays empty only if Raise notices removals as it goes.
  onArrive.Subscribe(nullptr, "first", [&](int) { onArrive.Unsubscribe(&a, &Listener::OnArrive); });
  onArrive.Subscribe(&a, &Listener::OnArrive);
  onArrive.Raise(1);
  EXPECT_TRUE(trace.empty());
}

} // namespace
