#pragma once
// The children of a container of fixed map objects (belts, black holes) sorted along x, for the
// tests each arrival makes against all of them. Made again only when the children change, one is
// moved, or the container itself is; a search hands back the children of the strip around a
// point in child order, so a walk over them answers as a walk over all children would.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/scene_object.h"
#include "platform/vec.h"
#include "world/sorted_by_x.h"

class ChildrenByX {
public:
  // The children whose x lies within reach of x, in child order.
  const std::vector<const sf::SceneObject *> &Near(const sf::SceneObject &container, const float x, const float reach) {
    Refresh(container);
    found.clear();
    indices.ForEach(x, reach, [this](const size_t index) { foundIndices.push_back(index); });
    std::sort(foundIndices.begin(), foundIndices.end());
    for (const size_t index : foundIndices) {
      found.push_back(container.Child(index));
    }
    foundIndices.clear();
    return found;
  }

  // The children that may lie within reach of the segment from a to b, in child order.
  const std::vector<const sf::SceneObject *> &NearSegment(const sf::SceneObject &container, const sf::Vec2 a,
                                                          const sf::Vec2 b, const float reach) {
    return Near(container, (a.x + b.x) * 0.5f, (std::max(a.x, b.x) - std::min(a.x, b.x)) * 0.5f + reach);
  }

private:
  void Refresh(const sf::SceneObject &container) {
    const sf::Vec3 origin = container.Position();
    const sf::Vec3 scale = container.WorldScale();
    const float rotation = container.Rotation();
    if (built == &container && container.ChildrenVersion() == builtVersion && container.ChildMoves() == builtMoves &&
        origin == builtOrigin && scale == builtScale && rotation == builtRotation) {
      return;
    }
    indices.Clear();
    indices.Reserve(container.ChildCount());
    for (size_t i = 0; i < container.ChildCount(); ++i) {
      indices.Add(container.Child(i)->Position().x, i);
    }
    indices.Sort();
    built = &container;
    builtVersion = container.ChildrenVersion();
    builtMoves = container.ChildMoves();
    builtOrigin = origin;
    builtScale = scale;
    builtRotation = rotation;
  }

  SortedByX<size_t> indices;
  std::vector<size_t> foundIndices;
  std::vector<const sf::SceneObject *> found;
  const sf::SceneObject *built = nullptr;
  uint64_t builtVersion = 0;
  uint64_t builtMoves = 0;
  sf::Vec3 builtOrigin;
  sf::Vec3 builtScale;
  float builtRotation = 0.0f;
};
