/*
 * Runs the routines from a shared list of entries, each holding the root coroutine it owns and the
 * leaf, the innermost coroutine to resume next. Start runs a routine up to its first wait; Wait
 * then records the leaf, the due time and the frame in the entry on top of the running stack.
 * ResumeDueRoutines later resumes what is due, and entries that finished or were cancelled are
 * swept once nothing is running.
 */
#include "platform/routine.h"

#include <algorithm>
#include <cstdlib>

#include "platform/engine_state.h"
#include "platform/log.h"

namespace sf {

void Routine::promise_type::unhandled_exception() {
  Log::Error("a routine threw an exception");
  std::abort();
}

void ResumeRoutine(coro::coroutine_handle<> handle) { handle.resume(); }

Routine &Routine::operator=(Routine &&other) noexcept {
  if (this != &other) {
    if (handle) {
      handle.destroy();
    }
    handle = std::exchange(other.handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle) {
    handle.destroy();
  }
}

void Wait::await_suspend(const coro::coroutine_handle<> h) const {
  auto &state = State();
  if (state.runningRoutines.empty()) {
    Log::Error("a routine waited without being started through Routines::Start");
    std::abort();
  }
  RoutineEntry *entry = state.runningRoutines.back();
  // This may be the frame of a nested routine; resuming it continues the innermost wait, and the
  // routines awaiting it go on as it ends.
  entry->leaf = h;
  entry->resumeAt = state.now + static_cast<double>(seconds);
  entry->suspendedFrame = state.frame;
}

namespace {
bool IsRunning(const RoutineEntry &entry) {
  const auto &running = State().runningRoutines;
  return std::find(running.begin(), running.end(), &entry) != running.end();
}

void Finish(RoutineEntry &entry) {
  if (entry.root) {
    entry.root.destroy();
    entry.root = {};
  }
  // Also set for a routine that ran to its end, because the sweep removes an entry only when it is
  // cancelled and has no root.
  entry.cancelled = true;
}

void ResumeEntry(RoutineEntry &entry) {
  auto &state = State();
  // The stack holds the entry's address while it runs, so entries must not move when a routine
  // starts another one and the list grows.
  state.runningRoutines.push_back(&entry);
  entry.leaf.resume();
  state.runningRoutines.pop_back();
  if (entry.cancelled || entry.root.done()) {
    Finish(entry);
  }
}
} // namespace

void Routines::Start(SceneObject &owner, Routine routine) {
  auto handle = routine.Release();
  if (!handle) {
    return;
  }
  auto &state = State();
  // Root and leaf start out as the same coroutine; they part when a nested routine waits.
  state.routines.push_back({owner.Id(), handle, handle, state.now, state.frame, false});
  ResumeEntry(state.routines.back());
}

void Routines::StopAll(const SceneObject &owner) { CancelRoutinesOf(owner.Id()); }

size_t Routines::RunningCount(const SceneObject &owner) {
  size_t count = 0;
  for (const auto &e : State().routines) {
    count += (e.owner == owner.Id() && !e.cancelled) ? 1 : 0;
  }
  return count;
}

void CancelRoutinesOf(const ObjectId owner) {
  for (auto &entry : State().routines) {
    if (entry.owner != owner || entry.cancelled) {
      continue;
    }
    entry.cancelled = true;
    // One still on the call stack is freed when its resume returns.
    if (!IsRunning(entry)) {
      Finish(entry);
    }
  }
}

// A routine never resumes in the frame in which it suspended; one that becomes due while
// others run is resumed in the same pass.
void ResumeDueRoutines() {
  auto &state = State();
  for (auto &entry : state.routines) {
    if (!entry.cancelled && entry.resumeAt <= state.now && entry.suspendedFrame < state.frame) {
      ResumeEntry(entry);
    }
  }
  SweepRoutines();
}

void SweepRoutines() {
  auto &state = State();
  // An entry further up the call stack is still in use, and a pass over the list may be under way,
  // so removal is left to a later sweep.
  if (!state.runningRoutines.empty()) {
    return;
  }
  state.routines.remove_if([](const RoutineEntry &e) { return e.cancelled && !e.root; });
}

} // namespace sf
