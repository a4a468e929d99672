#pragma once
// The live components of one kind in the order they were made, so the main loop and the backends
// reach them without walking the scene. A removed component's slot is emptied at once and closed
// up by Compact, so a walk can go on while components come and go.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/component.h"

namespace sf {

template <typename T> class ComponentRegistry {
public:
  void Add(Component &component) {
    component.registrySlot = items.size();
    items.push_back(&component);
    ++version;
  }
  void Remove(Component &component) {
    if (component.registrySlot < items.size() && items[component.registrySlot] == &component) {
      items[component.registrySlot] = nullptr;
      holes = true;
    }
    component.registrySlot = Component::NoSlot;
    ++version;
  }
  // Visits the components on scene objects when the walk starts; ones removed meanwhile are
  // skipped, ones added meanwhile wait for the next walk.
  template <typename F> void ForEach(F &&visit) const {
    const size_t count = items.size();
    for (size_t i = 0; i < count; ++i) {
      Component *component = items[i];
      if (component != nullptr && component->Attached()) {
        visit(static_cast<T &>(*component));
      }
    }
  }
  // By slot, for a caller that holds slots while Version stays; empty slots give nullptr.
  size_t Size() const { return items.size(); }
  // Changes whenever a component comes, goes or a slot moves.
  uint64_t Version() const { return version; }
  T *At(const size_t slot) const {
    Component *component = items[slot];
    return component != nullptr && component->Attached() ? static_cast<T *>(component) : nullptr;
  }
  void Compact() {
    if (!holes) {
      return;
    }
    size_t kept = 0;
    for (Component *component : items) {
      if (component != nullptr) {
        component->registrySlot = kept;
        items[kept++] = component;
      }
    }
    items.resize(kept);
    holes = false;
    ++version;
  }

private:
  std::vector<Component *> items;
  bool holes = false;
  uint64_t version = 0;
};

} // namespace sf
