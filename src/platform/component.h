#pragma once
// Components are data attached to scene objects; behaviours are the game's components with a
// life cycle that the main loop drives.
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

private:
  friend class SceneObject;
  SceneObject *owner = nullptr;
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
  bool enabled = true;
  bool started = false;
};

} // namespace sf
