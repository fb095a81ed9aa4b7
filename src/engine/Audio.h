#pragma once

#include <string>

namespace engine {

// An audio source as plain state: the platform's mixer watches `playRequests`
// and `mute` and plays the clip; headless runs simply count.
struct AudioSource {
  std::string clip;  // sound name below assets/Sounds, without extension
  bool mute = false;
  bool loop = false;
  bool playOnStart = false;
  float volume = 1.f;
  bool music = false;  // follows the player's music level, else the effects level
  int playRequests = 0;

  void Play() { ++playRequests; }
};

}  // namespace engine
