/*
 * Plays named animation sets: a global registry holds the sets, and each Animator keeps a set
 * name, a state name and the time spent in that state. Triggers, bools and the end of a state all
 * lead to Enter, and CurrentFrame turns the time into a frame name. A generation count tells
 * animators when their cached state pointer is out of date.
 */
#include "platform/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine_state.h"

namespace sf {

namespace {
std::map<std::string, AnimationSet> &Registry() {
  static std::map<std::string, AnimationSet> sets;
  return sets;
}

uint64_t &RegisterCount() {
  // Starts at 1, so that an animator can use 0 to mean that its cached state must be looked up.
  static uint64_t count = 1;
  return count;
}
} // namespace

const AnimationState *AnimationSet::FindState(const std::string &stateName) const {
  const auto it = std::find_if(states.begin(), states.end(), [&](const auto &s) { return s.name == stateName; });
  return it != states.end() ? &*it : nullptr;
}

void AnimationSet::Register(AnimationSet set) {
  // Copied first, because the set is moved from on the next line.
  const std::string key = set.name;
  Registry()[key] = std::move(set);
  // Replacing a set can invalidate pointers into its states; the new count makes each animator
  // look its state up again before using it.
  ++RegisterCount();
}

uint64_t AnimationSet::Generation() { return RegisterCount(); }

const AnimationState *Animator::CurrentState() const {
  if (currentGeneration != AnimationSet::Generation()) {
    const AnimationSet *set = AnimationSet::Find(setName);
    cachedState = set != nullptr ? set->FindState(state) : nullptr;
    currentGeneration = AnimationSet::Generation();
  }
  return cachedState;
}

const AnimationSet *AnimationSet::Find(const std::string &setName) {
  const auto it = Registry().find(setName);
  return it != Registry().end() ? &it->second : nullptr;
}

namespace {
uint64_t statesEntered = 0;
} // namespace

void Animator::SetAnimationSet(const std::string &name) {
  setName = name;
  currentGeneration = 0;
  const AnimationSet *set = AnimationSet::Find(name);
  if (set != nullptr && !set->states.empty()) {
    Enter(set->states.front().name);
  } else {
    ++statesEntered;
    state.clear();
    stateTime = 0.0f;
    restMark = restClock;
    currentGeneration = 0;
  }
}

double Animator::restClock = 0.0;

uint64_t Animator::StatesEntered() { return statesEntered; }

void Animator::PassRestTime(const float seconds) { restClock += seconds; }

// Rest time is added to one shared clock, and each animator collects its share only when its time
// is needed: a mark at 2.0 with the clock at 3.5 adds 1.5 seconds.
void Animator::CatchUpRest() const {
  if (restMark != restClock) {
    stateTime += static_cast<float>(restClock - restMark);
    restMark = restClock;
  }
}

bool Animator::Rests() const {
  const AnimationState *current = CurrentState();
  // A state rests when no passing of time can lead out of it: it loops, or nothing follows it.
  return current == nullptr || current->loop || current->next.empty();
}

void Animator::Enter(const std::string &stateName) {
  const AnimationSet *set = AnimationSet::Find(setName);
  const AnimationState *target = set != nullptr ? set->FindState(stateName) : nullptr;
  // An unknown state leaves the animator as it was.
  if (target == nullptr) {
    return;
  }
  ++statesEntered;
  state = stateName;
  stateTime = 0.0f;
  restMark = restClock;
  // Drops the cached pointer, which still belongs to the previous state.
  currentGeneration = 0;
  onStateEnter.Raise(state, target->length);
}

void Animator::SetTrigger(const std::string &trigger) {
  const AnimationSet *set = AnimationSet::Find(setName);
  if (set == nullptr) {
    return;
  }
  for (const auto &t : set->transitions) {
    // The first match in the set's order wins; an empty from matches any state.
    if (t.trigger == trigger && (t.from.empty() || t.from == state)) {
      Enter(t.to);
      return;
    }
  }
}

void Animator::SetBool(const std::string &boolName, const bool value) {
  bools[boolName] = value;
  TakeBoolTransitions();
}

bool Animator::GetBool(const std::string &boolName) const {
  const auto it = bools.find(boolName);
  return it != bools.end() && it->second;
}

void Animator::TakeBoolTransitions() {
  const AnimationSet *set = AnimationSet::Find(setName);
  if (set == nullptr) {
    return;
  }
  for (const auto &t : set->transitions) {
    if (!t.boolName.empty() && GetBool(t.boolName) == t.boolValue && (t.from.empty() || t.from == state) &&
        t.to != state) {
      Enter(t.to);
      return;
    }
  }
}

std::string Animator::CurrentFrame() const {
  const AnimationState *current = CurrentState();
  if (current == nullptr || current->frames.empty()) {
    return {};
  }
  CatchUpRest();
  const size_t count = current->frames.size();
  const float t = current->length > 0.0f ? stateTime / current->length : 0.0f;
  // With 4 frames over 2 seconds, at 5 seconds a loop is at phase 0.5 and shows frame 2, while a
  // state that does not loop holds the last, frame 3.
  const float phase = current->loop ? t - std::floor(t) : std::min(t, 0.9999f);
  return current->frames[std::min(count - 1, static_cast<size_t>(phase * static_cast<float>(count)))];
}

Animator::Animator() { sf::State().animators.Add(*this); }
Animator::~Animator() { sf::State().animators.Remove(*this); }

void Animator::Advance(const float seconds) {
  const AnimationState *current = CurrentState();
  if (current == nullptr) {
    return;
  }
  CatchUpRest();
  stateTime += seconds;
  if (!current->loop && !current->next.empty() && stateTime >= current->length) {
    // Enter starts the next state at zero, so time beyond the length is not carried over.
    Enter(current->next);
  }
}

} // namespace sf
