#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Scene.h"
#include "platform/AudioSources.h"

struct Mix_Chunk;

namespace platform {

// Plays the scene's audio sources through SDL2_mixer: follows their play
// requests, loops and mute flags every frame. A clip is assets/Sounds/<clip>
// (.wav/.ogg) when such a file exists, else one of the synthesised sounds.
// Without an audio device everything is silently skipped (logged once).
// The voices share a headroom: whenever their peaks together would pass it,
// every one-shot is turned down alike, so a burst of clinks never clips.
class AudioMixer : private AudioBackend {
 public:
  explicit AudioMixer(std::filesystem::path soundsDir);
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  bool Open();
  bool available() const { return open_; }

  // Once per frame, after the scene's frame.
  void Sync(const engine::Scene& scene);

 private:
  int StartLoop(const engine::AudioSource& source) override;
  void StopLoop(int loop) override;
  void KeepLoop(int loop, const engine::AudioSource& source) override;
  void PlayOnce(const engine::AudioSource& source) override;
  Mix_Chunk* Clip(const std::string& name);
  int PlayOnce(const std::string& clip, float volume);
  int FreeLoopChannel() const;
  // Sets every playing channel's volume from its source's volume and the
  // shared gain of the one-shots.
  void Rebalance();

  // Loops play on the reserved channels below kLoopChannels, one-shots above.
  struct Voice {
    float peak = 0.f;    // the clip's peak, 0..1
    float volume = 0.f;  // the source's volume, 0..1
  };

  std::filesystem::path soundsDir_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> clips_;
  std::map<const Mix_Chunk*, float> peaks_;  // of each loaded clip, 0..1
  std::vector<Voice> voices_;                // by channel
  AudioSources sources_;
};

}  // namespace platform
