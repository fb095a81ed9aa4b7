#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "platform/Synth.h"
#include "platform/sdl/AudioMixer.h"
#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

// The mixer on SDL's dummy audio driver: it opens like a real device, so the
// channels' state can be read back.
struct AudioMixerTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    mixer = std::make_unique<platform::AudioMixer>("/nonexistent");
    ASSERT_TRUE(mixer->Open());
    Build();
    Step();
    mixer->Sync(scene());
  }
  void TearDown() override {
    mixer.reset();
    WorkshopFixture::TearDown();
  }
  // The anvil's clink, given a clip long enough to be still playing when looked at.
  void PressAnvilWithALongClink() {
    Obj("Anvil").audioSource()->clip = "music";
    Press("Anvil");
    Step();
    mixer->Sync(scene());
  }
  // Channels playing besides the loops.
  int OneShots() {
    int n = 0;
    for (int ch = 4; ch < Mix_AllocateChannels(-1); ++ch) n += Mix_Playing(ch);
    return n;
  }
  void StopOneShots() {
    for (int ch = 4; ch < Mix_AllocateChannels(-1); ++ch) Mix_HaltChannel(ch);
  }
  std::unique_ptr<platform::AudioMixer> mixer;
};

TEST_F(AudioMixerTest, MusicLoopsAtItsVolumeAndTheMuteButtonSilencesEverything) {
  const engine::AudioSource& music = *Obj("MainCamera").audioSource();
  ASSERT_TRUE(music.loop);
  EXPECT_EQ(Mix_Playing(0), 1);
  EXPECT_EQ(Mix_Volume(0, -1), static_cast<int>(music.volume * MIX_MAX_VOLUME));

  Click("MuteButton");
  Step();
  mixer->Sync(scene());
  EXPECT_EQ(Mix_Playing(0), 1);  // muted, not stopped: it goes on where it was
  EXPECT_EQ(Mix_Volume(0, -1), 0);
  PressAnvilWithALongClink();
  EXPECT_EQ(OneShots(), 0);

  Click("MuteButton");
  Step();
  mixer->Sync(scene());
  EXPECT_EQ(Mix_Volume(0, -1), static_cast<int>(music.volume * MIX_MAX_VOLUME));
  StopOneShots();  // the mute button's own click
  PressAnvilWithALongClink();
  EXPECT_EQ(OneShots(), 1);
}

TEST_F(AudioMixerTest, PlayRequestsOfASourceArePlayedOnceAndLoopsStopWithTheirObject) {
  engine::AudioSource& shop = Obj("ShopMenu").AddAudioSource();
  shop.clip = "music";  // long enough to be still playing when looked at
  shop.Play();
  mixer->Sync(scene());
  EXPECT_EQ(OneShots(), 1);
  mixer->Sync(scene());  // the same request is not played twice
  EXPECT_EQ(OneShots(), 1);

  Obj("MainCamera").SetActive(false);
  mixer->Sync(scene());
  EXPECT_EQ(Mix_Playing(0), 0);
  Obj("MainCamera").SetActive(true);
  mixer->Sync(scene());
  EXPECT_EQ(Mix_Playing(0), 1);
}

// The loudest tenth of a second of a clip at a source's volume, as RMS in dB.
double LoudestDb(const std::vector<float>& samples, float volume) {
  const std::size_t window = platform::kSynthRate / 10;
  double best = 0.0;
  for (std::size_t at = 0; at + window <= samples.size(); at += window / 4) {
    double sum = 0.0;
    for (std::size_t i = at; i < at + window; ++i) sum += double{samples[i]} * samples[i];
    best = std::max(best, sum / window);
  }
  return 10.0 * std::log10(best * volume * volume);
}

TEST_F(AudioMixerTest, TheClinkSitsWithinSixDecibelsOfTheMusic) {
  const double music =
      LoudestDb(platform::SynthesizeClip("music"), Obj("MainCamera").audioSource()->volume);
  const double clink =
      LoudestDb(platform::SynthesizeClip("clink"), Obj("Anvil").audioSource()->volume);
  EXPECT_LE(clink - music, 6.0) << "clink " << clink << " dB, music " << music << " dB";
}

// What the mixer hands the device, after its own mixing of every channel.
std::atomic<int> loudest{0};
std::atomic<long> mixedSamples{0};
void Listen(void*, Uint8* stream, int len) {
  const auto* samples = reinterpret_cast<const Sint16*>(stream);
  int top = 0;
  for (int i = 0; i < len / 2; ++i) top = std::max(top, std::abs(int{samples[i]}));
  if (top > loudest) loudest = top;
  mixedSamples += len / 2;
}

TEST_F(AudioMixerTest, TenOverlappingClinksOverTheMusicNeverReachFullScale) {
  ASSERT_EQ(Mix_Playing(0), 1);  // the music is on
  for (int i = 0; i < 10; ++i) {
    Press("Anvil");
    Step();
    mixer->Sync(scene());
  }
  ASSERT_EQ(OneShots(), 10);
  loudest = 0;
  mixedSamples = 0;
  Mix_SetPostMix(Listen, nullptr);
  // The dummy device plays in real time; the clinks ring for 0.7 s.
  for (int i = 0; i < 100 && mixedSamples < platform::kSynthRate / 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Mix_SetPostMix(nullptr, nullptr);
  ASSERT_GE(mixedSamples, platform::kSynthRate / 2);
  EXPECT_GT(loudest, 32768 / 4);  // the burst was heard
  EXPECT_LT(loudest, 32767);
}

}  // namespace
