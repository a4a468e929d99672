#include "platform/engine.h"

#include <algorithm>

#include "platform/animation.h"
#include "platform/engine_state.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/touch_delivery.h"

namespace sf {

EngineState &State() {
  static EngineState state;
  return state;
}

double Time::Now() { return State().now; }
float Time::DeltaTime() { return State().delta; }
uint64_t Time::FrameCount() { return State().frame; }
uint64_t Time::FixedStepCount() { return State().fixedSteps; }
bool Time::InFixedStep() { return State().inFixedStep; }

namespace {
bool &QuitRequested() {
  static bool requested = false;
  return requested;
}

std::function<bool()> &CloseHandler() {
  static std::function<bool()> handler;
  return handler;
}

// Behaviours run in the order they were added; ones added meanwhile run in the same pass. One
// found to have no step of its own leaves the list.
template <typename F> void ForEachRunnableBehaviour(BehaviourList &list, F &&step, bool (Behaviour::*hasStep)() const) {
  for (size_t i = 0; i < list.Size(); ++i) {
    Behaviour *b = list.At(i);
    if (b == nullptr || b->Object().IsDestroying() || !b->IsActiveAndEnabled()) {
      continue;
    }
    step(*b);
    // A step that destroyed its own behaviour has emptied the slot already.
    if (list.At(i) == b && !(b->*hasStep)()) {
      list.RemoveAt(i);
    }
  }
  list.Compact();
}

// In the order the behaviours were added, as a walk over all of them would start them; ones
// added meanwhile start in the same pass.
void StartPending() {
  auto &state = State();
  if (state.wakeupsSeen == state.wakeups) {
    return;
  }
  // Wake-ups during the pass make the next one look again.
  state.wakeupsSeen = state.wakeups;
  auto &unstarted = state.unstarted;
  for (size_t i = 0; i < unstarted.Size(); ++i) {
    Behaviour *b = unstarted.At(i);
    if (b == nullptr || b->Object().IsDestroying() || !b->IsActiveAndEnabled()) {
      continue;
    }
    unstarted.RemoveAt(i);
    Engine::MarkStarted(*b);
    b->Start();
  }
  unstarted.Compact();
}

void FixedStep() {
  StartPending();
  auto &state = State();
  ++state.fixedSteps;
  state.inFixedStep = true;
  ForEachRunnableBehaviour(state.fixedUpdating, [](Behaviour &b) { b.FixedUpdate(); }, &Behaviour::HasFixedUpdate);
  state.inFixedStep = false;
  State().bodies.ForEach([](KinematicBody &body) {
    if (body.pending) {
      SceneObject &o = body.Object();
      const Vec3 p = o.Position();
      o.SetPosition({body.pending->x, body.pending->y, p.z});
      body.pending.reset();
    }
  });
}

void AdvanceAnimators(const float seconds) {
  State().animators.ForEach([seconds](Animator &animator) {
    if (animator.Object().ActiveInHierarchy()) {
      animator.Advance(seconds);
    }
  });
}

void CompactRegistries() {
  auto &state = State();
  state.animators.Compact();
  state.bodies.Compact();
  state.soundChannels.Compact();
  state.cameras.Compact();
}

void FlushDestroyed() {
  auto &state = State();
  for (auto it = state.delayedDestroy.begin(); it != state.delayedDestroy.end();) {
    if (it->due <= state.now) {
      Scene::Destroy(Scene::Resolve(it->id));
      it = state.delayedDestroy.erase(it);
    } else {
      ++it;
    }
  }
  // OnDestroy handlers may ask for more removals; they happen in the same frame.
  while (!state.pendingDestroy.empty()) {
    const auto ids = std::exchange(state.pendingDestroy, {});
    for (const ObjectId id : ids) {
      if (auto *o = Scene::Resolve(id)) {
        DestroyNow(*o);
      }
    }
  }
    CompactRegistries();
}

void SwitchScreen() {
  auto &state = State();
  if (state.pendingScreen.empty()) {
    return;
  }
  const std::string name = std::exchange(state.pendingScreen, {});
  for (auto *root : Scene::Roots()) {
    if (!root->KeptAcrossScreens()) {
      DestroyNow(*root);
    }
  }
    CompactRegistries();
  state.currentScreen = name;
  const auto it = state.screens.find(name);
  if (it != state.screens.end()) {
    it->second();
  }
}
} // namespace

void Engine::MarkStarted(Behaviour &behaviour) { behaviour.started = true; }

void Engine::Step(const float deltaSeconds) {
  auto &state = State();
  state.delta = deltaSeconds;
  state.now += deltaSeconds;
  ++state.frame;

  DeliverTouches();

  state.fixedAccumulator += deltaSeconds;
  // A small tolerance keeps float frame lengths from dropping a step that is due.
  while (state.fixedAccumulator >= Time::FixedDeltaTime - 1e-6) {
    state.fixedAccumulator -= Time::FixedDeltaTime;
    FixedStep();
  }

  StartPending();
  ForEachRunnableBehaviour(state.updating, [](Behaviour &b) { b.Update(); }, &Behaviour::HasUpdate);
  ResumeDueRoutines();
  AdvanceAnimators(deltaSeconds);

  FlushDestroyed();
  SwitchScreen();
  SweepRoutines();
}

void Engine::Run(Backend &backend) {
  State().lastClock = backend.Clock();
  while (!backend.ShouldClose() && !QuitRequested()) {
    RunOnce(backend);
  }
}

void Engine::RunOnce(Backend &backend) {
  backend.PollInput();
  const double now = backend.Clock();
  // A long stall (a debugger, a suspended window, a hidden tab) must not replay a burst of
  // fixed steps.
  const float delta = static_cast<float>(std::clamp(now - State().lastClock, 0.0, 0.1));
  State().lastClock = now;
  Step(delta);
  backend.Present();
}

void Engine::RequestQuit() { QuitRequested() = true; }

void Engine::SetCloseHandler(std::function<bool()> handler) { CloseHandler() = std::move(handler); }

bool Engine::KeepOpenOnClose() { return CloseHandler() && CloseHandler()(); }

void Engine::Reset() {
  QuitRequested() = false;
  CloseHandler() = nullptr;
  auto &state = State();
  for (auto *root : Scene::Roots()) {
    DestroyNow(*root);
  }
  state.routines.clear();
  state.unstarted.Clear();
  state.updating.Clear();
  state.fixedUpdating.Clear();
  CompactRegistries();
  state.pendingDestroy.clear();
  state.delayedDestroy.clear();
  state.now = 0.0;
  state.delta = 0.0f;
  state.frame = 0;
  state.fixedAccumulator = 0.0;
  state.fixedSteps = 0;
  state.wakeupsSeen = 0;
  state.inFixedStep = false;
  state.lastClock = 0.0;
  state.screens.clear();
  state.currentScreen.clear();
  state.pendingScreen.clear();
  state.input = InputState{};
  state.press = PressTracking{};
  state.uiScale = 1.0f;
  Preferences::Reload();
}

void Screens::Register(const std::string &name, Builder builder) { State().screens[name] = std::move(builder); }
void Screens::Load(const std::string &name) { State().pendingScreen = name; }
const std::string &Screens::Current() { return State().currentScreen; }
bool Screens::IsRegistered(const std::string &name) { return State().screens.count(name) != 0; }

} // namespace sf
