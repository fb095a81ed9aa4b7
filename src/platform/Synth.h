#pragma once

#include <string>
#include <vector>

namespace platform {

inline constexpr int kSynthRate = 44100;

// The game's sounds, made at start instead of shipped: "music" (a short
// looping tune), "button" (a soft click), "clink" (hammer on iron) and
// "purchase" (a coin-bright chime).
// Mono samples in -1..1; empty for a name it does not know.
std::vector<float> SynthesizeClip(const std::string& name, int rate = kSynthRate);
// Every name SynthesizeClip makes.
std::vector<std::string> SynthClipNames();

// A 16-bit mono WAV file image of the samples, for the mixer to load.
std::vector<unsigned char> ToWav(const std::vector<float>& samples, int rate = kSynthRate);

}  // namespace platform
