#pragma once
// Internal to the seam: the single state behind Scene, Time, Routines, Screens and Input.
#include <deque>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/behaviour_list.h"
#include "platform/coroutine.h"
#include "platform/input.h"
#include "platform/registry.h"
#include "platform/scene_object.h"
#include "platform/screens.h"

namespace sf {

struct Animator;
struct Camera;
struct KinematicBody;
struct SoundChannel;

struct RoutineEntry {
  ObjectId owner = 0;
  coro::coroutine_handle<> root;
  coro::coroutine_handle<> leaf;
  double resumeAt = 0.0;
  uint64_t suspendedFrame = 0;
  bool cancelled = false;
};

struct DelayedDestroy {
  ObjectId id;
  double due;
};

struct PressTracking {
  Vec2 start;
  bool overUI = false;
  bool drag = false;
  bool multiTouch = false;
  bool clearMultiTouch = false;
  ObjectRef button;
  ObjectRef touchArea;
  ObjectRef tapped; // the touch area tapped in this frame
  ObjectRef scrollView; // the list a drag moves
  Vec2 last;            // pointer position of the previous frame
  bool wheelTaken = false; // a list under the pointer scrolled by this frame's wheel
};

// A press (down) or a release of the pointer, where it happened.
struct PointerEdge {
  bool down = false;
  Vec2 at;
};

struct PointerSequence {
  std::deque<PointerEdge> waiting; // edges due to the coming frames, one a frame
  bool withheld = false;           // the touch under way began on the previous screen
};

struct EngineState {
  // Objects go first: their destructors still look at the registries below.
  ~EngineState() { roots.clear(); }

  std::vector<std::unique_ptr<SceneObject>> roots;
  std::unordered_map<ObjectId, SceneObject *> objects;
  ObjectId nextId = 1;
  // Behaviours in the order they were added: those not started yet, and those not known to lack
  // an Update or a FixedUpdate.
  BehaviourList unstarted = BehaviourList::Unstarted();
  BehaviourList updating = BehaviourList::Updating();
  BehaviourList fixedUpdating = BehaviourList::FixedUpdating();
  void AddBehaviour(Behaviour &behaviour) {
    ++wakeups;
    unstarted.Add(behaviour);
    updating.Add(behaviour);
    fixedUpdating.Add(behaviour);
  }
  void RemoveBehaviour(Behaviour &behaviour) {
    unstarted.Remove(behaviour);
    updating.Remove(behaviour);
    fixedUpdating.Remove(behaviour);
  }
  // Components the main loop and the backends reach every frame.
  ComponentRegistry<Animator> animators;
  ComponentRegistry<KinematicBody> bodies;
  ComponentRegistry<SoundChannel> soundChannels;
  ComponentRegistry<Camera> cameras;
  // Set by every body move asked for, cleared by the fixed step that makes them: without one
  // pending, the walks over all bodies are left out.
  bool bodyMovesPending = false;
  std::vector<ObjectId> pendingDestroy;
  std::vector<DelayedDestroy> delayedDestroy;

  std::list<RoutineEntry> routines;
  // Routines on the call stack, innermost last; the last one is the one a Wait belongs to.
  std::vector<RoutineEntry *> runningRoutines;

  double now = 0.0;
  float delta = 0.0f;
  uint64_t frame = 0;
  double fixedAccumulator = 0.0;
  uint64_t fixedSteps = 0;
  // Counts what may let an unstarted behaviour start: a behaviour added or enabled, an object
  // becoming active in the hierarchy. Starting is looked at again only after it changed.
  uint64_t wakeups = 1;
  uint64_t wakeupsSeen = 0;
  bool inFixedStep = false;
  // The backend's clock at the previous main-loop pass.
  double lastClock = 0.0;

  std::map<std::string, Screens::Builder> screens;
  std::string currentScreen;
  std::string pendingScreen;

  InputState input;
  PressTracking press;
  PointerSequence pointer;
  float uiScale = 1.0f;
};

EngineState &State();

// Calls OnDestroy in the subtree, ends its routines and frees it, all at once.
void DestroyNow(SceneObject &object);
void CancelRoutinesOf(ObjectId owner);
void ResumeDueRoutines();
// Frees the entries of routines that ended; called where no loop walks the list.
void SweepRoutines();

} // namespace sf
