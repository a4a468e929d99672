#include "platform/engine.h"

#include <algorithm>
#include <limits>

#include "platform/animation.h"
#include "platform/engine_state.h"
#include "platform/physics.h"
#include "platform/pointer_sequence.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/touch_delivery.h"

namespace sf {

EngineState &State() {
  // Built on the first call, so code that runs during static initialisation can already use it.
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
// found to have no step of its own leaves the list; in the fixed list one that sleeps after its
// step is passed over until it wakes.
template <typename F>
void ForEachRunnableBehaviour(BehaviourList &list, F &&step, bool (Behaviour::*hasStep)() const,
                              const bool mayFallAsleep = false) {
  for (size_t i = 0; i < list.Size(); ++i) {
    if (list.Asleep(i)) {
      continue;
    }
    Behaviour *b = list.At(i);
    if (b == nullptr || b->Object().IsDestroying() || !b->IsActiveAndEnabled()) {
      continue;
    }
    step(*b);
    // A step that destroyed its own behaviour has emptied the slot already.
    if (list.At(i) != b) {
      continue;
    }
    if (!(b->*hasStep)()) {
      list.RemoveAt(i);
    } else if (mayFallAsleep && b->SleepsInFixedStep()) {
      list.Sleep(i);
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
  ForEachRunnableBehaviour(state.fixedUpdating, [](Behaviour &b) { b.FixedUpdate(); }, &Behaviour::HasFixedUpdate,
                           true);
  state.inFixedStep = false;
  if (!state.bodyMovesPending) {
    return;
  }
  state.bodyMovesPending = false;
  state.bodies.ForEach([](KinematicBody &body) {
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

bool SwitchScreen() {
  auto &state = State();
  if (state.pendingScreen.empty()) {
    return false;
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
  return true;
}
} // namespace

void Engine::MarkStarted(Behaviour &behaviour) { behaviour.started = true; }

void Engine::Step(const float deltaSeconds) {
  auto &state = State();
  state.delta = deltaSeconds;
  state.now += deltaSeconds;
  ++state.frame;

  SequencePointer();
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
  if (SwitchScreen()) {
    WithholdTouchUnderWay();
  }
  SweepRoutines();
}

namespace {
bool Runs(const Behaviour &b) { return !b.Object().IsDestroying() && b.IsActiveAndEnabled(); }

// How many coming fixed steps may be left out: nothing waits to start, to be removed or to
// switch, no input is under way, no body has a move pending, and every fixed behaviour rests.
int QuietFixedSteps() {
  const auto &state = State();
  const InputState &in = state.input;
  if (state.wakeupsSeen != state.wakeups || !state.pendingDestroy.empty() || !state.pendingScreen.empty() ||
      PointerEdgesWaiting() || !in.touches.empty() || in.pointerHeld || in.pointerPressed || in.pointerReleased ||
      in.wheel != 0.0f || in.confirmPressed || in.backPressed) {
    return 0;
  }
  int steps = Behaviour::AlwaysAtRest;
  const BehaviourList &fixed = state.fixedUpdating;
  for (size_t i = 0; i < fixed.Size() && steps > 0; ++i) {
    if (fixed.Asleep(i)) {
      continue;
    }
    if (const Behaviour *b = fixed.At(i); b != nullptr && Runs(*b)) {
      steps = std::min(steps, b->RestingFixedSteps());
    }
  }
  if (state.bodyMovesPending) {
    state.bodies.ForEach([&steps](const KinematicBody &body) { steps = body.pending ? 0 : steps; });
  }
  return steps;
}

// The earliest time a routine resumes or an object is removed; infinity when none waits.
double NextDue() {
  const auto &state = State();
  double due = std::numeric_limits<double>::infinity();
  for (const RoutineEntry &entry : state.routines) {
    if (!entry.cancelled) {
      due = std::min(due, entry.resumeAt);
    }
  }
  for (const DelayedDestroy &destroy : state.delayedDestroy) {
    due = std::min(due, destroy.due);
  }
  return due;
}

// The registry slots of the animators heading for the end of their state, shown or not, in
// order. Kept while no state is entered and no animator comes or goes.
const std::vector<size_t> &BusyAnimators() {
  static std::vector<size_t> busy;
  static uint64_t madeAtState = 0;
  static uint64_t madeAtRegistry = 0;
  static uint64_t madeAtGeneration = 0;
  static bool made = false;
  const auto &animators = State().animators;
  if (made && madeAtState == Animator::StatesEntered() && madeAtRegistry == animators.Version() &&
      madeAtGeneration == AnimationSet::Generation()) {
    return busy;
  }
  busy.clear();
  for (size_t slot = 0; slot < animators.Size(); ++slot) {
    const Animator *animator = animators.At(slot);
    if (animator != nullptr && !animator->Rests()) {
      busy.push_back(slot);
    }
  }
  made = true;
  madeAtState = Animator::StatesEntered();
  madeAtRegistry = animators.Version();
  madeAtGeneration = AnimationSet::Generation();
  return busy;
}
} // namespace

int Engine::SkipQuietFrames(const float frameSeconds, const int maxFrames) {
  const int restingSteps = maxFrames > 0 ? QuietFixedSteps() : 0;
  if (restingSteps == 0) {
    return 0;
  }
  auto &state = State();
  const double due = NextDue();
  const uint64_t statesEntered = Animator::StatesEntered();
  const size_t routines = state.routines.size();
  // Held for the whole run: a state entered only marks the kept list stale, and it is made again
  // when next asked for, after the run. Slots hold until the registries are compacted, which
  // waits for the end of the run.
  const std::vector<size_t> &busy = BusyAnimators();
  int frames = 0;
  int passedSteps = 0;
  while (frames < maxFrames && state.now + frameSeconds < due) {
    double accumulator = state.fixedAccumulator + frameSeconds;
    int steps = 0;
    while (accumulator >= Time::FixedDeltaTime - 1e-6) {
      accumulator -= Time::FixedDeltaTime;
      ++steps;
    }
    if (passedSteps + steps > restingSteps) {
      break;
    }
    passedSteps += steps;
    state.fixedSteps += static_cast<uint64_t>(steps);
    state.fixedAccumulator = accumulator;
    state.delta = frameSeconds;
    state.now += frameSeconds;
    ++state.frame;
    DeliverTouches();
    ForEachRunnableBehaviour(state.updating, [](Behaviour &b) { b.Update(); }, &Behaviour::HasUpdate);
    // The animations that only run their clocks are advanced when next looked at; those heading
    // for an end play frame by frame, as always.
    Animator::PassRestTime(frameSeconds);
    for (const size_t slot : busy) {
      if (Animator *animator = state.animators.At(slot)) {
        animator->KeepOutOfRest();
        if (animator->Object().ActiveInHierarchy()) {
          animator->Advance(frameSeconds);
        }
      }
    }
    ++frames;
    // Without input the updates only follow the clock; a frame that started, ended or asked for
    // anything ends the run.
    if (state.wakeupsSeen != state.wakeups || !state.pendingDestroy.empty() || !state.pendingScreen.empty() ||
        state.routines.size() != routines || Animator::StatesEntered() != statesEntered || NextDue() < due) {
      break;
    }
  }
  if (frames == 0) {
    return 0;
  }
  if (passedSteps > 0) {
    const BehaviourList &fixed = state.fixedUpdating;
    for (size_t i = 0; i < fixed.Size(); ++i) {
      if (fixed.Asleep(i)) {
        continue;
      }
      if (Behaviour *b = fixed.At(i); b != nullptr && Runs(*b)) {
        b->PassFixedSteps(passedSteps);
      }
    }
  }
  FlushDestroyed();
  SwitchScreen();
  SweepRoutines();
  return frames;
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
  // A screen asked for between frames (the first one, at start-up) is built before the step, so
  // the frame that first shows it has its behaviours started: the menu filled in, the galaxy loaded.
  SwitchScreen();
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
  state.bodyMovesPending = false;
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
  state.pointer = PointerSequence{};
  state.uiScale = 1.0f;
  Preferences::Reload();
}

void Screens::Register(const std::string &name, Builder builder) { State().screens[name] = std::move(builder); }
// Only records the name. The switch happens at the end of a Step, and the last of several calls
// wins.
void Screens::Load(const std::string &name) { State().pendingScreen = name; }
const std::string &Screens::Current() { return State().currentScreen; }
bool Screens::IsRegistered(const std::string &name) { return State().screens.count(name) != 0; }

} // namespace sf
