#pragma once
// Timed routines: coroutines owned by a scene object that wait with `co_await Wait(seconds)`.
// A routine may `co_await` another routine, which then runs to its end first. A routine ends
// when its owner is destroyed; loops that span a wait must re-check what they hold.
#include <utility>

#include "platform/coroutine.h"
#include "platform/scene_object.h"

namespace sf {

// Resumes a suspended routine from inside another one's suspension. Kept out of line: inlined,
// the optimiser would turn it into a tail call, which WebAssembly in many phone browsers lacks.
void ResumeRoutine(coro::coroutine_handle<> handle);

class Routine {
public:
  struct promise_type {
    coro::coroutine_handle<> continuation;
    // True while the awaiting routine is still inside its co_await: reaching the end then needs
    // no resume, the awaiting one simply goes on.
    bool starting = false;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    // The awaiting routine is resumed by a plain call, not by symmetric transfer, which needs
    // tail calls too.
    struct FinalAwaiter {
      bool await_ready() const noexcept { return false; }
      void await_suspend(coro::coroutine_handle<promise_type> h) noexcept {
        const promise_type &promise = h.promise();
        if (coro::coroutine_handle<> next = promise.continuation; next && !promise.starting) {
          // The awaiting routine may destroy this one's frame: nothing of it is touched after.
          ResumeRoutine(next);
        }
      }
      void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine &&other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine &operator=(Routine &&other) noexcept;
  Routine(const Routine &) = delete;
  Routine &operator=(const Routine &) = delete;
  ~Routine();

  // Awaiting a routine runs it to its end before the awaiting one goes on.
  bool await_ready() const noexcept { return !handle || handle.done(); }
  bool await_suspend(coro::coroutine_handle<> awaiting) noexcept {
    promise_type &promise = handle.promise();
    promise.continuation = awaiting;
    promise.starting = true;
    ResumeRoutine(handle);
    promise.starting = false;
    return !handle.done();
  }
  void await_resume() const noexcept {}

  Handle Release() { return std::exchange(handle, {}); }

private:
  explicit Routine(Handle h) : handle(h) {}
  Handle handle;
};

// Suspends the running routine for the given seconds of game time; zero waits for the next frame.
struct Wait {
  explicit Wait(float seconds_) : seconds(seconds_) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
  float seconds;
};

class Routines {
public:
  // Runs the routine until its first wait at once; it then resumes when due.
  static void Start(SceneObject &owner, Routine routine);
  static void StopAll(const SceneObject &owner);
  static size_t RunningCount(const SceneObject &owner);
};

} // namespace sf
