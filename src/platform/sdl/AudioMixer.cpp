/*
 * Drives SDL_mixer from the scene's audio sources, with channels split into a reserved range for
 * loops and the rest for one-shots. Sync passes this object to sources_ as its backend, whose
 * callbacks load clips through a cache and record each channel's peak and volume in voices_.
 * Rebalance then turns those records into one-shot volumes. Open has to succeed first, since it
 * sizes voices_ and Sync does nothing until then.
 */
#include "platform/sdl/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>

#include "engine/DebugLog.h"
#include "platform/Synth.h"

namespace platform {
namespace {

constexpr int kLoopChannels = 4;
constexpr int kChannels = 20;
// What the voices may reach together, short of full scale.
constexpr float kHeadroom = 0.92f;

// The largest sample of a loaded clip, 0..1 (the mixer's 16-bit format).
float PeakOf(const Mix_Chunk& chunk) {
  // alen counts bytes, hence half as many samples. Widening to int lets abs take -32768, which
  // yields exactly 1.
  const auto* samples = reinterpret_cast<const Sint16*>(chunk.abuf);
  int top = 0;
  for (Uint32 i = 0; i < chunk.alen / 2; ++i) top = std::max(top, std::abs(int{samples[i]}));
  return static_cast<float>(top) / 32768.f;
}

int Volume(const engine::AudioSource& s) {
  if (s.mute) return 0;
  return static_cast<int>(std::clamp(s.volume, 0.f, 1.f) * MIX_MAX_VOLUME);
}

}  // namespace

AudioMixer::AudioMixer(std::filesystem::path soundsDir) : soundsDir_(std::move(soundsDir)) {}

AudioMixer::~AudioMixer() {
  if (!open_) return;
  // Playback stops before the chunks it reads are freed, and the device closes last.
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : clips_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioMixer::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::DebugLog::Info(std::string("no audio device, playing silently: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(kSynthRate, AUDIO_S16SYS, 2, 1024) != 0) {
    engine::DebugLog::Info(std::string("no audio device, playing silently: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  voices_.assign(kChannels, {});
  // Keeps channels 0 to 3 out of the search Mix_PlayChannel(-1) makes, so a one-shot cannot take a
  // loop's place.
  Mix_ReserveChannels(kLoopChannels);
  open_ = true;
  return true;
}

// A failed lookup is cached as null too, so a missing clip is searched for and warned about once.
// Files win over synthesis, .wav before .ogg.
Mix_Chunk* AudioMixer::Clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  for (const char* ext : {".wav", ".ogg"}) {
    const auto file = soundsDir_ / (name + ext);
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) chunk = Mix_LoadWAV(file.c_str());
    if (chunk) break;
  }
  if (!chunk) {
    const auto samples = SynthesizeClip(name);
    if (!samples.empty()) {
      auto wav = ToWav(samples);
      chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    }
  }
  if (!chunk) engine::DebugLog::Warning("no sound for clip " + name);
  if (chunk) peaks_[chunk] = PeakOf(*chunk);
  clips_[name] = chunk;
  return chunk;
}

int AudioMixer::PlayOnce(const std::string& clip, float volume) {
  Mix_Chunk* chunk = Clip(clip);
  if (!chunk || volume <= 0.f) return -1;
  // With all 16 unreserved channels busy this returns -1 and the sound is dropped.
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel >= 0) {
    voices_[static_cast<std::size_t>(channel)] = {peaks_[chunk], volume};
    // Run at once, because the channel still has the volume its previous sound left.
    Rebalance();
  }
  return channel;
}

int AudioMixer::FreeLoopChannel() const {
  for (int channel = 0; channel < kLoopChannels; ++channel) {
    if (!sources_.LoopTaken(channel)) return channel;
  }
  return -1;
}

void AudioMixer::Sync(const engine::Scene& scene) {
  if (!open_) return;
  sources_.Sync(scene, *this);
  Rebalance();  // one-shots that ended give their share back
}

int AudioMixer::StartLoop(const engine::AudioSource& source) {
  Mix_Chunk* chunk = Clip(source.clip);
  const int channel = FreeLoopChannel();
  return chunk && channel >= 0 ? Mix_PlayChannel(channel, chunk, -1) : -1;
}

void AudioMixer::StopLoop(int loop) {
  Mix_HaltChannel(loop);
}

void AudioMixer::KeepLoop(int loop, const engine::AudioSource& source) {
  Mix_Volume(loop, Volume(source));
  const Mix_Chunk* playing = Mix_GetChunk(loop);
  // Refreshed on every call, so Rebalance counts a muted loop as 0 and gives its share to the
  // one-shots.
  voices_[static_cast<std::size_t>(loop)] = {
      playing ? peaks_[playing] : 0.f, static_cast<float>(Volume(source)) / MIX_MAX_VOLUME};
}

void AudioMixer::PlayOnce(const engine::AudioSource& source) {
  PlayOnce(source.clip, std::clamp(source.volume, 0.f, 1.f));
}

void AudioMixer::Rebalance() {
  float loops = 0.f;
  float shots = 0.f;
  for (int channel = 0; channel < kChannels; ++channel) {
    const Voice& v = voices_[static_cast<std::size_t>(channel)];
    // Voices of ended sounds stay in voices_, so only channels still playing count.
    if (Mix_Playing(channel)) (channel < kLoopChannels ? loops : shots) += v.peak * v.volume;
  }
  // Loops keep their own volume and one-shots share what is left. Loops at 0.3 leave 0.62; shots
  // summing to 1.24 get gain 0.5, and one at volume 0.8 is set to 51 of 128. Loops past the
  // headroom silence the shots. With no shots the gain stays 1, avoiding a division by zero.
  const float budget = std::max(0.f, kHeadroom - loops);
  const float gain = shots > budget ? budget / shots : 1.f;
  for (int channel = kLoopChannels; channel < kChannels; ++channel) {
    const Voice& v = voices_[static_cast<std::size_t>(channel)];
    // Rounded down, so the voices together stay under the headroom.
    if (Mix_Playing(channel))
      Mix_Volume(channel, static_cast<int>(v.volume * gain * MIX_MAX_VOLUME));
  }
}

}  // namespace platform
