#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "platform/AudioMixer.h"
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

}  // namespace
