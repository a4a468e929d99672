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
  // The defaults do nothing and mark the behaviour, so the main loop stops calling them.
  virtual void Update() { hasUpdate = false; }
  virtual void FixedUpdate() { hasFixedUpdate = false; }
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // How many coming fixed steps would change nothing but the behaviour's own clock, until
  // something else acts on it, so quiet fixed steps may be left out for it; PassFixedSteps then
  // runs that clock on by as many steps.
  static constexpr int AlwaysAtRest = 1 << 30;
  virtual int RestingFixedSteps() const { return 0; }
  virtual void PassFixedSteps(int) {}
  // True while FixedUpdate, RestingFixedSteps and PassFixedSteps have nothing to do (it rests for
  // ever) until the behaviour calls WakeFixedStep; the main loop then passes over it unseen, so
  // many resting movers cost the fixed steps nothing.
  virtual bool SleepsInFixedStep() const { return false; }
  void WakeFixedStep();

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const;
  bool Started() const { return started; }
  // False once the default Update or FixedUpdate has run: the behaviour has none of its own.
  bool HasUpdate() const { return hasUpdate; }
  bool HasFixedUpdate() const { return hasFixedUpdate; }

  // Starts a routine owned by this behaviour's object; it runs until its first wait at once.
  void StartRoutine(Routine routine) const;

private:
  friend class Engine;
  friend class SceneObject;
  friend class BehaviourList;
  bool enabled = true;
  bool started = false;
  bool hasUpdate = true;
  bool hasFixedUpdate = true;
  size_t unstartedSlot = NoSlot;
  size_t updateSlot = NoSlot;
  size_t fixedUpdateSlot = NoSlot;
};

} // namespace sf
