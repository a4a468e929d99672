#pragma once
// Components are data attached to scene objects; behaviours are the game's components with a
// life cycle that the main loop drives.
#include <cstddef>

namespace sf {

class SceneObject;
class Routine;

class Component {
public:
  Component() = default;
  Component(const Component &) = delete;
  Component &operator=(const Component &) = delete;
  virtual ~Component() = default;

  SceneObject &Object() const { return *owner; }
  bool Attached() const { return owner != nullptr; }

  static constexpr size_t NoSlot = static_cast<size_t>(-1);

private:
  friend class SceneObject;
  template <typename T> friend class ComponentRegistry;
  SceneObject *owner = nullptr;
  // Where a registry of this component's kind keeps it.
  size_t registrySlot = NoSlot;
};

class Behaviour : public Component {
public:
  // Awake runs when the behaviour is added; Start before its first Update (or FixedUpdate);
  // Update every frame and FixedUpdate every fixed step while the object is active and the
  // behaviour enabled; OnDestroy when its object goes away.
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const;
  bool Started() const { return started; }

  // Starts a routine owned by this behaviour's object; it runs until its first wait at once.
  void StartRoutine(Routine routine) const;

private:
  friend class Engine;
  friend class SceneObject;
  friend class BehaviourList;
  bool enabled = true;
  bool started = false;
  size_t listSlot = NoSlot;
  size_t unstartedSlot = NoSlot;
};

} // namespace sf
