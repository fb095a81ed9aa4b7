#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "engine/Audio.h"
#include "engine/Scene.h"

namespace platform {

// What a sound backend does for the scene's audio sources. A loop is known by
// the backend's handle (negative: none).
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual int StartLoop(const engine::AudioSource& source) = 0;
  virtual void StopLoop(int loop) = 0;
  virtual void KeepLoop(int loop, const engine::AudioSource& source) = 0;  // volume, mute
  virtual void PlayOnce(const engine::AudioSource& source) = 0;
};

// Follows the scene's audio sources every frame, the same for the desktop
// mixer and the browser: each new play request of an active, unmuted source
// plays once; a loop runs while its object is active; sources that went away
// stop their loops.
class AudioSources {
 public:
  // The backend hears each source at its volume times the player's level.
  void Sync(const engine::Scene& scene, AudioBackend& backend) {
    for (auto& [source, state] : sources_) state.touched = false;
    const engine::AudioLevels& levels = scene.audioLevels();
    for (const auto& o : scene.objects()) {
      const engine::AudioSource* own = o->audioSource();
      if (!own) continue;
      engine::AudioSource leveled = *own;
      leveled.volume *= own->music ? levels.music : levels.effects;
      const engine::AudioSource* s = &leveled;
      State& state = sources_[own];
      state.touched = true;
      const bool active = o->ActiveInHierarchy();
      const bool requested = s->playRequests > state.seenRequests;
      state.seenRequests = s->playRequests;
      if (s->loop) {
        const bool want = active && (state.loop >= 0 || requested || s->playOnStart);
        if (want && state.loop < 0) {
          state.loop = backend.StartLoop(*s);
        } else if (!active && state.loop >= 0) {
          backend.StopLoop(state.loop);
          state.loop = -1;
        }
        if (state.loop >= 0) backend.KeepLoop(state.loop, *s);
      } else if (requested && active && !s->mute) {
        backend.PlayOnce(*s);
      }
    }
    for (auto it = sources_.begin(); it != sources_.end();) {
      if (!it->second.touched) {
        if (it->second.loop >= 0) backend.StopLoop(it->second.loop);
        it = sources_.erase(it);
      } else {
        ++it;
      }
    }
  }
  // Whether some source's loop holds this handle.
  bool LoopTaken(int loop) const {
    return std::any_of(sources_.begin(), sources_.end(),
                       [loop](const auto& s) { return s.second.loop == loop; });
  }

 private:
  struct State {
    int seenRequests = 0;
    int loop = -1;
    bool touched = false;
  };
  std::map<const engine::AudioSource*, State> sources_;
};

}  // namespace platform
