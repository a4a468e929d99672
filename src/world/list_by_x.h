#pragma once
// The objects of a kept list sorted along x, for the searches that ask, for one point after
// another, which objects lie within a distance of it. Made again only when the list is remade,
// a child of the list's container is moved, or the container itself is; so the positions it
// holds are always where the objects are, and a search that measures only the objects of the
// strip around the point answers as a walk over all of them.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/child_components.h"
#include "platform/scene_object.h"
#include "platform/vec.h"

template <typename T> class ListByX {
public:
  // The positions of the list's objects; they must follow their own objects' positions.
  using PositionOf = sf::Vec2 (*)(const T &);
  explicit ListByX(const PositionOf positionOf) : positionOf(positionOf) {}

  // The list indices of the objects whose x lies within reach of the point's, in list order.
  // A unit of room on both sides keeps rounding from leaving out an object in reach.
  const std::vector<size_t> &Near(const sf::ComponentList<T> &list, const sf::SceneObject &container,
                                  const sf::Vec2 point, const float reach) {
    Refresh(list, container);
    found.clear();
    const float strip = reach + 1.0f;
    const auto first = std::lower_bound(entries.begin(), entries.end(), point.x - strip,
                                        [](const Entry &entry, const float x) { return entry.x < x; });
    for (auto it = first; it != entries.end() && it->x <= point.x + strip; ++it) {
      found.push_back(it->index);
    }
    std::sort(found.begin(), found.end());
    return found;
  }

private:
  struct Entry {
    float x = 0.0f;
    size_t index = 0;
  };

  void Refresh(const sf::ComponentList<T> &list, const sf::SceneObject &container) {
    const sf::Vec3 origin = container.Position();
    const sf::Vec3 scale = container.WorldScale();
    const float rotation = container.Rotation();
    if (built && list.SameAs(builtList) && container.ChildMoves() == builtMoves && origin == builtOrigin &&
        scale == builtScale && rotation == builtRotation) {
      return;
    }
    entries.clear();
    entries.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      entries.push_back({positionOf(*list[i]).x, i});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.x < b.x; });
    built = true;
    builtList = list;
    builtMoves = container.ChildMoves();
    builtOrigin = origin;
    builtScale = scale;
    builtRotation = rotation;
  }

  PositionOf positionOf;
  std::vector<Entry> entries;
  std::vector<size_t> found;
  bool built = false;
  sf::ComponentList<T> builtList;
  uint64_t builtMoves = 0;
  sf::Vec3 builtOrigin;
  sf::Vec3 builtScale;
  float builtRotation = 0.0f;
};
