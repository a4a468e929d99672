/*
 * Creates, finds and destroys objects through the shared engine state, which owns the roots and
 * maps ids to live objects. Destroy only marks and queues an id, or notes it with a due time,
 * while DestroyNow takes a whole subtree apart in fixed steps: mark, OnDestroy, cancel routines,
 * free. Ids are stored instead of pointers because an object may be gone by the time its turn
 * comes.
 */
#include "platform/scene.h"

#include <algorithm>

#include "platform/behaviour_walk.h"
#include "platform/engine_state.h"

namespace sf {

SceneObject &Scene::CreateRoot(std::string name) {
  auto object = std::make_unique<SceneObject>(std::move(name));
  SceneObject &ref = *object;
  State().roots.push_back(std::move(object));
  return ref;
}

SceneObject *Scene::Find(const std::string_view absolutePath) {
  std::string_view rest = absolutePath;
  while (!rest.empty() && rest.front() == '/') {
    rest.remove_prefix(1);
  }
  const size_t slash = rest.find('/');
  const std::string_view rootName = rest.substr(0, slash);
  // For "/Canvas/TopBar/Turn" the root name is "Canvas" and the rest "TopBar/Turn". Without a
  // further slash the rest is empty, and the root itself is found.
  const std::string_view below = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
  for (const auto &root : State().roots) {
    if (root->Name() == rootName) {
      return root->Find(below);
    }
  }
  return nullptr;
}

std::vector<SceneObject *> Scene::Roots() {
  std::vector<SceneObject *> list;
  for (const auto &r : State().roots) {
    list.push_back(r.get());
  }
  return list;
}

void Scene::Destroy(SceneObject *object, const float delaySeconds) {
  if (object == nullptr) {
    return;
  }
  auto &state = State();
  if (delaySeconds > 0.0f) {
    state.delayedDestroy.push_back({object->Id(), state.now + delaySeconds});
    return;
  }
  // The flag keeps an object from being queued twice when it is destroyed again in the same frame.
  if (!object->destroying) {
    object->MarkDestroying();
    state.pendingDestroy.push_back(object->Id());
  }
}

void Scene::DestroyImmediate(SceneObject *object) {
  if (object != nullptr) {
    DestroyNow(*object);
  }
}

void Scene::KeepAcrossScreens(SceneObject &object) { object.Root().kept = true; }

SceneObject *Scene::Resolve(const ObjectId id) {
  const auto &objects = State().objects;
  const auto it = objects.find(id);
  return it != objects.end() ? it->second : nullptr;
}

namespace {
void MarkDestroying(SceneObject &object, std::vector<ObjectId> &ids) {
  // Parents come before their children, so the first id is the object being destroyed.
  ids.push_back(object.Id());
  for (auto *child : object.Children()) {
    MarkDestroying(*child, ids);
  }
}
} // namespace

void DestroyNow(SceneObject &object) {
  std::vector<ObjectId> ids;
  MarkDestroying(object, ids);
  for (const ObjectId id : ids) {
    if (auto *o = Scene::Resolve(id)) {
      o->MarkDestroying();
    }
  }
  // OnDestroy may look at parents and siblings, so it runs while the subtree is still whole.
  for (const ObjectId id : ids) {
    // Looked up afresh each time, since an earlier OnDestroy may already have destroyed this
    // object.
    if (auto *o = Scene::Resolve(id)) {
      ForEachBehaviour(*o, [](Behaviour &b) { b.OnDestroy(); });
    }
  }
  // Comes after the OnDestroy calls, so routines started in them for these objects are cancelled
  // too.
  for (const ObjectId id : ids) {
    CancelRoutinesOf(id);
  }
  SceneObject *live = Scene::Resolve(ids.front());
  if (live == nullptr) {
    return;
  }
  auto &state = State();
  if (SceneObject *parent = live->Parent()) {
    auto owned = parent->TakeChild(*live);
  } else {
    const auto it = std::find_if(state.roots.begin(), state.roots.end(),
                                 [&](const auto &r) { return r.get() == live; });
    if (it != state.roots.end()) {
      // Moved out first, so the list is whole again before the destructors run at the end of this
      // block.
      auto owned = std::move(*it);
      state.roots.erase(it);
    }
  }
}

} // namespace sf
