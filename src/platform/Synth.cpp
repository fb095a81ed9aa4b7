/*
 * Builds sounds as float samples and packs them into WAV bytes. A table pairs names with maker
 * functions; each maker sizes a silent buffer, mixes tones into it with AddTone and calls
 * Normalise last, since overlapping tones add up without a limit. No state is kept and the noise
 * has a fixed seed, so the same name and rate give the same samples.
 */
#include "platform/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {
namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

float Midi(int note) {
  // Note 69 is 440 Hz and 12 notes double the pitch, so note 57 gives 440 * 2^-1 = 220 Hz.
  return 440.f * std::pow(2.f, static_cast<float>(note - 69) / 12.f);
}

// Adds a decaying tone into `out`, wrapping past the end so a loop has no seam.
void AddTone(std::vector<float>& out, int rate, float start, float length, float freq, float amp,
             float decay, const std::vector<float>& partials, bool wrap) {
  const int n = static_cast<int>(length * rate);
  const int first = static_cast<int>(start * rate);
  const float attack = 0.006f;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / rate;
    // The 6 ms ramp from zero keeps the start from clicking; the exponential fades the tone over
    // its whole length.
    const float env = std::min(1.f, t / attack) * std::exp(-t * decay);
    float v = 0.f;
    for (std::size_t p = 0; p < partials.size(); ++p) {
      // Partial p sounds at p + 1 times the base frequency, so one call makes whole multiples
      // only.
      v += partials[p] * std::sin(kTwoPi * freq * static_cast<float>(p + 1) * t);
    }
    std::size_t at = static_cast<std::size_t>(first + i);
    if (at >= out.size()) {
      if (!wrap) break;
      // The last melody note starts at 9.375 s and lasts 1.4 s in a 10 s buffer, so its final
      // 0.775 s is added to the start of the loop.
      at %= out.size();
    }
    out[at] += amp * env * v;
  }
}

void Normalise(std::vector<float>& samples, float peak) {
  float top = 0.f;
  for (float s : samples) top = std::max(top, std::fabs(s));
  // Silence has no peak to scale by; going on would divide by zero.
  if (top <= 0.f) return;
  for (float& s : samples) s *= peak / top;
}

// Four bars over C - Am - F - G at 96 beats a minute: a plucked arpeggio, a
// soft bass and a bell melody on the pentatonic scale.
std::vector<float> Music(int rate) {
  const float beat = 60.f / 96.f;
  const int bars = 4;
  // 16 beats of 0.625 s make 10 s, or 441000 samples at 44100 Hz.
  std::vector<float> out(static_cast<std::size_t>(bars * 4 * beat * rate), 0.f);
  const int roots[bars] = {48, 45, 41, 43};
  const int chords[bars][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
  // Melody in eighths, 0 is a rest.
  const int melody[bars * 8] = {72, 0, 76, 79, 0,  76, 74, 0,  //
                                72, 0, 69, 0,  72, 74, 76, 0,  //
                                77, 0, 76, 72, 0,  69, 72, 0,  //
                                74, 0, 79, 0,  76, 0,  74, 0};
  for (int bar = 0; bar < bars; ++bar) {
    const float t0 = bar * 4 * beat;
    for (int b = 0; b < 4; ++b) {
      AddTone(out, rate, t0 + b * beat, 1.2f, Midi(roots[bar]), 0.32f, 3.f, {1.f, 0.35f}, true);
    }
    for (int e = 0; e < 8; ++e) {
      // Over the eight eighths this picks chord notes 0 1 2 1 1 2 0 1, so the C bar plays 60 64 67
      // 64 64 67 60 64.
      const int note = chords[bar][(e % 4 == 3) ? 1 : e % 3];
      AddTone(out, rate, t0 + e * beat / 2.f, 0.6f, Midi(note), 0.12f, 7.f, {1.f, 0.5f, 0.2f},
              true);
      if (const int m = melody[bar * 8 + e]) {
        AddTone(out, rate, t0 + e * beat / 2.f, 1.4f, Midi(m), 0.2f, 2.6f, {1.f, 0.25f, 0.1f},
                true);
      }
    }
  }
  Normalise(out, 0.7f);
  return out;
}

// Struck iron: a few inharmonic partials ringing down at their own rates
// over a short noisy strike.
std::vector<float> Clink(int rate) {
  std::vector<float> out(static_cast<std::size_t>(0.7f * rate), 0.f);
  const float partials[][3] = {{1180.f, 1.f, 9.f},
                               {2950.f, 0.6f, 14.f},
                               {4420.f, 0.45f, 20.f},
                               {6210.f, 0.3f, 28.f},
                               {760.f, 0.35f, 12.f}};
  // One call per partial, because AddTone has a single decay per call and these frequencies are
  // not multiples of one base.
  for (const auto& p : partials) AddTone(out, rate, 0.f, 0.7f, p[0], p[1], p[2], {1.f}, false);
  std::uint32_t noise = 0x1234567u;
  // The noise lasts 10 ms, 441 samples at 44100 Hz, and fades in a straight line so it ends
  // without a step.
  for (int i = 0; i < rate / 100; ++i) {
    noise = noise * 1664525u + 1013904223u;
    const float n = static_cast<float>(noise >> 8) / static_cast<float>(1u << 24) * 2.f - 1.f;
    out[static_cast<std::size_t>(i)] += 0.6f * n * (1.f - static_cast<float>(i) / (rate / 100));
  }
  Normalise(out, 0.8f);
  return out;
}

std::vector<float> Click(int rate) {
  std::vector<float> out(static_cast<std::size_t>(0.07f * rate), 0.f);
  AddTone(out, rate, 0.f, 0.07f, 1650.f, 1.f, 70.f, {1.f, 0.3f}, false);
  AddTone(out, rate, 0.f, 0.07f, 420.f, 0.6f, 45.f, {1.f}, false);
  Normalise(out, 0.45f);
  return out;
}

// A purchase: two quick bell notes rising a fifth, bright like a coin.
std::vector<float> Purchase(int rate) {
  std::vector<float> out(static_cast<std::size_t>(0.4f * rate), 0.f);
  AddTone(out, rate, 0.f, 0.3f, Midi(88), 0.8f, 14.f, {1.f, 0.4f, 0.15f}, false);
  // Starts while the first note still rings and ends at 0.07 + 0.33 = 0.4 s, the length of the
  // buffer.
  AddTone(out, rate, 0.07f, 0.33f, Midi(95), 1.f, 11.f, {1.f, 0.3f, 0.1f}, false);
  Normalise(out, 0.5f);
  return out;
}

// Low byte first, as WAV requires, whatever the byte order of the machine.
void Put16(std::vector<unsigned char>& out, std::uint16_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xff));
  out.push_back(static_cast<unsigned char>(v >> 8));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xffff));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}

void PutTag(std::vector<unsigned char>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

// One row of the clip table. SynthesizeClip and SynthClipNames both read the table, so a new sound
// needs only its maker and a row.
struct Clip {
  const char* name;
  std::vector<float> (*make)(int rate);
};
constexpr Clip kClips[] = {
    {"music", Music}, {"clink", Clink}, {"button", Click}, {"purchase", Purchase}};

}  // namespace

std::vector<float> SynthesizeClip(const std::string& name, int rate) {
  for (const Clip& clip : kClips) {
    if (name == clip.name) return clip.make(rate);
  }
  return {};
}

std::vector<std::string> SynthClipNames() {
  std::vector<std::string> names;
  for (const Clip& clip : kClips) names.emplace_back(clip.name);
  return names;
}

std::vector<unsigned char> ToWav(const std::vector<float>& samples, int rate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<unsigned char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out the 8 bytes of tag and size before it: 44 - 8 = 36 plus the data. For
  // 441000 samples that is 882036 in a file of 882044 bytes.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<std::uint32_t>(rate));
  Put32(out, static_cast<std::uint32_t>(rate * 2));
  Put16(out, 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float s : samples) {
    // Clamped before scaling, so a sample beyond full scale flattens at 32767 or -32767 instead of
    // wrapping to the other sign.
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
    Put16(out, static_cast<std::uint16_t>(v));
  }
  return out;
}

}  // namespace platform
