/*
 * Moves a game object by sampling keyframe tracks at a running clip time and writing the values
 * into its transform and alpha. AnimationPlayer::Advance steps the time, applies the tracks and
 * then calls the scene operations whose time has passed. Animator sits on top and decides from its
 * float parameters whether its motion clip runs and how fast. Both keep pointers into their own
 * maps, which stay valid as entries are added. A clip has to be added before it can be played.
 */
#include "engine/Animation.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/DebugLog.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

// Keys must be in order of time. With keys (0, 0) and (2, 10), t = 0.5 gives u = 0.25 and so 2.5;
// with InOut u becomes 0.15625 and the result 1.5625.
float AnimTrack::Sample(float t) const {
  if (keys.empty()) return 0.f;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const Keyframe& b = keys[i];
    if (t <= b.time) {
      const Keyframe& a = keys[i - 1];
      const float span = b.time - a.time;
      float u = span > 0.f ? (t - a.time) / span : 1.f;
      if (ease == Ease::InOut) u = u * u * (3.f - 2.f * u);
      return a.value + (b.value - a.value) * u;
    }
  }
  return keys.back().value;
}

void AnimationPlayer::AddClip(AnimationClip clip) {
  // The name is copied first because the clip, name included, is moved away. A clip of the same
  // name is replaced in place.
  auto name = clip.name;
  clips_[name] = std::move(clip);
}

bool AnimationPlayer::HasClip(const std::string& name) const {
  return clips_.count(name) != 0;
}

void AnimationPlayer::Play(const std::string& name) {
  if (!HasClip(name)) {
    // The set is shared by all players, so a missing name is reported once in the whole process.
    static std::set<std::string> reported;
    if (reported.insert(name).second) DebugLog::Warning("animation clip not found: " + name);
    return;
  }
  current_ = name;
  clip_.p = &clips_.find(name)->second;
  time_ = 0.f;
  // Below 0, so that an event at time 0 passes the strict `>` test in Advance.
  firedUpTo_ = -1.f;
  playing_ = true;
  ++playCount_;
}

void AnimationPlayer::Stop() {
  playing_ = false;
}

void AnimationPlayer::Advance(GameObject& target, float dt) {
  if (!playing_) return;
  const AnimationClip& clip = Current();
  // Taken once, at the first advance, and kept for all later clips. Taking it again in mid-move
  // would let relative tracks drift.
  if (!restCaptured_) {
    restX_ = target.transform.position.x;
    restY_ = target.transform.position.y;
    restCaptured_ = true;
  }
  time_ += dt * speed;
  if (clip.loop && clip.duration > 0.f) {
    // Keeps the overshoot: 2.3 s into a 1 s loop goes on at 0.3. A looping clip of no length takes
    // the other branch and stops at once.
    time_ = std::fmod(time_, clip.duration);
  } else if (time_ >= clip.duration) {
    time_ = clip.duration;
    // Cleared before the events are called, so a clip started by an event keeps playing. The last
    // pose is still applied below.
    playing_ = false;
  }
  Apply(target);
  if (clip.loop) return;
  const float from = firedUpTo_;
  // Stored before the calls, because an event that plays a clip resets it and a later write would
  // undo that.
  firedUpTo_ = time_;
  // Clips live in a map, so `clip` stays valid when an event plays another one
  // on this player; the events after it then wait for their own clip's time.
  for (const AnimEvent& e : clip.events) {
    if (e.time > from && e.time <= time_) target.scene().Call(e.operation);
  }
}

const AnimationClip& AnimationPlayer::Current() {
  // Looks the clip up again after a copy of the player, which starts without the pointer.
  if (!clip_.p) clip_.p = &clips_.at(current_);
  return *clip_.p;
}

void AnimationPlayer::Apply(GameObject& target) const {
  for (const AnimTrack& track : clip_.p->tracks) {
    const float v = track.Sample(time_);
    switch (track.property) {
      case AnimProperty::PositionX:
        target.transform.position.x = track.relative ? restX_ + v : v;
        break;
      case AnimProperty::PositionY:
        target.transform.position.y = track.relative ? restY_ + v : v;
        break;
      case AnimProperty::ScaleX:
        target.transform.scale.x = v;
        break;
      case AnimProperty::ScaleY:
        target.transform.scale.y = v;
        break;
      case AnimProperty::Alpha:
        target.alpha = v;
        break;
      case AnimProperty::Rotation:
        target.transform.rotation = v;
        break;
    }
  }
}

float Animator::GetFloat(const std::string& name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.f : it->second;
}

float Animator::Read(Resolved& r, const std::string& name) {
  // A parameter never set reads 0, as GetFloat has it; the entry made here
  // holds that 0 until it is set.
  if (!r.value.p || r.name != name) {
    r.name = name;
    // The pointer follows later SetFloat calls, as they write to the same map entry.
    r.value.p = &floats_[name];
  }
  return *r.value.p;
}

void Animator::Advance(GameObject& target, float dt) {
  if (motionClip.empty()) return;
  const bool active = activeParameter.empty() || Read(active_, activeParameter) > 0.f;
  if (!active) {
    // Let a running stroke finish, then rest.
    if (motion.isPlaying()) motion.Advance(target, dt);
    return;
  }
  // A motion clip that does not loop is started again here each time it has ended.
  if (!motion.isPlaying()) motion.Play(motionClip);
  // A negative speed counts as 0 and holds the pose.
  motion.speed = speedParameter.empty() ? 1.f : std::max(0.f, Read(speed_, speedParameter));
  motion.Advance(target, dt);
}

}  // namespace engine
