#include "platform/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "platform/Synth.h"

namespace platform {
namespace {

// clang-format off
EM_JS(void, tf_audio_clip, (const char* name, const float* samples, int count, int rate), {
  Tapforge.audioClip(UTF8ToString(name), HEAPF32.slice(samples >> 2, (samples >> 2) + count), rate);
});
EM_JS(void, tf_audio_once, (const char* name, float volume), {
  Tapforge.audioOnce(UTF8ToString(name), volume);
});
EM_JS(int, tf_audio_loop, (const char* name), {
  return Tapforge.audioLoop(UTF8ToString(name));
});
EM_JS(void, tf_audio_volume, (int loop, float volume), {
  Tapforge.audioVolume(loop, volume);
});
EM_JS(void, tf_audio_stop, (int loop), {
  Tapforge.audioStop(loop);
});
// clang-format on

float Volume(const engine::AudioSource& s) {
  return s.mute ? 0.f : std::clamp(s.volume, 0.f, 1.f);
}

}  // namespace

WebAudio::WebAudio() {
  for (const char* name : {"music", "button", "clink", "purchase"}) {
    const std::vector<float> samples = SynthesizeClip(name);
    tf_audio_clip(name, samples.data(), static_cast<int>(samples.size()), kSynthRate);
    clips_.insert(name);
  }
}

void WebAudio::Sync(const engine::Scene& scene) {
  for (auto& [source, state] : sources_) state.touched = false;
  for (const auto& o : scene.objects()) {
    const engine::AudioSource* s = o->audioSource();
    if (!s) continue;
    SourceState& state = sources_[s];
    state.touched = true;
    const bool active = o->ActiveInHierarchy();
    const bool requested = s->playRequests > state.seenRequests;
    state.seenRequests = s->playRequests;
    if (!clips_.count(s->clip)) continue;
    if (s->loop) {
      const bool want = active && (state.loop >= 0 || requested || s->playOnStart);
      if (want && state.loop < 0) {
        state.loop = tf_audio_loop(s->clip.c_str());
      } else if (!active && state.loop >= 0) {
        tf_audio_stop(state.loop);
        state.loop = -1;
      }
      if (state.loop >= 0) tf_audio_volume(state.loop, Volume(*s));
    } else if (requested && active && !s->mute) {
      tf_audio_once(s->clip.c_str(), Volume(*s));
    }
  }
  for (auto it = sources_.begin(); it != sources_.end();) {
    if (!it->second.touched) {
      if (it->second.loop >= 0) tf_audio_stop(it->second.loop);
      it = sources_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
