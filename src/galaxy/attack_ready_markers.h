#pragma once
// The attack-ready marker (the child of the given name) of each object of a kept list, looked
// for again only for an object whose children changed since: the markers are refreshed at every
// explosion's end.
#include <cstdint>
#include <vector>

#include "platform/child_components.h"
#include "platform/scene_object.h"

template <typename T> class AttackReadyMarkers {
public:
  sf::SceneObject *Of(const sf::ComponentList<T> &list, const size_t index, const char *markerName) {
    if (!list.SameAs(builtList)) {
      builtList = list;
      found.assign(list.size(), {});
    }
    Found &entry = found[index];
    const sf::SceneObject &object = list[index]->Object();
    if (!entry.known || entry.childrenVersion != object.ChildrenVersion()) {
      entry = {object.Find(markerName), object.ChildrenVersion(), true};
    }
    return entry.marker;
  }

private:
  struct Found {
    sf::SceneObject *marker = nullptr;
    uint64_t childrenVersion = 0;
    bool known = false;
  };
  sf::ComponentList<T> builtList;
  std::vector<Found> found;
};
