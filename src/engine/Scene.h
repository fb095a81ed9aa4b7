#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/DeviceClock.h"
#include "engine/GameObject.h"
#include "engine/PrefsStore.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"

namespace engine {

class AdService;
class Haptics;
class PurchaseService;
class SaveTransfer;

// The services a scene hands to its components. The host fills them: the
// client with the platform's, tests and the runner with in-memory stand-ins.
struct Services {
  Resources* resources = nullptr;
  PrefsStore* prefs = nullptr;
  DeviceClock* clock = nullptr;
  AdService* ads = nullptr;
  PurchaseService* store = nullptr;
  Haptics* haptics = nullptr;
  SaveTransfer* transfer = nullptr;
};

// The player's sound levels, 0..1, applied over every source's own volume by
// the platform's mixer: music sources follow `music`, all others `effects`.
struct AudioLevels {
  float music = 1.f;
  float effects = 1.f;
};

// One scene: its objects in scene order, the components in scene order, the
// bound operations, the frame clock, the scheduler and the input queue.
//
// A frame (Frame(dt)) runs: 1. queued service callbacks, 2. input in arrival
// order, 3. Start (first time) and Update(dt) of every active component,
// 4. animations, due delayed calls and timed tasks, then destructions,
// 5. the prefs-store commit. Rendering is the client's, after the frame.
class Scene {
 public:
  explicit Scene(Services services, std::uint64_t seed = 1);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // --- objects
  GameObject& CreateObject(const std::string& name, GameObject* parent = nullptr);
  // Copies widgets and placement of `original` into a new root object.
  GameObject& Instantiate(const GameObject& original, const std::string& name);
  GameObject* Find(const std::string& name) const;
  std::shared_ptr<GameObject> Handle(GameObject& object) const;
  const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
  // Destroyed in step 4 of the first frame whose time has reached now + delay
  // (the earliest such time, when asked more than once).
  void Destroy(GameObject& object, float delay = 0.f);

  // --- operations
  void RegisterOperation(const std::string& name, std::function<void()> fn);
  bool Call(const std::string& name);  // false when unknown
  // An operation taking one whole number (a product index, say).
  void RegisterArgOperation(const std::string& name, std::function<void(int)> fn);
  bool Call(const std::string& name, int argument);  // false when unknown
  bool HasOperation(const std::string& name) const;
  std::vector<std::string> OperationNames() const;
  // Binds a button to an operation by name (the operation may be registered later).
  void Bind(GameObject& buttonObject, const std::string& operation);
  void Bind(GameObject& buttonObject, const std::string& operation, int argument);

  // --- time and scheduling
  double time() const { return time_; }
  std::uint64_t frameCount() const { return frameCount_; }
  void After(float seconds, std::function<void()> fn);
  void InvokeOperation(const std::string& name, float seconds);

  // --- input, queued and delivered in the next frame's step 2
  void QueuePress(GameObject& object);
  void QueueRelease(GameObject& object);
  void QueueClick(GameObject& object);
  void QueueSubmit(GameObject& object, std::string text);
  // Service callbacks, delivered in step 1 on the main thread. Safe to call
  // from any thread.
  void QueueCallback(std::function<void()> fn);
  // Runs the callbacks queued so far, as a frame's step 1 does; for a last
  // save between frames.
  void DeliverCallbacks();
  // Whether a button click on this object would be taken now.
  static bool Clickable(const GameObject& object);
  // The sound of a click taken by a button, chosen by the game (may be null).
  void SetClickSound(AudioSource* sound) { clickSound_ = sound; }
  const AudioSource* clickSound() const { return clickSound_; }
  static bool Pressable(const GameObject& object);
  AudioLevels& audioLevels() { return audioLevels_; }
  const AudioLevels& audioLevels() const { return audioLevels_; }

  // --- run
  void Begin();  // Awake of all components, then Start of all, in scene order
  void Frame(float dt);

  Services& services() { return services_; }
  Random& random() { return random_; }

 private:
  friend class GameObject;
  void RegisterComponent(Component* component);
  void StartPending();
  void DeliverInput();
  void AdvanceAnimations(float dt);
  void RemoveDestroyed();
  void AddMoving(GameObject& object);

  struct InputEvent {
    enum class Kind { Press, Release, Click, Submit } kind;
    std::weak_ptr<GameObject> object;
    std::string text;
  };

  Services services_;
  Random random_;
  Scheduler scheduler_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  // Objects by name, each list in scene order: Find gives the first.
  std::unordered_map<std::string, std::vector<GameObject*>> byName_;
  // Objects with an animation, animator or particle system, in scene order.
  std::vector<GameObject*> moving_;
  std::size_t advancing_ = 0;  // index in moving_ while AdvanceAnimations runs
  bool inAdvance_ = false;
  std::uint64_t activityEpoch_ = 1;
  std::uint64_t nextSerial_ = 1;
  std::vector<Component*> components_;
  std::vector<Component*> unstarted_;
  std::map<std::string, std::function<void()>> operations_;
  std::map<std::string, std::function<void(int)>> argOperations_;
  std::vector<InputEvent> input_;
  AudioSource* clickSound_ = nullptr;
  AudioLevels audioLevels_;
  std::mutex callbacksMutex_;
  std::vector<std::function<void()>> callbacks_;
  std::vector<std::pair<double, std::weak_ptr<GameObject>>> destroyQueue_;
  double time_ = 0.0;
  std::uint64_t frameCount_ = 0;
  bool begun_ = false;
};

}  // namespace engine
