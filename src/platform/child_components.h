#pragma once
// The components of one kind on a container's children, in child order, leaving out children on
// their way out. The list is made again only after the container's children change, so asking
// for it in a loop costs nothing; a list handed out stays whole while its holder loops over it,
// even when the children change meanwhile.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/scene_object.h"

namespace sf {

template <typename T> class ComponentList {
public:
  using Items = std::vector<T *>;
  using value_type = T *;
  using const_iterator = typename Items::const_iterator;

  ComponentList() : items(std::make_shared<const Items>()) {}
  explicit ComponentList(std::shared_ptr<const Items> items) : items(std::move(items)) {}

  const_iterator begin() const { return items->begin(); }
  const_iterator end() const { return items->end(); }
  size_t size() const { return items->size(); }
  bool empty() const { return items->empty(); }
  T *operator[](const size_t index) const { return (*items)[index]; }
  T *front() const { return items->front(); }
  T *back() const { return items->back(); }
  operator Items() const { return *items; }
  friend bool operator==(const ComponentList &list, const Items &other) { return *list.items == other; }
  // True when both were handed out from the same making of the list.
  bool SameAs(const ComponentList &other) const { return items == other.items; }

private:
  std::shared_ptr<const Items> items;
};

template <typename T> class ChildComponents {
public:
  // Children on their way out stay in the list when asked for.
  explicit ChildComponents(const bool keepDestroying = false) : keepDestroying(keepDestroying) {}

  ComponentList<T> Of(const SceneObject *container) const {
    if (container == nullptr) {
      return {};
    }
    if (container != cachedContainer || container->ChildrenVersion() != cachedVersion || !cached) {
      auto items = std::make_shared<typename ComponentList<T>::Items>();
      items->reserve(container->ChildCount());
      for (size_t i = 0; i < container->ChildCount(); ++i) {
        const SceneObject *child = container->Child(i);
        if (T *component = child->IsDestroying() && !keepDestroying ? nullptr : child->template Get<T>()) {
          items->push_back(component);
        }
      }
      cached = std::move(items);
      cachedContainer = container;
      cachedVersion = container->ChildrenVersion();
    }
    return ComponentList<T>(cached);
  }

private:
  bool keepDestroying;
  mutable std::shared_ptr<const typename ComponentList<T>::Items> cached;
  mutable const SceneObject *cachedContainer = nullptr;
  mutable uint64_t cachedVersion = 0;
};

} // namespace sf
