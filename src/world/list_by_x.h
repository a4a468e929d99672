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
#include "world/sorted_by_x.h"

template <typename T> class ListByX {
public:
  // The positions of the list's objects; they must follow their own objects' positions.
  using PositionOf = sf::Vec2 (*)(const T &);
  explicit ListByX(const PositionOf positionOf) : positionOf(positionOf) {}

  // The list indices of the objects whose x lies within reach of the point's, in list order.
  const std::vector<size_t> &Near(const sf::ComponentList<T> &list, const sf::SceneObject &container,
                                  const sf::Vec2 point, const float reach) {
    Refresh(list, container);
    found.clear();
    indices.ForEach(point.x, reach, [this](const size_t index) { found.push_back(index); });
    std::sort(found.begin(), found.end());
    return found;
  }

private:
  void Refresh(const sf::ComponentList<T> &list, const sf::SceneObject &container) {
    const sf::Vec3 origin = container.Position();
    const sf::Vec3 scale = container.WorldScale();
    const float rotation = container.Rotation();
    if (built && list.SameAs(builtList) && container.ChildMoves() == builtMoves && origin == builtOrigin &&
        scale == builtScale && rotation == builtRotation) {
      return;
    }
    indices.Clear();
    indices.Reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      indices.Add(positionOf(*list[i]).x, i);
    }
    indices.Sort();
    built = true;
    builtList = list;
    builtMoves = container.ChildMoves();
    builtOrigin = origin;
    builtScale = scale;
    builtRotation = rotation;
  }

  PositionOf positionOf;
  SortedByX<size_t> indices;
  std::vector<size_t> found;
  bool built = false;
  sf::ComponentList<T> builtList;
  uint64_t builtMoves = 0;
  sf::Vec3 builtOrigin;
  sf::Vec3 builtScale;
  float builtRotation = 0.0f;
};
