/*
 * Keeps named animation sets in one program-wide table and runs state machines over them. An
 * animator stores only the names of its set and state and looks them up again when needed, so a
 * set registered anew under the same name takes effect at once. Triggers, bools and elapsed time
 * all move it through Enter, which restarts the state's clock and raises onStateEnter.
 */
#include "platform/animation.h"

#include <algorithm>
#include <cmath>

namespace sf {

namespace {
std::map<std::string, AnimationSet> &Registry() {
  static std::map<std::string, AnimationSet> sets;
  return sets;
}
} // namespace

const AnimationState *AnimationSet::FindState(const std::string &stateName) const {
  const auto it = std::find_if(states.begin(), states.end(), [&](const auto &s) { return s.name == stateName; });
  return it != states.end() ? &*it : nullptr;
}

void AnimationSet::Register(AnimationSet set) {
  const std::string key = set.name;
  Registry()[key] = std::move(set);
}

const AnimationSet *AnimationSet::Find(const std::string &setName) {
  const auto it = Registry().find(setName);
  return it != Registry().end() ? &it->second : nullptr;
}

void Animator::SetAnimationSet(const std::string &name) {
  setName = name;
  const AnimationSet *set = AnimationSet::Find(name);
  if (set != nullptr && !set->states.empty()) {
    Enter(set->states.front().name);
  } else {
    // An unknown or empty set leaves the animator without a state and raises no event. The bools
    // keep their values when sets are exchanged.
    state.clear();
    stateTime = 0.0f;
  }
}

void Animator::Enter(const std::string &stateName) {
  const AnimationSet *set = AnimationSet::Find(setName);
  const AnimationState *target = set != nullptr ? set->FindState(stateName) : nullptr;
  if (target == nullptr) {
    return;
  }
  state = stateName;
  stateTime = 0.0f;
  // The new state and clock are in place before the handlers run, so a handler that reads the
  // animator sees the state just entered.
  onStateEnter.Raise(state, target->length);
}

void Animator::SetTrigger(const std::string &trigger) {
  const AnimationSet *set = AnimationSet::Find(setName);
  if (set == nullptr) {
    return;
  }
  // The first match in list order wins. A trigger that matches nothing is dropped, not kept for a
  // later state.
  for (const auto &t : set->transitions) {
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

// Runs only from SetBool, so a state entered by trigger or by elapsed time doesn't check the bools
// again until one is set.
void Animator::TakeBoolTransitions() {
  const AnimationSet *set = AnimationSet::Find(setName);
  if (set == nullptr) {
    return;
  }
  for (const auto &t : set->transitions) {
    if (!t.boolName.empty() && GetBool(t.boolName) == t.boolValue && (t.from.empty() || t.from == state) &&
        t.to != state) {
      // Transitions into the current state were passed over, so setting the same value repeatedly
      // doesn't restart the animation.
      Enter(t.to);
      return;
    }
  }
}

std::string Animator::CurrentFrame() const {
  const AnimationSet *set = AnimationSet::Find(setName);
  const AnimationState *current = set != nullptr ? set->FindState(state) : nullptr;
  if (current == nullptr || current->frames.empty()) {
    return {};
  }
  const size_t count = current->frames.size();
  const float t = current->length > 0.0f ? stateTime / current->length : 0.0f;
  // A looping state keeps only the fraction: 2.5 seconds into a 1 second state gives 0.5, which
  // picks index 2 of 4 frames. A non-looping one stops just short of 1 and holds its last frame.
  const float phase = current->loop ? t - std::floor(t) : std::min(t, 0.9999f);
  return current->frames[std::min(count - 1, static_cast<size_t>(phase * static_cast<float>(count)))];
}

void Animator::Advance(const float seconds) {
  const AnimationSet *set = AnimationSet::Find(setName);
  const AnimationState *current = set != nullptr ? set->FindState(state) : nullptr;
  if (current == nullptr) {
    return;
  }
  stateTime += seconds;
  // Enter sets the clock to 0, so time beyond the length isn't carried into the next state.
  if (!current->loop && !current->next.empty() && stateTime >= current->length) {
    Enter(current->next);
  }
}

} // namespace sf
