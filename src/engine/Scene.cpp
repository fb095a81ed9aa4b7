/*
 * Drives a scene frame by frame and keeps its indexes of objects in step with each other. Requests
 * from outside wait in queues until their step of the frame; queued input and destructions hold
 * weak handles, so an object gone by then is passed over. One list shares ownership of the
 * objects, while the name, moving and component lists hold plain pointers. Those lists must
 * therefore be purged before an object is freed, and loops that run game code must allow for the
 * lists growing under them.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/DebugLog.h"

namespace engine {

Scene::Scene(Services services, std::uint64_t seed) : services_(services), random_(seed) {}

Scene::~Scene() {
  // Components may hold handles to objects; drop components first.
  for (auto& o : objects_) o->components_.clear();
}

GameObject& Scene::CreateObject(const std::string& name, GameObject* parent) {
  auto object = std::make_shared<GameObject>(*this, name);
  GameObject& ref = *object;
  // Serials only rise, so ordering by serial is the same as scene order; AddMoving relies on this.
  ref.serial_ = nextSerial_++;
  byName_[name].push_back(&ref);
  objects_.push_back(std::move(object));
  if (parent) ref.SetParent(parent);
  return ref;
}

GameObject& Scene::Instantiate(const GameObject& original, const std::string& name) {
  GameObject& copy = CreateObject(name);
  copy.CopyWidgetsFrom(original);
  // The copy has no parent, so its local position is its world position. Taking the original's
  // local position would misplace the copy of a parented object.
  copy.transform.position = original.WorldPosition();
  return copy;
}

GameObject* Scene::Find(const std::string& name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.front();
}

// An object of another scene gives null; an input event queued for it then carries an empty handle
// and is dropped on delivery.
std::shared_ptr<GameObject> Scene::Handle(GameObject& object) const {
  if (&object.scene() != this) return nullptr;
  return object.shared_from_this();
}

void Scene::Destroy(GameObject& object, float delay) {
  // Asked again and again (every frame of a fading text), the earliest stands.
  const double due = time_ + delay;
  // Asked at time 10 with delay 2, the due time is 12. Asked again at 10.5 with delay 2, 12.5 is
  // ignored; with delay 0, 10.5 is queued as a second entry and becomes the due time.
  if (due >= object.destroyDue_) return;
  object.destroyDue_ = due;
  destroyQueue_.emplace_back(due, Handle(object));
}

void Scene::RegisterOperation(const std::string& name, std::function<void()> fn) {
  operations_[name] = std::move(fn);
}

bool Scene::Call(const std::string& name) {
  auto it = operations_.find(name);
  if (it == operations_.end()) return false;
  it->second();
  return true;
}

void Scene::RegisterArgOperation(const std::string& name, std::function<void(int)> fn) {
  argOperations_[name] = std::move(fn);
}

bool Scene::Call(const std::string& name, int argument) {
  auto it = argOperations_.find(name);
  if (it == argOperations_.end()) return false;
  it->second(argument);
  return true;
}

bool Scene::HasOperation(const std::string& name) const {
  return operations_.count(name) != 0 || argOperations_.count(name) != 0;
}

std::vector<std::string> Scene::OperationNames() const {
  std::vector<std::string> names;
  for (const auto& [name, fn] : operations_) names.push_back(name);
  for (const auto& [name, fn] : argOperations_) names.push_back(name + " N");
  return names;
}

void Scene::Bind(GameObject& buttonObject, const std::string& operation) {
  Button& button = buttonObject.AddButton();
  button.operation = operation;
  // The name is looked up at click time, not here, so a later registration, or one that replaces
  // the first, takes effect without binding again.
  button.onClick = [this, operation] {
    if (!Call(operation)) DebugLog::Warning("button bound to unknown operation " + operation);
  };
}

void Scene::Bind(GameObject& buttonObject, const std::string& operation, int argument) {
  Button& button = buttonObject.AddButton();
  button.operation = operation + " " + std::to_string(argument);
  button.onClick = [this, operation, argument] {
    if (!Call(operation, argument)) {
      DebugLog::Warning("button bound to unknown operation " + operation);
    }
  };
}

void Scene::After(float seconds, std::function<void()> fn) {
  // The delay counts from the scene's clock, which has already moved on by dt when callbacks,
  // input handlers and updates run.
  scheduler_.At(time_ + seconds, std::move(fn));
}

void Scene::InvokeOperation(const std::string& name, float seconds) {
  After(seconds, [this, name] {
    if (!Call(name)) DebugLog::Warning("delayed call of unknown operation " + name);
  });
}

void Scene::QueuePress(GameObject& object) {
  input_.push_back({InputEvent::Kind::Press, Handle(object), {}});
}
void Scene::QueueRelease(GameObject& object) {
  input_.push_back({InputEvent::Kind::Release, Handle(object), {}});
}
void Scene::QueueClick(GameObject& object) {
  input_.push_back({InputEvent::Kind::Click, Handle(object), {}});
}
void Scene::QueueSubmit(GameObject& object, std::string text) {
  input_.push_back({InputEvent::Kind::Submit, Handle(object), std::move(text)});
}
void Scene::QueueCallback(std::function<void()> fn) {
  // Only this queue is guarded by the mutex; the input queue and the object lists are for the main
  // thread.
  std::lock_guard lock(callbacksMutex_);
  callbacks_.push_back(std::move(fn));
}

// Asked both when the pointer is tested and again on delivery, because the button may have been
// disabled or hidden while the click was queued.
bool Scene::Clickable(const GameObject& object) {
  return object.button() && object.button()->interactable && object.ActiveInHierarchy() &&
         object.CanvasesEnabled();
}

bool Scene::Pressable(const GameObject& object) {
  return object.collider() && object.collider()->enabled && object.ActiveInHierarchy();
}

void Scene::RegisterComponent(Component* component) {
  components_.push_back(component);
  unstarted_.push_back(component);
}

void Scene::Begin() {
  if (begun_) return;
  begun_ = true;
  // The count is taken first, so components added by an Awake are left out of this pass. Indexing
  // is needed because such an addition may reallocate the list.
  const auto count = components_.size();
  for (std::size_t i = 0; i < count; ++i) components_[i]->Awake();
  StartPending();
}

void Scene::StartPending() {
  // Start may create more components; they start in the same pass.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    Component* c = unstarted_[i];
    if (c->gameObject().ActiveInHierarchy()) c->Start();
  }
  unstarted_.clear();
}

void Scene::DeliverInput() {
  // The queue is emptied before any handler runs, so input queued by a handler waits for the next
  // frame instead of growing the list being walked.
  auto events = std::move(input_);
  input_.clear();
  for (auto& e : events) {
    // The locked handle keeps the object alive until its handlers have returned.
    auto object = e.object.lock();
    if (!object) continue;
    switch (e.kind) {
      case InputEvent::Kind::Press:
      case InputEvent::Kind::Release:
        if (!Pressable(*object)) break;
        for (const auto& c : object->components()) {
          if (!c->enabled) continue;
          if (e.kind == InputEvent::Kind::Press)
            c->OnPress();
          else
            c->OnRelease();
        }
        if (e.kind == InputEvent::Kind::Press) {
          for (const auto& op : object->collider()->onPressOperations) {
            if (!Call(op)) DebugLog::Warning("press bound to unknown operation " + op);
          }
        }
        break;
      case InputEvent::Kind::Click:
        // With two clicks queued on one button, a first handler that makes it non-interactable
        // stops the second, which then plays no sound either.
        if (Clickable(*object) && object->button()->onClick) {
          if (clickSound_) clickSound_->Play();
          object->button()->onClick();
        }
        break;
      case InputEvent::Kind::Submit:
        if (object->inputField() && object->ActiveInHierarchy() && object->CanvasesEnabled()) {
          // The text is stored before the handler runs, so a handler that reads the field finds
          // the submitted text.
          object->inputField()->text = e.text;
          if (object->inputField()->onSubmit) object->inputField()->onSubmit(e.text);
        }
        break;
    }
  }
}

// In scene order, as a pass over every object would: an object created by an
// animation event is advanced in the same frame, one that gains an animation
// behind the current position from the next frame on.
void Scene::AdvanceAnimations(float dt) {
  inAdvance_ = true;
  // The position is a member, not a local, so that AddMoving can correct it when an animation
  // event inserts an object mid-pass.
  for (advancing_ = 0; advancing_ < moving_.size(); ++advancing_) {
    GameObject& o = *moving_[advancing_];
    const bool moves =
        o.animation() || o.animator() || (o.particleSystem() && o.particleSystem()->playing);
    if (!moves || !o.ActiveInHierarchy()) continue;
    if (o.animation()) o.animation()->Advance(o, dt);
    if (o.animator()) o.animator()->Advance(o, dt);
    if (o.particleSystem() && o.particleSystem()->playing) o.particleSystem()->age += dt;
  }
  inAdvance_ = false;
}

void Scene::AddMoving(GameObject& object) {
  object.moving_ = true;
  const auto at = std::upper_bound(
      moving_.begin(), moving_.end(), object.serial_,
      [](std::uint64_t serial, const GameObject* o) { return serial < o->serial_; });
  const auto index = static_cast<std::size_t>(at - moving_.begin());
  moving_.insert(at, &object);
  // With serials 2, 5, 9 and the pass at 5 (index 1), inserting serial 3 lands at index 1 and
  // pushes 5 to index 2. Moving the position along keeps 5 from being advanced twice. Inserting
  // serial 12 lands at index 3, still ahead, and needs no correction.
  if (inAdvance_ && index <= advancing_) ++advancing_;
}

void Scene::RemoveDestroyed() {
  std::vector<GameObject*> doomed;
  // Entries not yet due move to the front in their old order; the due ones gather behind the split
  // and are taken off.
  auto split = std::stable_partition(destroyQueue_.begin(), destroyQueue_.end(),
                                     [this](const auto& d) { return d.first > time_; });
  for (auto it = split; it != destroyQueue_.end(); ++it) {
    if (auto o = it->second.lock()) doomed.push_back(o.get());
  }
  destroyQueue_.erase(split, destroyQueue_.end());
  if (doomed.empty()) return;

  // Children go with their parent.
  for (GameObject* o : doomed) o->doomed_ = true;
  // The list grows while it is walked, so grandchildren and deeper are reached too. The flag keeps
  // a child that was also queued by itself from being listed twice.
  for (std::size_t i = 0; i < doomed.size(); ++i) {
    for (GameObject* child : doomed[i]->children()) {
      if (!child->doomed_) {
        child->doomed_ = true;
        doomed.push_back(child);
      }
    }
  }
  auto isDoomed = [](const GameObject* o) { return o->doomed_; };
  // This must come before the objects are erased: the test reads each component's object, and
  // freed objects would leave dangling pointers here.
  components_.erase(std::remove_if(components_.begin(), components_.end(),
                                   [&](Component* c) { return isDoomed(&c->gameObject()); }),
                    components_.end());
  unstarted_.erase(std::remove_if(unstarted_.begin(), unstarted_.end(),
                                  [&](Component* c) { return isDoomed(&c->gameObject()); }),
                   unstarted_.end());
  for (GameObject* o : doomed) {
    // Only a surviving parent needs unlinking; links inside a doomed subtree go away with it.
    if (o->parent() && !isDoomed(o->parent())) o->SetParent(nullptr);
    if (auto named = byName_.find(o->name()); named != byName_.end()) {
      std::erase(named->second, o);
      if (named->second.empty()) byName_.erase(named);
    }
  }
  moving_.erase(std::remove_if(moving_.begin(), moving_.end(), isDoomed), moving_.end());
  // Last, since dropping the scene's reference may free the object, and the steps above still read
  // it.
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [&](const auto& o) { return isDoomed(o.get()); }),
                 objects_.end());
}

void Scene::DeliverCallbacks() {
  std::vector<std::function<void()>> callbacks;
  {
    std::lock_guard lock(callbacksMutex_);
    // Callbacks run after the lock is released. One that queues another would otherwise deadlock
    // on this mutex; its new callback waits for the next delivery.
    callbacks.swap(callbacks_);
  }
  for (auto& fn : callbacks) fn();
}

void Scene::Frame(float dt) {
  if (!begun_) Begin();
  time_ += dt;
  ++frameCount_;

  DeliverCallbacks();
  DeliverInput();

  StartPending();
  // Components created by an Update are not updated until the next frame, after StartPending has
  // dealt with them.
  const auto count = components_.size();
  for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->enabled && c->gameObject().ActiveInHierarchy()) c->Update(dt);
  }

  AdvanceAnimations(dt);
  scheduler_.RunDue(time_);
  // Runs after updates, animations and timed calls, so a Destroy without delay made in any of them
  // takes effect in this same frame.
  RemoveDestroyed();

  // Comes last so that the commit covers what every step of the frame wrote.
  if (services_.prefs) services_.prefs->Commit();
}

}  // namespace engine
