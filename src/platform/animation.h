#pragma once
// Sprite animations: named states with lengths, triggers and a bool parameter that move between
// them, and state-entry handlers that receive the state's length.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"

namespace sf {

struct AnimationState {
  std::string name;
  float length = 0.0f;
  bool loop = false;
  // Entered when a non-looping state has played its length; empty means stay.
  std::string next;
  // Pictures shown one after another over the length.
  std::vector<std::string> frames;
};

struct AnimationTransition {
  std::string from; // empty: from any state
  std::string trigger;
  std::string boolName; // set instead of trigger: taken while the bool has boolValue
  bool boolValue = true;
  std::string to;
};

struct AnimationSet {
  std::string name;
  std::vector<AnimationState> states; // the first is the entry state
  std::vector<AnimationTransition> transitions;

  const AnimationState *FindState(const std::string &stateName) const;

  static void Register(AnimationSet set);
  static const AnimationSet *Find(const std::string &setName);
  // Changes with every Register, so a looked-up state can be kept until then.
  static uint64_t Generation();
};

struct Animator : Component {
  Animator();
  ~Animator() override;
  // Exchanges the animation set and enters its first state.
  void SetAnimationSet(const std::string &setName);
  const std::string &AnimationSetName() const { return setName; }
  void SetTrigger(const std::string &trigger);
  void SetBool(const std::string &boolName, bool value);
  bool GetBool(const std::string &boolName) const;
  const std::string &State() const { return state; }
  float StateTime() const {
    CatchUpRest();
    return stateTime;
  }
  // The picture of the current frame, empty when the state has none.
  std::string CurrentFrame() const;
  // Advances the current state; the main loop calls it every frame.
  void Advance(float seconds);
  // True when advancing it only runs the clock of its state: the state loops or never ends.
  bool Rests() const;
  // Counts every state entered (or set cleared) by any animator, so a caller can tell whether
  // one was.
  static uint64_t StatesEntered();
  // Frames played without advancing the animators one by one: every animator not kept apart
  // with KeepOutOfRest runs its state's clock on by this time when next looked at.
  static void PassRestTime(float seconds);
  void KeepOutOfRest() const { restMark = restClock; }

  // (state name, state length)
  Event<const std::string &, float> onStateEnter;

private:
  void Enter(const std::string &stateName);
  // The current state's definition, looked up once per state and set registration.
  const AnimationState *CurrentState() const;
  void TakeBoolTransitions();

  std::string setName;
  std::string state;
  // Adds the rest time passed since it was last looked at.
  void CatchUpRest() const;
  mutable float stateTime = 0.0f;
  static double restClock;
  mutable double restMark = restClock;
  std::map<std::string, bool> bools;
  mutable const AnimationState *cachedState = nullptr;
  mutable uint64_t currentGeneration = 0;
};

} // namespace sf
