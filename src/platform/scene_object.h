#pragma once
// A node of the retained scene model: name, active flag, parent and ordered children, transform,
// drawing layer and components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/vec.h"

namespace sf {

class SceneObject;
void DestroyNow(SceneObject &object);

enum class Layer { Default, Minimap, UI };

using ObjectId = uint64_t;

class SceneObject {
public:
  explicit SceneObject(std::string name);
  SceneObject(const SceneObject &) = delete;
  SceneObject &operator=(const SceneObject &) = delete;
  ~SceneObject();

  ObjectId Id() const { return id; }
  const std::string &Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  // Absolute path such as "/PopupCanvas/PopupWindow".
  std::string Path() const;

  // Hierarchy. Children are owned by their parent and kept in order.
  SceneObject *Parent() const { return parent; }
  SceneObject &Root();
  size_t ChildCount() const { return children.size(); }
  SceneObject *Child(size_t index) const { return index < children.size() ? children[index].get() : nullptr; }
  // A copy of the child list, for loops that may add or remove children.
  std::vector<SceneObject *> Children() const;
  // Finds a descendant by a relative path of child names ("Level/Text"); the first match wins.
  SceneObject *Find(std::string_view relativePath) const;
  SceneObject &CreateChild(std::string childName);
  // The first child of that name, made when there is none.
  SceneObject &ChildOrNew(std::string_view childName);
  // Moves this object under another parent (or to the roots for nullptr), keeping its local
  // transform, or its world position and scale when keepWorld is set.
  void SetParent(SceneObject *newParent, bool keepWorld = false);
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  bool IsChildOf(const SceneObject &ancestor) const;
  // Changes whenever a child is added, removed, moved among its siblings, starts being destroyed
  // or gains or loses a component; never the same for two different states of any object.
  uint64_t ChildrenVersion() const { return childrenVersion; }
  // Changes whenever the position of a child is set, so kept indexes of the children's positions
  // know when to be made again.
  uint64_t ChildMoves() const { return childMoves; }

  // Active flag ("shown"; for map objects also "discovered").
  bool ActiveSelf() const { return active; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);

  // Transform. Rotation is about the view axis in degrees; world values derive through parents.
  Vec3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vec3 value) {
    localPosition = value;
    CountMove();
    ForgetWorld();
  }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalScale(Vec3 value) {
    localScale = value;
    ForgetWorld();
  }
  void SetLocalScale(float uniform) { SetLocalScale({uniform, uniform, uniform}); }
  float LocalRotation() const { return localRotation; }
  void SetLocalRotation(float degrees) {
    localRotation = degrees;
    ForgetWorld();
  }
  Vec3 Position() const { return World().position; }
  void SetPosition(Vec3 world);
  Vec3 WorldScale() const { return World().scale; }
  float Rotation() const { return World().rotation; }
  void SetRotation(float worldDegrees);
  // Converts a point between this object's local space and the world.
  Vec3 LocalToWorld(Vec3 local) const;
  Vec3 WorldToLocal(Vec3 world) const;

  Layer GetLayer() const { return layer; }
  void SetLayer(Layer value) { layer = value; }
  void SetLayerRecursively(Layer value);

  // Components. Add runs a behaviour's Awake (and OnEnable when active) at once.
  template <typename T, typename... Args> T &Add(Args &&...args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T &ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <typename T> T *Get() const {
    for (const auto &c : components) {
      if (auto *typed = dynamic_cast<T *>(c.get())) {
        return typed;
      }
    }
    return nullptr;
  }
  // The component of that type, added when there is none.
  template <typename T> T &GetOrAdd() {
    if (T *existing = Get<T>()) {
      return *existing;
    }
    return Add<T>();
  }
  template <typename T> T *GetInChildren() const {
    if (auto *own = Get<T>()) {
      return own;
    }
    for (const auto &child : children) {
      if (auto *found = child->GetInChildren<T>()) {
        return found;
      }
    }
    return nullptr;
  }
  template <typename T> T *GetInParent() const {
    for (const SceneObject *o = this; o != nullptr; o = o->parent) {
      if (auto *found = o->Get<T>()) {
        return found;
      }
    }
    return nullptr;
  }
  template <typename T> void RemoveComponent() {
    for (auto it = components.begin(); it != components.end(); ++it) {
      if (dynamic_cast<T *>(it->get()) != nullptr) {
        Detach(it);
        return;
      }
    }
  }
  const std::vector<std::unique_ptr<Component>> &Components() const { return components; }

  // Destruction is requested through the scene and takes effect at the end of the frame.
  bool IsDestroying() const { return destroying; }
  bool KeptAcrossScreens() const { return kept; }

private:
  friend class Engine;
  friend class Scene;
  friend void DestroyNow(SceneObject &object);

  void Attach(std::unique_ptr<Component> component);
  void Detach(std::vector<std::unique_ptr<Component>>::iterator it);
  void NotifyActiveChange(bool wasActive);
  void ChildrenChanged();
  void CountMove() {
    if (parent != nullptr) {
      ++parent->childMoves;
    }
  }
  // The world transform, worked out through the parents once until this object or one above it
  // changes its local transform or parent. When an object's is unknown, so is every descendant's.
  struct WorldTransform {
    Vec3 position;
    Vec3 scale;
    float rotation = 0.0f;
  };
  const WorldTransform &World() const;
  void ForgetWorld();
  // Works out activeInHierarchy again for this object and everything below it.
  void RefreshHierarchyActive();
  void MarkDestroying();
  std::unique_ptr<SceneObject> TakeChild(SceneObject &child);

  ObjectId id;
  std::string name;
  bool active = true;
  // Active and every parent active; kept up to date, since the main loop asks it of every
  // behaviour at every step.
  bool activeInHierarchy = true;
  bool destroying = false;
  bool kept = false;
  uint64_t childrenVersion = 0;
  uint64_t childMoves = 0;
  SceneObject *parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::unique_ptr<Component>> components;
  Vec3 localPosition;
  Vec3 localScale{1.0f, 1.0f, 1.0f};
  float localRotation = 0.0f;
  mutable WorldTransform cachedWorld;
  mutable bool worldKnown = false;
  Layer layer = Layer::Default;
};

// A weak handle: resolves to the object while it exists, to nullptr afterwards.
class ObjectRef {
public:
  ObjectRef() = default;
  ObjectRef(const SceneObject *object) : id(object != nullptr ? object->Id() : 0) {}
  SceneObject *Get() const;
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const ObjectRef &) const = default;
  ObjectId Id() const { return id; }

private:
  ObjectId id = 0;
};

// A weak handle to a component of an object.
template <typename T> class Ref {
public:
  Ref() = default;
  Ref(T *component) : object(component != nullptr ? &component->Object() : nullptr), pointer(component) {}
  T *Get() const { return object.Get() != nullptr ? pointer : nullptr; }
  T *operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref &other) const { return Get() == other.Get(); }
  bool operator==(const T *other) const { return Get() == other; }

private:
  ObjectRef object;
  T *pointer = nullptr;
};

} // namespace sf
