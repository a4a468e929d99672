/*
 * Implements the object tree: each object owns its children and components, and the shared state
 * owns the roots and finds objects by id. World transforms are worked out from the parent chain
 * when asked for and cached until a change above or in the object clears them. Activity is handled
 * in two passes, first the flags of the whole subtree and then the OnEnable or OnDisable calls, so
 * that those hooks see the final state. Changes to children or their components also give the
 * parent a new version number.
 */
#include "platform/scene_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine_state.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace sf {

namespace {
constexpr float DegToRad = std::numbers::pi_v<float> / 180.0f;

// Positive angles turn counter-clockwise with y up: (1, 0) by 90 degrees gives (0, 1). Zero
// returns the input untouched, free of rounding.
Vec2 Rotate(const Vec2 v, const float degrees) {
  if (degrees == 0.0f) {
    return v;
  }
  const float c = std::cos(degrees * DegToRad);
  const float s = std::sin(degrees * DegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// An axis scaled to zero has no inverse; it gives 0 here, so no infinity or NaN gets into a
// transform.
float SafeDivide(const float a, const float b) { return b != 0.0f ? a / b : 0.0f; }
} // namespace

void Behaviour::SetEnabled(const bool value) {
  if (enabled == value) {
    return;
  }
  enabled = value;
  if (value) {
    ++State().wakeups;
  }
  // On an inactive object only the flag changes; NotifyActiveChange calls OnEnable later, when the
  // object becomes active.
  if (Object().ActiveInHierarchy()) {
    value ? OnEnable() : OnDisable();
  }
}

void Behaviour::WakeFixedStep() { State().fixedUpdating.Wake(*this); }

bool Behaviour::IsActiveAndEnabled() const { return enabled && Object().ActiveInHierarchy(); }

void Behaviour::StartRoutine(Routine routine) const { Routines::Start(Object(), std::move(routine)); }

SceneObject::SceneObject(std::string name_) : id(State().nextId++), name(std::move(name_)) {
  State().objects[id] = this;
}

SceneObject::~SceneObject() {
  // Children go first so that every component sees its parents alive while it is freed.
  children.clear();
  auto &state = State();
  // Behaviours leave the shared state before any component is freed. The id goes last, so the
  // object can still be resolved while its components are destroyed.
  for (const auto &c : components) {
    if (auto *b = dynamic_cast<Behaviour *>(c.get())) {
      state.RemoveBehaviour(*b);
    }
  }
  components.clear();
  state.objects.erase(id);
}

std::string SceneObject::Path() const { return (parent != nullptr ? parent->Path() : std::string()) + "/" + name; }

SceneObject &SceneObject::Root() {
  SceneObject *o = this;
  while (o->parent != nullptr) {
    o = o->parent;
  }
  return *o;
}

std::vector<SceneObject *> SceneObject::Children() const {
  std::vector<SceneObject *> list;
  list.reserve(children.size());
  for (const auto &c : children) {
    list.push_back(c.get());
  }
  return list;
}

SceneObject *SceneObject::Find(const std::string_view relativePath) const {
  const SceneObject *current = this;
  std::string_view rest = relativePath;
  while (!rest.empty()) {
    const size_t slash = rest.find('/');
    const std::string_view part = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    // Empty parts are skipped, so "A//B" equals "A/B" and an empty path gives this object. Only
    // the first child of a given name is followed; there is no going back to try a namesake.
    if (part.empty()) {
      continue;
    }
    const auto it = std::find_if(current->children.begin(), current->children.end(),
                                 [&](const auto &c) { return c->name == part; });
    if (it == current->children.end()) {
      return nullptr;
    }
    current = it->get();
  }
  return const_cast<SceneObject *>(current);
}

SceneObject &SceneObject::ChildOrNew(const std::string_view childName) {
  // The name is compared whole, so a slash in it is not taken as a path.
  const auto it = std::find_if(children.begin(), children.end(), [&](const auto &c) { return c->name == childName; });
  return it != children.end() ? **it : CreateChild(std::string(childName));
}

SceneObject &SceneObject::CreateChild(std::string childName) {
  auto child = std::make_unique<SceneObject>(std::move(childName));
  child->parent = this;
  child->layer = layer;
  // Copied from the parent directly, so a child made under an inactive object starts out inactive
  // in the hierarchy.
  child->activeInHierarchy = activeInHierarchy;
  SceneObject &ref = *child;
  children.push_back(std::move(child));
  ChildrenChanged();
  return ref;
}

void SceneObject::ChildrenChanged() {
  // One counter serves all objects, so two changes never yield the same version, even on different
  // objects.
  static uint64_t changes = 0;
  childrenVersion = ++changes;
}

void SceneObject::MarkDestroying() {
  if (!destroying) {
    destroying = true;
    if (parent != nullptr) {
      // The child is still in the list at this point; the new version lets a reader notice that it
      // is on its way out.
      parent->ChildrenChanged();
    }
  }
}

// Hands ownership to the caller, who destroys the child by letting the result go. The child's
// parent pointer is left as it was, so a caller that keeps the child must set it, as SetParent
// does.
std::unique_ptr<SceneObject> SceneObject::TakeChild(SceneObject &child) {
  auto &list = children;
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto &c) { return c.get() == &child; });
  if (it == list.end()) {
    return nullptr;
  }
  auto owned = std::move(*it);
  list.erase(it);
  ChildrenChanged();
  return owned;
}

void SceneObject::SetParent(SceneObject *newParent, const bool keepWorld) {
  // Moving an object under itself or one of its descendants would close a loop in the tree, cut
  // off from the roots.
  if (newParent == parent || newParent == this || (newParent != nullptr && newParent->IsChildOf(*this))) {
    return;
  }
  // Read before the move, while the old parent chain still defines them.
  const Vec3 worldPosition = Position();
  const Vec3 worldScale = WorldScale();
  const float worldRotation = Rotation();
  const bool wasActive = ActiveInHierarchy();

  std::unique_ptr<SceneObject> self;
  if (parent != nullptr) {
    self = parent->TakeChild(*this);
  } else {
    auto &roots = State().roots;
    const auto it = std::find_if(roots.begin(), roots.end(), [&](const auto &c) { return c.get() == this; });
    if (it != roots.end()) {
      self = std::move(*it);
      roots.erase(it);
    }
  }
  if (!self) {
    return;
  }
  parent = newParent;
  ForgetWorld();
  if (newParent != nullptr) {
    newParent->children.push_back(std::move(self));
    newParent->ChildrenChanged();
  } else {
    State().roots.push_back(std::move(self));
  }
  // Without keepWorld the local values stay and the object shifts with its new parent. With it
  // they are recomputed: a world scale of 2 under a parent scaled by 4 becomes a local scale of
  // 0.5.
  if (keepWorld) {
    SetPosition(worldPosition);
    const Vec3 parentScale = parent != nullptr ? parent->WorldScale() : Vec3{1, 1, 1};
    SetLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                   SafeDivide(worldScale.z, parentScale.z)});
    SetRotation(worldRotation);
  }
  RefreshHierarchyActive();
  NotifyActiveChange(wasActive);
}

size_t SceneObject::SiblingIndex() const {
  const auto &list = parent != nullptr ? parent->children : State().roots;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) {
      return i;
    }
  }
  return 0;
}

void SceneObject::SetSiblingIndex(const size_t index) {
  auto &list = parent != nullptr ? parent->children : State().roots;
  const size_t from = SiblingIndex();
  auto owned = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  // The index counts places after the object has been taken out: in A, B, C, moving A to 1 gives
  // B, A, C. Anything past the end means last.
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), std::move(owned));
  if (parent != nullptr) {
    parent->ChildrenChanged();
  }
}

bool SceneObject::IsChildOf(const SceneObject &ancestor) const {
  for (const SceneObject *o = parent; o != nullptr; o = o->parent) {
    if (o == &ancestor) {
      return true;
    }
  }
  return false;
}

void SceneObject::RefreshHierarchyActive() {
  const bool was = activeInHierarchy;
  // The parent's flag must already be up to date, which is why the walk goes from the top down.
  activeInHierarchy = active && (parent == nullptr || parent->activeInHierarchy);
  if (activeInHierarchy && !was) {
    ++State().wakeups;
  }
  for (const auto &child : children) {
    child->RefreshHierarchyActive();
  }
}

void SceneObject::SetActive(const bool value) {
  if (active == value) {
    return;
  }
  const bool wasActive = ActiveInHierarchy();
  active = value;
  RefreshHierarchyActive();
  NotifyActiveChange(wasActive);
}

void SceneObject::NotifyActiveChange(const bool wasActive) {
  const bool isActive = ActiveInHierarchy();
  if (isActive == wasActive) {
    return;
  }
  // Walked by index with the size read anew, because a hook may attach a component and make the
  // vector reallocate.
  for (size_t i = 0; i < components.size(); ++i) {
    if (auto *b = dynamic_cast<Behaviour *>(components[i].get()); b != nullptr && b->enabled) {
      isActive ? b->OnEnable() : b->OnDisable();
    }
  }
  for (auto *child : Children()) {
    // A child switched off by itself was inactive before and still is, so its subtree has nothing
    // to be told.
    if (child->active) {
      child->NotifyActiveChange(wasActive);
    }
  }
}

// Scales, then rotates, then moves. With position (10, 0), scale 2 and rotation 90, the local
// point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vec3 SceneObject::LocalToWorld(const Vec3 local) const {
  const Vec3 p = Position();
  const Vec3 s = WorldScale();
  const Vec2 rotated = Rotate({local.x * s.x, local.y * s.y}, Rotation());
  return {p.x + rotated.x, p.y + rotated.y, p.z + local.z * s.z};
}

// Undoes LocalToWorld in reverse order: move back, rotate by the negative angle, divide by the
// scale. On an axis with zero scale the result is 0.
Vec3 SceneObject::WorldToLocal(const Vec3 world) const {
  const Vec3 p = Position();
  const Vec3 s = WorldScale();
  const Vec2 unrotated = Rotate({world.x - p.x, world.y - p.y}, -Rotation());
  return {SafeDivide(unrotated.x, s.x), SafeDivide(unrotated.y, s.y), SafeDivide(world.z - p.z, s.z)};
}

const SceneObject::WorldTransform &SceneObject::World() const {
  if (!worldKnown) {
    if (parent == nullptr) {
      // Adding 0.0f turns a negative zero into a plain one, as the sum in the other branch does.
      cachedWorld = {localPosition, localScale, 0.0f + localRotation};
    } else {
      const WorldTransform &above = parent->World();
      cachedWorld.position = parent->LocalToWorld(localPosition);
      cachedWorld.scale = {above.scale.x * localScale.x, above.scale.y * localScale.y, above.scale.z * localScale.z};
      cachedWorld.rotation = above.rotation + localRotation;
    }
    worldKnown = true;
  }
  return cachedWorld;
}

void SceneObject::ForgetWorld() {
  // Working out a child's transform first works out its parent's, so an object without a cached
  // one has no descendant with one, and the walk can stop here.
  if (!worldKnown) {
    return;
  }
  worldKnown = false;
  for (const auto &child : children) {
    child->ForgetWorld();
  }
}

void SceneObject::SetPosition(const Vec3 worldPosition) {
  // Relative to the parent's rotation and scale as well as its position. Under a parent axis
  // scaled to zero, the local coordinate becomes 0.
  localPosition = parent != nullptr ? parent->WorldToLocal(worldPosition) : worldPosition;
  CountMove();
  ForgetWorld();
}

void SceneObject::SetRotation(const float worldDegrees) {
  localRotation = worldDegrees - (parent != nullptr ? parent->Rotation() : 0.0f);
  ForgetWorld();
}

void SceneObject::SetLayerRecursively(const Layer value) {
  layer = value;
  // Reaches the present descendants only; a child created later copies its parent's layer in
  // CreateChild.
  for (const auto &c : children) {
    c->SetLayerRecursively(value);
  }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->owner = this;
  Component *raw = component.get();
  components.push_back(std::move(component));
  if (parent != nullptr) {
    parent->ChildrenChanged();
  }
  if (auto *b = dynamic_cast<Behaviour *>(raw)) {
    State().AddBehaviour(*b);
    // The owner is set and the component is in the list by now, so Awake can use both. It runs
    // even on an inactive object, whereas OnEnable also needs the behaviour enabled and the object
    // active.
    b->Awake();
    if (b->enabled && ActiveInHierarchy()) {
      b->OnEnable();
    }
  }
}

void SceneObject::Detach(const std::vector<std::unique_ptr<Component>>::iterator it) {
  if (auto *b = dynamic_cast<Behaviour *>(it->get())) {
    // Runs while the component is still attached and registered. The hook must not add or remove
    // components on this object, since the iterator is used again below.
    b->OnDestroy();
    State().RemoveBehaviour(*b);
  }
  components.erase(it);
  if (parent != nullptr) {
    parent->ChildrenChanged();
  }
}

// An id of 0 stands for no object. The id of a destroyed object is no longer in the map, so a
// stale reference gives nullptr instead of a dangling pointer.
SceneObject *ObjectRef::Get() const { return id != 0 ? Scene::Resolve(id) : nullptr; }

} // namespace sf
