#pragma once
// Internal to the seam: visiting the behaviours of one object safely while they may add more.
#include "platform/component.h"
#include "platform/scene_object.h"

namespace sf {

template <typename F> void ForEachBehaviour(const SceneObject &object, F &&visit) {
  const auto &components = object.Components();
  for (size_t i = 0; i < components.size(); ++i) {
    if (auto *b = dynamic_cast<Behaviour *>(components[i].get())) {
      visit(*b);
    }
  }
}

} // namespace sf
