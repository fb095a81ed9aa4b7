#include <gtest/gtest.h>

#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

// The game chooses its feedback sounds: a click taken by a button plays the
// shop's click, a press on the anvil its clink, and the mute button silences
// the clink with the rest.
struct FeedbackSoundsTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
  }
  int Clicks() { return Obj("ShopMenu").audioSource()->playRequests; }
  int Clinks() { return Obj("Anvil").audioSource()->playRequests; }
};

TEST_F(FeedbackSoundsTest, TakenClicksAndAnvilPressesPlayTheirSounds) {
  Press("MarketButton");  // the market button has its own sound
  Step();
  EXPECT_EQ(Clicks(), 1);
  Click("UpgradeClick.CurrObj1");  // not affordable: the click is not taken
  Step();
  EXPECT_EQ(Clicks(), 1);
  Click("OpenKarmaButton");
  Step();
  EXPECT_EQ(Clicks(), 2);

  Press("MarketButton");
  Step();
  Press("Anvil");
  Step();
  EXPECT_EQ(Clinks(), 1);
}

TEST_F(FeedbackSoundsTest, MutedSoundsKeepTheAnvilQuiet) {
  Click("MuteButton");
  Step();
  Press("Anvil");
  Step();
  EXPECT_EQ(Clinks(), 0);
  Click("MuteButton");
  Step();
  Press("Anvil");
  Step();
  EXPECT_EQ(Clinks(), 1);
}

}  // namespace
