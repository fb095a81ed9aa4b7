/*
 * Keeps the object tree linked and works out what an object takes from its ancestors: activity,
 * canvas, scale and position. Scale and world position are computed by walking up parent_ on each
 * call, while activity is cached against the scene's activityEpoch_, which SetParent and SetActive
 * advance. Widgets and components are owned here, but the scene is told of the ones it has to
 * advance or call.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// The world position is read before relinking, because it depends on the old parent. The new
// parent must not be this object or one of its descendants, since the upward walks end only at a
// null parent_.
void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  const Vec3 world = WorldPosition();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  ++scene_->activityEpoch_;
  if (keepWorld) SetWorldPosition(world);
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  ++scene_->activityEpoch_;
}

// Asked for every component every frame; the answer stands until something
// is shown, hidden or moved in the hierarchy, which is seldom.
bool GameObject::ActiveInHierarchy() const {
  const std::uint64_t epoch = scene_->activityEpoch_;
  if (activeEpoch_ != epoch) {
    // An inactive object answers without asking its parent; otherwise the parent caches its own
    // answer too, so siblings share one walk up.
    activeInHierarchy_ = active_ && (!parent_ || parent_->ActiveInHierarchy());
    activeEpoch_ = epoch;
  }
  return activeInHierarchy_;
}

GameObject* GameObject::CanvasRoot() {
  for (GameObject* o = this; o; o = o->parent_) {
    if (o->canvas_) return o;
  }
  return nullptr;
}

bool GameObject::CanvasesEnabled() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (o->canvas_ && !o->canvas_->enabled) return false;
  }
  return true;
}

Vec2 GameObject::LossyScale() const {
  Vec2 s = transform.scale;
  // A canvas scales its own object as well as its descendants: scale 2 below a root canvas of
  // scale 1 and worldScale 0.5 gives 1.
  if (canvas_) {
    s.x *= canvas_->worldScale;
    s.y *= canvas_->worldScale;
  }
  if (parent_) {
    const Vec2 p = parent_->LossyScale();
    s.x *= p.x;
    s.y *= p.y;
  }
  return s;
}

Vec3 GameObject::WorldPosition() const {
  if (!parent_) return transform.position;
  const Vec3 base = parent_->WorldPosition();
  // The offset is stretched by the parent's scale, not this object's own: x 10 below a parent at 5
  // with scale 0.5 lands at 10. Rotation and z take no part in the scaling.
  const Vec2 s = parent_->LossyScale();
  return {base.x + transform.position.x * s.x, base.y + transform.position.y * s.y,
          base.z + transform.position.z};
}

void GameObject::SetWorldPosition(Vec3 world) {
  if (!parent_) {
    transform.position = world;
    return;
  }
  const Vec3 base = parent_->WorldPosition();
  const Vec2 s = parent_->LossyScale();
  // Inverse of WorldPosition; an axis the parent scales to zero gets offset 0 instead of a
  // division by zero.
  transform.position = {s.x != 0.f ? (world.x - base.x) / s.x : 0.f,
                        s.y != 0.f ? (world.y - base.y) / s.y : 0.f, world.z - base.z};
}

#define TF_WIDGET_ADDER(Type, getter, Adder) \
  Type& GameObject::Adder() {                \
    if (!getter##_) {                        \
      getter##_ = std::make_unique<Type>();  \
      WidgetsAdded();                        \
    }                                        \
    return *getter##_;                       \
  }
TF_ENGINE_WIDGETS(TF_WIDGET_ADDER)
#undef TF_WIDGET_ADDER

void GameObject::CopyWidgetsFrom(const GameObject& other) {
  transform = other.transform;
  alpha = other.alpha;
// Widgets the other object lacks are removed here, and existing ones are replaced, so pointers
// taken from the getters earlier no longer hold.
#define TF_WIDGET_COPY(Type, getter, Adder) \
  getter##_ = other.getter##_ ? std::make_unique<Type>(*other.getter##_) : nullptr;
  TF_ENGINE_WIDGETS(TF_WIDGET_COPY)
#undef TF_WIDGET_COPY
  WidgetsAdded();
}

void GameObject::WidgetsAdded() {
  if (!moving_ && (animation_ || animator_ || particleSystem_)) scene_->AddMoving(*this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  // The owner is set first because RegisterOperations may call Operation, which reaches the scene
  // through gameObject_.
  component->gameObject_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  scene_->RegisterComponent(raw);
  raw->RegisterOperations();
}

Scene& Component::scene() const {
  return gameObject_->scene();
}

void Component::Operation(std::string_view name, std::function<void()> fn) {
  scene().RegisterOperation(std::string(TypeName()) + "." + std::string(name), std::move(fn));
}

void Component::ArgOperation(std::string_view name, std::function<void(int)> fn) {
  scene().RegisterArgOperation(std::string(TypeName()) + "." + std::string(name), std::move(fn));
}

void Component::Invoke(std::string_view name, float seconds) {
  // Must build the same "Type.name" key as Operation, or the registered function is not found.
  scene().InvokeOperation(std::string(TypeName()) + "." + std::string(name), seconds);
}

}  // namespace engine
