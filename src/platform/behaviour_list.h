#pragma once
// Internal to the seam: an ordered list of behaviours in which a removal empties the slot at once
// (so a walk by index can go on) and Compact closes the gaps later. Each behaviour knows its
// slot in each list, so removing one costs nothing however long the list is. A behaviour may fall
// asleep in its slot: walks pass over it by a flag, without reaching the behaviour itself.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/component.h"

namespace sf {

class BehaviourList {
public:
  // The behaviours not started yet, and those that may have an Update or a FixedUpdate.
  static BehaviourList Unstarted() { return BehaviourList(&Behaviour::unstartedSlot); }
  static BehaviourList Updating() { return BehaviourList(&Behaviour::updateSlot); }
  static BehaviourList FixedUpdating() { return BehaviourList(&Behaviour::fixedUpdateSlot); }

  void Add(Behaviour &behaviour) {
    behaviour.*slot = items.size();
    items.push_back(&behaviour);
    asleep.push_back(0);
  }
  void Remove(Behaviour &behaviour) {
    size_t &at = behaviour.*slot;
    if (at < items.size() && items[at] == &behaviour) {
      items[at] = nullptr;
      asleep[at] = 0;
      holes = true;
    }
    at = Component::NoSlot;
  }
  // Empties a slot during a walk, keeping the behaviour itself.
  void RemoveAt(const size_t index) {
    if (Behaviour *behaviour = items[index]) {
      behaviour->*slot = Component::NoSlot;
      items[index] = nullptr;
      asleep[index] = 0;
      holes = true;
    }
  }
  void Sleep(const size_t index) { asleep[index] = 1; }
  void Wake(const Behaviour &behaviour) {
    const size_t at = behaviour.*slot;
    if (at < items.size() && items[at] == &behaviour) {
      asleep[at] = 0;
    }
  }
  bool Asleep(const size_t index) const { return asleep[index] != 0; }
  size_t Size() const { return items.size(); }
  Behaviour *At(const size_t index) const { return items[index]; }
  void Compact() {
    if (!holes) {
      return;
    }
    size_t kept = 0;
    for (size_t i = 0; i < items.size(); ++i) {
      if (Behaviour *behaviour = items[i]) {
        behaviour->*slot = kept;
        asleep[kept] = asleep[i];
        items[kept++] = behaviour;
      }
    }
    items.resize(kept);
    asleep.resize(kept);
    holes = false;
  }
  void Clear() {
    for (Behaviour *behaviour : items) {
      if (behaviour != nullptr) {
        behaviour->*slot = Component::NoSlot;
      }
    }
    items.clear();
    asleep.clear();
    holes = false;
  }

private:
  explicit BehaviourList(size_t Behaviour::*slot) : slot(slot) {}

  size_t Behaviour::*slot;
  std::vector<Behaviour *> items;
  std::vector<uint8_t> asleep;
  bool holes = false;
};

} // namespace sf
