#pragma once
// The class-level Instance: set by the first object of its class that claims it, which then
// survives screen changes; a later copy destroys its own object.
#include "platform/scene.h"

namespace sf {

template <typename T> class InstanceSlot {
public:
  T *Get() const { return instance; }

  // Returns false when another object already holds the slot; this copy's root is then destroyed.
  bool Claim(T &self) {
    if (instance == nullptr) {
      instance = &self;
      Scene::KeepAcrossScreens(self.Object().Root());
      return true;
    }
    if (instance != &self) {
      Scene::Destroy(&self.Object().Root());
      return false;
    }
    return true;
  }

  void Release(const T &self) {
    if (instance == &self) {
      instance = nullptr;
    }
  }

private:
  T *instance = nullptr;
};

} // namespace sf
