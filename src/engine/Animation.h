#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// A pointer into its owner's own containers, kept to skip a lookup. A copy
// (of the owner) starts without it and looks it up again.
template <class T>
struct OwnPointer {
  T* p = nullptr;
  OwnPointer() = default;
  OwnPointer(const OwnPointer&) {}
  OwnPointer& operator=(const OwnPointer&) {
    p = nullptr;
    return *this;
  }
};

class GameObject;

// What a track of a clip drives on the animated object.
enum class AnimProperty { PositionX, PositionY, ScaleX, ScaleY, Alpha, Rotation };

struct Keyframe {
  float time = 0.f;
  float value = 0.f;
};

// How a track moves between two keyframes: evenly, or starting and ending
// slowly (smoothstep).
enum class Ease { Linear, InOut };

// Keyframes hold their ends. Position tracks are offsets from the object's
// rest position when `relative` is set.
struct AnimTrack {
  AnimProperty property = AnimProperty::Alpha;
  std::vector<Keyframe> keys;
  bool relative = false;
  Ease ease = Ease::Linear;
  float Sample(float t) const;
};

// A scene operation a clip calls when its time passes `time` (clips of a
// non-looping kind only; an event at 0 fires as the clip starts).
struct AnimEvent {
  float time = 0.f;
  std::string operation;
};

struct AnimationClip {
  std::string name;
  float duration = 0.f;
  bool loop = false;
  std::vector<AnimTrack> tracks;
  std::vector<AnimEvent> events;
};

// Plays named clips on its own object. Clips are scene content, added when
// the scene is built.
class AnimationPlayer {
 public:
  void AddClip(AnimationClip clip);
  bool HasClip(const std::string& name) const;
  // Starts the clip from its beginning. An unknown name is logged, once.
  void Play(const std::string& name);
  void Stop();
  // Advances the clip and applies it to `target`.
  void Advance(GameObject& target, float dt);

  const std::string& current() const { return current_; }
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }
  int playCount() const { return playCount_; }
  float speed = 1.f;

 private:
  void Apply(GameObject& target) const;

  std::map<std::string, AnimationClip> clips_;
  std::string current_;
  OwnPointer<const AnimationClip> clip_;  // clips_[current_]
  const AnimationClip& Current();
  float time_ = 0.f;
  bool playing_ = false;
  float firedUpTo_ = -1.f;  // events at or before this time have been called
  bool restCaptured_ = false;
  float restX_ = 0.f;
  float restY_ = 0.f;
  int playCount_ = 0;
};

// Named float parameters. A looping motion clip can be tied to them: it plays
// while `activeParameter` is above 0, at the speed `speedParameter` gives.
class Animator {
 public:
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const;
  // The parameter itself, for a caller that sets it every frame: found once,
  // it stays valid as long as the animator.
  float& Float(const std::string& name) { return floats_[name]; }

  std::string activeParameter;
  std::string speedParameter;
  AnimationPlayer motion;
  std::string motionClip;

  void Advance(GameObject& target, float dt);

 private:
  // activeParameter and speedParameter, resolved while their names stay.
  struct Resolved {
    std::string name;
    OwnPointer<const float> value;
  };
  float Read(Resolved& r, const std::string& name);
  std::map<std::string, float> floats_;
  Resolved active_;
  Resolved speed_;
};

}  // namespace engine
