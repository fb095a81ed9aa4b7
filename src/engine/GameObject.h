#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Audio.h"
#include "engine/Types.h"
#include "engine/Widgets.h"

namespace engine {

// Every widget an object may carry: type, getter, adder.
#define TF_ENGINE_WIDGETS(X)                           \
  X(Label, label, AddLabel)                            \
  X(Button, button, AddButton)                         \
  X(Image, image, AddImage)                            \
  X(RawImage, rawImage, AddRawImage)                   \
  X(InputField, inputField, AddInputField)             \
  X(Canvas, canvas, AddCanvas)                         \
  X(Collider2D, collider, AddCollider)                 \
  X(SpriteRenderer, spriteRenderer, AddSpriteRenderer) \
  X(AnimationPlayer, animation, AddAnimation)          \
  X(Animator, animator, AddAnimator)                   \
  X(AudioSource, audioSource, AddAudioSource)          \
  X(Camera, camera, AddCamera)                         \
  X(ParticleSystem, particleSystem, AddParticleSystem)

class Component;
class Scene;

// Position is relative to the parent: canvas pixels below a canvas, world
// units at the root. y grows upwards; (0, 0) is the middle of the parent.
struct Transform {
  Vec3 position;
  Vec2 scale{1.f, 1.f};
  Vec2 size{100.f, 100.f};  // rectangle of interface objects, in pixels
  float rotation = 0.f;     // degrees, counter-clockwise
  Vec2 pivot{0.5f, 0.5f};   // rotation and scale centre, 0..1 of the rectangle
};

// A named scene object: a transform, optional widgets and the components on
// it. Objects are owned by the scene; fixed references are raw pointers, and
// objects that may be destroyed are held through std::weak_ptr.
class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Scene& scene() const { return *scene_; }
  const std::string& name() const { return name_; }

  // --- hierarchy and activity
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // keepWorld: the world position stays where it was.
  void SetParent(GameObject* parent, bool keepWorld = false);
  void SetActive(bool active);
  bool activeSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  // The nearest canvas at or above this object, if any.
  GameObject* CanvasRoot();
  // True when every canvas at or above this object is enabled.
  bool CanvasesEnabled() const;

  // --- placement
  Transform transform;
  float alpha = 1.f;  // group alpha applied to this object and its children
  Vec3 WorldPosition() const;
  Vec2 LossyScale() const;
  void SetWorldPosition(Vec3 world);
  void MoveWorld(Vec3 delta) {
    auto p = WorldPosition();
    SetWorldPosition({p.x + delta.x, p.y + delta.y, p.z + delta.z});
  }

  // --- widgets: Add* creates (or returns) the widget, the getter may be null
#define TF_WIDGET_API(Type, getter, Adder) \
  Type& Adder();                           \
  Type* getter() const {                   \
    return getter##_.get();                \
  }
  TF_ENGINE_WIDGETS(TF_WIDGET_API)
#undef TF_WIDGET_API

  // --- components
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  const std::vector<std::unique_ptr<Component>>& components() const {
    return components_;
  }

  // Copies transform, alpha and widgets (not components, children or parent).
  void CopyWidgetsFrom(const GameObject& other);

 private:
  friend class Scene;
  void AttachComponent(std::unique_ptr<Component> component);
  // Animations, animators and particle systems are advanced from the
  // scene's list of objects that have one, not from a pass over every object.
  void WidgetsAdded();

  Scene* scene_;
  std::string name_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  bool active_ = true;
  // ActiveInHierarchy as of the scene's activity epoch it was worked out in;
  // any SetActive that changes something or SetParent starts a new epoch.
  mutable std::uint64_t activeEpoch_ = 0;
  mutable bool activeInHierarchy_ = false;
  std::uint64_t serial_ = 0;  // creation order, for the scene's lists
  bool moving_ = false;       // in the scene's list of animated objects
  bool doomed_ = false;       // removed at the end of this frame
  double destroyDue_ = std::numeric_limits<double>::infinity();  // earliest Destroy asked

#define TF_WIDGET_MEMBER(Type, getter, Adder) std::unique_ptr<Type> getter##_;
  TF_ENGINE_WIDGETS(TF_WIDGET_MEMBER)
#undef TF_WIDGET_MEMBER
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/Component.h"

namespace engine {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  AttachComponent(std::move(component));
  return ref;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

}  // namespace engine
