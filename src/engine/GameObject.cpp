#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  const Vec3 world = WorldPosition();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) SetWorldPosition(world);
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->active_) return false;
  }
  return true;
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
  transform.position = {s.x != 0.f ? (world.x - base.x) / s.x : 0.f,
                        s.y != 0.f ? (world.y - base.y) / s.y : 0.f, world.z - base.z};
}

#define TF_WIDGET(Type, member, Adder)                  \
  Type& GameObject::Adder() {                           \
    if (!member) member = std::make_unique<Type>();     \
    return *member;                                     \
  }
TF_WIDGET(Label, label_, AddLabel)
TF_WIDGET(Button, button_, AddButton)
TF_WIDGET(Image, image_, AddImage)
TF_WIDGET(RawImage, rawImage_, AddRawImage)
TF_WIDGET(InputField, inputField_, AddInputField)
TF_WIDGET(Canvas, canvas_, AddCanvas)
TF_WIDGET(Collider2D, collider_, AddCollider)
TF_WIDGET(SpriteRenderer, spriteRenderer_, AddSpriteRenderer)
TF_WIDGET(AnimationPlayer, animation_, AddAnimation)
TF_WIDGET(Animator, animator_, AddAnimator)
TF_WIDGET(AudioSource, audioSource_, AddAudioSource)
TF_WIDGET(Camera, camera_, AddCamera)
TF_WIDGET(ParticleSystem, particleSystem_, AddParticleSystem)
#undef TF_WIDGET

void GameObject::CopyWidgetsFrom(const GameObject& other) {
  transform = other.transform;
  alpha = other.alpha;
  auto copy = [](auto& dst, const auto& src) {
    using T = typename std::decay_t<decltype(*src)>;
    dst = src ? std::make_unique<T>(*src) : nullptr;
  };
  copy(label_, other.label_);
  copy(button_, other.button_);
  copy(image_, other.image_);
  copy(rawImage_, other.rawImage_);
  copy(inputField_, other.inputField_);
  copy(canvas_, other.canvas_);
  copy(collider_, other.collider_);
  copy(spriteRenderer_, other.spriteRenderer_);
  copy(animation_, other.animation_);
  copy(animator_, other.animator_);
  copy(audioSource_, other.audioSource_);
  copy(camera_, other.camera_);
  copy(particleSystem_, other.particleSystem_);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  scene_->RegisterComponent(raw);
  raw->RegisterOperations();
}

Scene& Component::scene() const { return gameObject_->scene(); }

void Component::Operation(std::string_view name, std::function<void()> fn) {
  scene().RegisterOperation(std::string(TypeName()) + "." + std::string(name), std::move(fn));
}

void Component::Invoke(std::string_view name, float seconds) {
  scene().InvokeOperation(std::string(TypeName()) + "." + std::string(name), seconds);
}

}  // namespace engine
