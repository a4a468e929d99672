#pragma once
// Internal to the seam: an ordered list of behaviours in which a removal empties the slot at once
// (so a walk by index can go on) and Compact closes the gaps later. Each behaviour knows its
// slot in each list, so removing one costs nothing however long the list is.
#include <cstddef>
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
  }
  void Remove(Behaviour &behaviour) {
    size_t &at = behaviour.*slot;
    if (at < items.size() && items[at] == &behaviour) {
      items[at] = nullptr;
      holes = true;
    }
    at = Component::NoSlot;
  }
  // Empties a slot during a walk, keeping the behaviour itself.
  void RemoveAt(const size_t index) {
    if (Behaviour *behaviour = items[index]) {
      behaviour->*slot = Component::NoSlot;
      items[index] = nullptr;
      holes = true;
    }
  }
  size_t Size() const { return items.size(); }
  Behaviour *At(const size_t index) const { return items[index]; }
  void Compact() {
    if (!holes) {
      return;
    }
    size_t kept = 0;
    for (Behaviour *behaviour : items) {
      if (behaviour != nullptr) {
        behaviour->*slot = kept;
        items[kept++] = behaviour;
      }
    }
    items.resize(kept);
    holes = false;
  }
  void Clear() {
    for (Behaviour *behaviour : items) {
      if (behaviour != nullptr) {
        behaviour->*slot = Component::NoSlot;
      }
    }
    items.clear();
    holes = false;
  }

private:
  explicit BehaviourList(size_t Behaviour::*slot) : slot(slot) {}

  size_t Behaviour::*slot;
  std::vector<Behaviour *> items;
  bool holes = false;
};

} // namespace sf
