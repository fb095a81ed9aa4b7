/*
 * Synthesises each clip once, hands it to the page under its name, and from then on starts and
 * stops sounds by that name. Sync() passes the scene to sources_, which gets this object as its
 * backend for starting, keeping and stopping loops and for one-shots. clips_ gates both kinds of
 * start until LoadClips() has run.
 */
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
  // Always within 0 to 1: a volume of 1.4 gives 1, and mute gives 0 whatever the volume.
  return s.mute ? 0.f : std::clamp(s.volume, 0.f, 1.f);
}

}  // namespace

void WebAudio::LoadClips() {
  if (!clips_.empty()) return;
  for (const std::string& name : SynthClipNames()) {
    const std::vector<float> samples = SynthesizeClip(name);
    // The page takes a slice, which copies, so samples may be freed at the end of each round.
    tf_audio_clip(name.c_str(), samples.data(), static_cast<int>(samples.size()), kSynthRate);
    clips_.insert(name);
  }
}

void WebAudio::Sync(const engine::Scene& scene) {
  sources_.Sync(scene, *this);
}

int WebAudio::StartLoop(const engine::AudioSource& source) {
  return clips_.count(source.clip) ? tf_audio_loop(source.clip.c_str()) : -1;
}

void WebAudio::StopLoop(int loop) {
  // Forgets the volume too, so a later loop with the same handle has its own sent afresh.
  volumes_.erase(loop);
  tf_audio_stop(loop);
}

void WebAudio::KeepLoop(int loop, const engine::AudioSource& source) {
  // Every frame, for every loop: the page is called only when it changed.
  const float volume = Volume(source);
  // A new loop is sent its volume even at first sight; after that 0.5, 0.5, 0 makes one call for
  // 0.5 and one for 0.
  auto [it, fresh] = volumes_.try_emplace(loop, volume);
  if (!fresh && it->second == volume) return;
  it->second = volume;
  tf_audio_volume(loop, volume);
}

void WebAudio::PlayOnce(const engine::AudioSource& source) {
  if (clips_.count(source.clip)) tf_audio_once(source.clip.c_str(), Volume(source));
}

}  // namespace platform
