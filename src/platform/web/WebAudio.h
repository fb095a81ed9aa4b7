#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/Audio.h"
#include "engine/Scene.h"
#include "platform/AudioSources.h"

namespace platform {

// Plays the scene's audio sources through the page's Web Audio context, as
// the desktop mixer does through SDL: the same synthesised clips, loops that
// follow their source's activity and mute flag, one-shots on each new play
// request. The page resumes the context on the first touch, as browsers ask.
class WebAudio : private AudioBackend {
 public:
  // Once per frame, after the scene's frame.
  void Sync(const engine::Scene& scene);
  // Synthesises the clips and hands them to the page (a tenth of a second or
  // more, so not before the first frame); sources play once they are there.
  void LoadClips();

 private:
  // Loops are known by the page's handle.
  int StartLoop(const engine::AudioSource& source) override;
  void StopLoop(int loop) override;
  void KeepLoop(int loop, const engine::AudioSource& source) override;
  void PlayOnce(const engine::AudioSource& source) override;

  AudioSources sources_;
  std::set<std::string> clips_;
  std::map<int, float> volumes_;  // each loop's, as last given to the page
};

}  // namespace platform
