/*
 * Checks how a shop card answers a purchase: one chime, a flash that fades and a new level label,
 * with only the chime dropped when sounds are muted. The fixture opens the shop with enough money
 * for the first purchase.
 */
#include <gtest/gtest.h>

#include "game/ui/CardFeedback.h"
#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

struct CardFeedbackTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
    c().ButtonClicker->TotalClicks = 1e6;
    OpenTab("OpenShopButton");
    Step();
  }
  engine::GameObject& card() { return Obj("UpgradeClick.CurrObj1"); }
  game::CardFeedback& feedback() { return *card().GetComponent<game::CardFeedback>(); }
  int Chimes() { return card().audioSource()->playRequests; }
};

TEST_F(CardFeedbackTest, APurchaseChimesFlashesTheCardAndShowsItsLevel) {
  EXPECT_EQ(Text("UpgradeClick.Level"), "Lv 0");
  // Read before the click, because the flash changes this same colour.
  const engine::Color rest = card().image()->color;
  Click("UpgradeClick.CurrObj1");
  Click("UpgradeClick.CurrObj1");  // two clicks in a frame: one purchase, one answer
  Step();
  Step();
  EXPECT_EQ(c().UpgradeClick->PlaceUpgrade, 2);
  EXPECT_EQ(Chimes(), 1);
  EXPECT_GT(feedback().flash(), 0.9f);
  EXPECT_GT(card().image()->color.r, rest.r + 0.2f);
  // The label runs one behind the field: PlaceUpgrade 1 reads Lv 0, and 2 reads Lv 1.
  EXPECT_EQ(Text("UpgradeClick.Level"), "Lv 1");
  Step(0.1f, 5);
  EXPECT_EQ(feedback().flash(), 0.f);
  EXPECT_FLOAT_EQ(card().image()->color.r, rest.r);
  EXPECT_TRUE(card().button()->repeatWhileHeld);
}

TEST_F(CardFeedbackTest, MutedSoundsKeepThePurchaseQuietButTheFlashStays) {
  c().ButtonClicker->MuteMusic();
  Click("UpgradeClick.CurrObj1");
  Step();
  Step();
  EXPECT_EQ(Chimes(), 0);
  EXPECT_GT(feedback().flash(), 0.9f);
}

}  // namespace
