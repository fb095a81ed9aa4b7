/*
 * Synthesizes the game's sounds by name and checks the raw samples for length, loudness and a
 * smooth loop, then packs known samples into a WAV image and reads the bytes back. The clips are
 * made at 8000 samples a second, so a sample count divided by 8000 is a length in seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Synth.h"

namespace {

TEST(SynthTest, EveryGameSoundIsAudibleAndInRange) {
  const struct {
    const char* name;
    float minSeconds, maxSeconds;
  } cases[] = {{"music", 6.f, 30.f}, {"clink", 0.2f, 1.5f}, {"button", 0.02f, 0.3f}};
  for (const auto& k : cases) {
    const auto samples = platform::SynthesizeClip(k.name, 8000);
    const float seconds = static_cast<float>(samples.size()) / 8000.f;
    EXPECT_GE(seconds, k.minSeconds) << k.name;
    EXPECT_LE(seconds, k.maxSeconds) << k.name;
    float peak = 0.f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.2f) << k.name;
    EXPECT_LE(peak, 1.f) << k.name;
  }
  EXPECT_TRUE(platform::SynthesizeClip("no-such-sound").empty());
}

TEST(SynthTest, MusicLoopsWithoutAClickAtTheSeam) {
  const auto music = platform::SynthesizeClip("music", 8000);
  ASSERT_GT(music.size(), 2u);
  // Tails that run past the end are folded into the start, so the last and
  // first samples are neighbours of one continuous wave.
  float largestStep = 0.f;
  for (std::size_t i = 1; i < music.size(); ++i) {
    largestStep = std::max(largestStep, std::fabs(music[i] - music[i - 1]));
  }
  // The jump from the last sample back to the first may be no larger than the largest jump inside
  // the clip.
  EXPECT_LE(std::fabs(music.back() - music.front()), largestStep);
}

TEST(SynthTest, WavImageHoldsTheSamples) {
  const std::vector<float> samples = {0.f, 1.f, -1.f, 0.5f};
  const auto wav = platform::ToWav(samples, 8000);
  ASSERT_EQ(wav.size(), 44u + 2u * samples.size());
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVE", 4), 0);
  auto sample = [&](std::size_t i) {
    // Samples are stored low byte first: 01 80 gives 0x8001, or 32769, which the cast turns into
    // -32767.
    return static_cast<std::int16_t>(wav[44 + 2 * i] | (wav[45 + 2 * i] << 8));
  };
  EXPECT_EQ(sample(1), 32767);
  EXPECT_EQ(sample(2), -32767);
  // 0.5 * 32767 is 16383.5, so this expects rounding up, not truncation.
  EXPECT_EQ(sample(3), 16384);
}

}  // namespace
