#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/Audio.h"
#include "engine/Scene.h"

namespace platform {

// Plays the scene's audio sources through the page's Web Audio context, as
// the desktop mixer does through SDL: the same synthesised clips, loops that
// follow their source's activity and mute flag, one-shots on each new play
// request. The page resumes the context on the first touch, as browsers ask.
class WebAudio {
 public:
  WebAudio();
  // Once per frame, after the scene's frame.
  void Sync(const engine::Scene& scene);

 private:
  struct SourceState {
    int seenRequests = 0;
    int loop = -1;  // the page's handle of a playing loop
    bool touched = false;
  };
  std::map<const engine::AudioSource*, SourceState> sources_;
  std::set<std::string> clips_;
};

}  // namespace platform
