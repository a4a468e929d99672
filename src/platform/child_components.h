#pragma once
// The components of one kind on a container's children, in child order, leaving out children on
// their way out. The list is made again only after the container's children change, so asking
// for it in a loop costs nothing; a list handed out stays whole while its holder loops over it,
// even when the children change meanwhile. Several holders of lists of one kind over the same
// container share the making: the last list made is taken by the others as it is.
#include <array>
#include <cstddef>
#include <cstdint>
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
    if (!Fits(cached, container)) {
      Made &last = LastMade(keepDestroying);
      if (!Fits(last, container)) {
        auto items = std::make_shared<typename ComponentList<T>::Items>();
        items->reserve(container->ChildCount());
        for (size_t i = 0; i < container->ChildCount(); ++i) {
          const SceneObject *child = container->Child(i);
          if (T *component = child->IsDestroying() && !keepDestroying ? nullptr : child->template Get<T>()) {
            items->push_back(component);
          }
        }
        last = {std::move(items), container, container->ChildrenVersion()};
      }
      cached = last;
    }
    return ComponentList<T>(cached.items);
  }

private:
  // A container's children version is never the same for two states of its children.
  struct Made {
    std::shared_ptr<const typename ComponentList<T>::Items> items;
    const SceneObject *container = nullptr;
    uint64_t version = 0;
  };
  // Whether the list made holds the container's children as they are now.
  static bool Fits(const Made &made, const SceneObject *container) {
    return made.items && made.container == container && made.version == container->ChildrenVersion();
  }
  static Made &LastMade(const bool keepDestroying) {
    static std::array<Made, 2> made;
    return made[keepDestroying ? 1 : 0];
  }

  bool keepDestroying;
  mutable Made cached;
};

} // namespace sf
