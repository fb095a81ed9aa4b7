/*
 * Checks the cues around orders: the badge and pulse on the orders button, the hand-in celebration
 * and the exchange countdown. Tests set the game's fields directly and step, since the cues follow
 * those values frame by frame.
 */
#include <gtest/gtest.h>

#include "game/ui/OrderCues.h"
#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

struct OrderCuesTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
    Step();
  }
  bool Shown(const std::string& name) { return Obj(name).ActiveInHierarchy(); }
};

TEST_F(OrderCuesTest, TheOrdersButtonSpeaksUpAtAHundredPercentUntilHandedIn) {
  game::AnvilPointsScript& ap = *c().AnvilPointsScript;
  EXPECT_TRUE(Shown("OrderBarIdle"));  // no order: the calm cover
  EXPECT_FALSE(Shown("OrdersButton.Badge"));
  ap.ReqAPToLevelUp = 100;
  ap.DeltaAnvilPoints = 99;
  Step();
  EXPECT_FALSE(Shown("OrderBarIdle"));
  EXPECT_FALSE(Shown("OrdersButton.Badge"));
  ap.DeltaAnvilPoints = 100;
  // A quarter second in, the pulse has moved the scale away from its resting 1.
  Step(0.25f);
  EXPECT_TRUE(Shown("OrdersButton.Badge"));
  EXPECT_NE(Obj("OrdersButton").transform.scale.x, 1.f);  // pulsing
  EXPECT_EQ(Text("AnvilPointsScript.ReqAP"), "100%");     // the game's own text stays
  // Zeroing both fields puts the order back to none, which must also return the scale to exactly
  // 1.
  ap.ReqAPToLevelUp = 0;
  ap.DeltaAnvilPoints = 0;
  Step();
  EXPECT_FALSE(Shown("OrdersButton.Badge"));
  EXPECT_EQ(Obj("OrdersButton").transform.scale.x, 1.f);
}

TEST_F(OrderCuesTest, AHandInCelebratesWithTheNewTitleForAMoment) {
  EXPECT_FALSE(Shown("HandInCelebration"));
  c().LevelsSwordGenerator->PlayerRating += 1;
  Step();
  Step();
  ASSERT_TRUE(Shown("HandInCelebration"));
  EXPECT_EQ(Text("HandInCelebration.Title"), "You're a Apprentice");
  EXPECT_TRUE(Obj("HandInCelebration.Coins").particleSystem()->playing);
  // After 2.5 s more the celebration must have ended by itself.
  Step(0.1f, 25);
  EXPECT_FALSE(Shown("HandInCelebration"));
}

TEST_F(OrderCuesTest, ALoadedRatingIsNoCause) {
  c().NastrokiaPers->FirstStart = false;
  c().LevelsSwordGenerator->PlayerRating = 4;
  c().OfflineScript->Save();
  // Committed before the rebuild so that the new scene loads rating 4. The jump from loading must
  // not pass for a hand-in.
  prefs_.Commit();
  Build();
  Step(0.1f, 3);
  ASSERT_EQ(c().LevelsSwordGenerator->PlayerRating, 4);
  EXPECT_FALSE(Shown("HandInCelebration"));
}

TEST_F(OrderCuesTest, TheExchangeCountsDownBesideTheAPBalance) {
  game::BuyAPScript& ex = *c().BuyAPScript;
  EXPECT_EQ(Text("OrderCues.Countdown"), "");
  ex.TimerSet = true;
  // Seconds round up: 1781.2 counts as 1782, which is 29 * 60 + 42.
  ex.IdleBuyTimer1 = 1781.2f;
  Step();
  EXPECT_EQ(Text("OrderCues.Countdown"), "29:42");
  ex.TimerSet = false;
  Step();
  EXPECT_EQ(Text("OrderCues.Countdown"), "");
}

}  // namespace
