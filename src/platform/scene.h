#pragma once
// The live scene: root objects, lookup by absolute path, destruction and objects kept across
// screen changes.
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene_object.h"

namespace sf {

class Scene {
public:
  static SceneObject &CreateRoot(std::string name);
  // "/Canvas/TopBar/Turn": the first root with that name, then child names; nullptr if absent.
  static SceneObject *Find(std::string_view absolutePath);
  static std::vector<SceneObject *> Roots();

  // Removal takes effect at the end of the frame (or of the frame in which the delay has passed).
  static void Destroy(SceneObject *object, float delaySeconds = 0.0f);
  // Removal at once, for code that must not see the object again in this frame.
  static void DestroyImmediate(SceneObject *object);
  // Keeps a root object (and so everything under it) when another screen loads.
  static void KeepAcrossScreens(SceneObject &object);

  static SceneObject *Resolve(ObjectId id);
};

} // namespace sf
