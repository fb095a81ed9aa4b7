#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Scene;

// Base of every game component. The host drives it through these hooks, in
// the frame order of the scene: Awake for all, Start for all, then per frame
// Update(dt); presses on the object's collider arrive before the updates.
class Component {
 public:
  virtual ~Component() = default;

  // The class name, used to name operations ("UpgradeClick.ButtonPress").
  virtual std::string_view TypeName() const = 0;

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void OnPress() {}
  virtual void OnRelease() {}

  GameObject& gameObject() const { return *gameObject_; }
  Scene& scene() const;
  bool enabled = true;

 protected:
  // Registers one of this component's operations under "Type.Name", so the
  // scene can bind buttons to it, delayed calls can find it and the headless
  // runner can call it.
  void Operation(std::string_view name, std::function<void()> fn);
  // The same for an operation taking one whole number.
  void ArgOperation(std::string_view name, std::function<void(int)> fn);
  // Calls this component's own operation `name` once, `seconds` later.
  void Invoke(std::string_view name, float seconds);

  // Called once when the component is attached; register operations here.
  virtual void RegisterOperations() {}

 private:
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
};

}  // namespace engine
