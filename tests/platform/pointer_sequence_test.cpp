// What the screens see of the pointer, frame by frame: a press and its release that came in one
// frame play over two, and a touch under way when the screen changed never reaches the new one.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/headless/headless_backend.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/screens.h"

namespace {

// One word a frame: the pointer's edges and whether it is held ("" when untouched).
struct PointerLog : sf::Behaviour {
  std::vector<std::string> *frames = nullptr;
  std::function<void()> onPress;
  void Update() override {
    const sf::InputState &in = sf::Input::State();
    std::string seen;
    seen += in.pointerPressed ? "press " : "";
    seen += in.pointerHeld ? "held " : "";
    seen += in.pointerReleased ? "release " : "";
    seen += in.touches.empty() ? "" : "touch ";
    frames->push_back(seen);
    if (in.pointerPressed && onPress) {
      onPress();
    }
  }
};

struct Played {
  const char *name;
  std::function<void(sf::HeadlessBackend &)> input;
  std::vector<std::string> frames;
};

void PrintTo(const Played &played, std::ostream *out) { *out << played.name; }

class PointerSequence : public testing::TestWithParam<Played> {};

TEST_P(PointerSequence, EdgesComeOneAFrame) {
  sf::HeadlessBackend backend;
  std::vector<std::string> frames;
  sf::Scene::CreateRoot("Log").Add<PointerLog>().frames = &frames;
  backend.RunFrames(1);
  frames.clear();
  GetParam().input(backend);
  backend.RunFrames(4 - static_cast<int>(frames.size()));
  EXPECT_EQ(frames, GetParam().frames);
}

const sf::Vec2 Point{400.0f, 300.0f};

INSTANTIATE_TEST_SUITE_P(Input, PointerSequence,
                         testing::Values(Played{"SlowTap",
                                                [](sf::HeadlessBackend &b) { b.Tap(Point); },
                                                {"press held touch ", "release ", "", ""}},
                                         Played{"QuickTap",
                                                [](sf::HeadlessBackend &b) { b.QuickTap(Point); },
                                                {"press held touch ", "release ", "", ""}},
                                         Played{"TwoQuickTapsInARow",
                                                [](sf::HeadlessBackend &b) {
                                                  b.QuickTap(Point);
                                                  b.QuickTap(Point);
                                                },
                                                {"press held touch ", "release ", "press held touch ", "release "}}),
                         [](const auto &info) { return std::string(info.param.name); });

// The first screen leaves on a press; the finger then moves and lifts on the second.
TEST(Input, ATouchThatSwitchedScreensDoesNotReachTheNewScreen) {
  sf::HeadlessBackend backend;
  std::vector<std::string> first;
  std::vector<std::string> second;
  sf::Screens::Register("First", [&first] {
    auto &log = sf::Scene::CreateRoot("First").Add<PointerLog>();
    log.frames = &first;
    log.onPress = [] { sf::Screens::Load("Second"); };
  });
  sf::Screens::Register("Second", [&second] { sf::Scene::CreateRoot("Second").Add<PointerLog>().frames = &second; });
  sf::Screens::Load("First");
  backend.RunFrames(1);

  backend.Press(Point);
  backend.RunFrames(1);
  ASSERT_EQ(sf::Screens::Current(), "Second");
  backend.MoveTo({Point.x + 100.0f, Point.y});
  backend.RunFrames(2);
  backend.Release();
  backend.RunFrames(1);
  EXPECT_EQ(second, std::vector<std::string>(3, ""));

  second.clear();
  backend.Tap(Point);
  EXPECT_EQ(second, (std::vector<std::string>{"press held touch ", "release "}));
}

} // namespace
