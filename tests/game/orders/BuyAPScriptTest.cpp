/*
 * Checks the exchange of money for AP: its tariff, the purchase, the countdown, the ways to
 * shorten it and the payout. The same fields serve as offer and as running state: while TimerSet
 * is false IdleBuyTimer1 and DoAnvilPoints1 describe the tariff, and once it is true they hold the
 * seconds left and the AP due. SetToZero prices the base tariff from the player's rating, and the
 * payout brings that tariff back. Handlers are called directly where a rule has to hold even
 * without the button's lock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

struct BuyAPScriptTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
    // The exchange of a new game, as the setup's confirmation begins it.
    ASSERT_TRUE(scene().Call("OfflineScript.LoadNull"));
    // A player past the exchange's gate, as the save will give him back.
    c().Tutorial->player.Level = game::Tutorial::kTopLevel;
    // Saved before the tab is opened, so that a load finds the raised level.
    c().OfflineScript->Save();
    OpenTab("OpenHamButton");  // the exchange is on the hammer panel
    Step(1.f / 60.f, 2);
  }
  game::BuyAPScript& ex() { return *c().BuyAPScript; }
  double& money() { return c().ButtonClicker->TotalClicks; }
  // Sets the rating and prices the base tariff for it.
  void AtRating(int r) {
    // The rating has to be set first, because SetToZero prices from it.
    c().LevelsSwordGenerator->PlayerRating = r;
    ASSERT_TRUE(scene().Call("BuyAPScript.SetToZero"));
    Step();
  }
  // Puts an exchange in progress without paying for it, so a test can begin at any time left.
  void Run(float secondsLeft, float ap = 1000.f) {
    ex().TimerSet = true;
    ex().IdleBuyTimer1 = secondsLeft;
    ex().DoAnvilPoints1 = ap;
  }
};

TEST_F(BuyAPScriptTest, NewSceneOffersTheBaseTariff) {
  // The base offer is 50000 money for 1000 AP after 1800 s, shown as 30 minutes. With no money and
  // nothing running, the buy button and both shortening buttons are off.
  EXPECT_EQ(Text("BuyAPScript.ReqMoneyTxt"), "50K $");
  EXPECT_EQ(Text("BuyAPScript.ReqAPText"), "1K AP");
  EXPECT_EQ(Text("BuyAPScript.ImageTime"), "00:00:30:00");
  EXPECT_FALSE(Interactable("BuyAPScript.MoneyButton1"));
  EXPECT_FALSE(Interactable("BuyAPScript.buttons[0]"));
  EXPECT_FALSE(Interactable("BuyAPScript.buttons[1]"));
}

// Base tariff per rating. With n = rating + 1 the price is 50000 n², the time 1800 / n and the AP
// 1000 n⁵: rating 1 gives 200000, 900 s and 32000 AP.
struct LadderCase {
  int rating;
  float basePrice, baseSeconds, baseAP;
};

TEST_F(BuyAPScriptTest, LadderDoublesElevenTimesAboveTheBaseAndNeverBelowIt) {
  const LadderCase cases[] = {
      {0, 50000, 1800, 1000}, {1, 200000, 900, 32000}, {3, 800000, 450, 1024000}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.rating);
    AtRating(k.rating);
    EXPECT_EQ(ex().ReqMoney1, k.basePrice);
    EXPECT_EQ(ex().IdleBuyTimer1, k.baseSeconds);
    EXPECT_EQ(ex().DoAnvilPoints1, k.baseAP);
    // The ladder already stands at its base, so this click must change nothing.
    Click("BuyAPScript.DownButton");
    Step();
    EXPECT_EQ(ex().ReqMoney1, k.basePrice);
    // Each end shows on its button: off there, and only there.
    EXPECT_FALSE(Interactable("BuyAPScript.DownButton"));
    EXPECT_TRUE(Interactable("BuyAPScript.UpButton"));
    // Two clicks more than the eleven steps there are, to show that the top holds. Eleven
    // doublings make the factor 2048.
    for (int i = 0; i < 13; ++i) {
      Click("BuyAPScript.UpButton");
      Step();
      if (i == 0) {
        EXPECT_TRUE(Interactable("BuyAPScript.DownButton"));
      }
    }
    EXPECT_EQ(ex().ReqMoney1, k.basePrice * 2048);
    EXPECT_EQ(ex().IdleBuyTimer1, k.baseSeconds * 2048);
    EXPECT_EQ(ex().DoAnvilPoints1, k.baseAP * 2048);
    EXPECT_FALSE(Interactable("BuyAPScript.UpButton"));
    EXPECT_TRUE(Interactable("BuyAPScript.DownButton"));
    ASSERT_TRUE(scene().Call("BuyAPScript.SetMoneyUP"));  // the rule holds without the button
    EXPECT_EQ(ex().ReqMoney1, k.basePrice * 2048);
    // Eleven steps down undo the eleven doublings exactly, because doubling and halving lose no
    // float precision here.
    for (int i = 0; i < 11; ++i) {
      Click("BuyAPScript.DownButton");
      Step();
    }
    EXPECT_EQ(ex().ReqMoney1, k.basePrice);
    EXPECT_EQ(ex().IdleBuyTimer1, k.baseSeconds);
  }
}

// Past rating 1289 the cube of (r + 1) no longer fits a 32-bit integer.
TEST_F(BuyAPScriptTest, HighRatingsPriceTheTariffWithoutOverflow) {
  for (int r : {1300, 5000}) {
    SCOPED_TRACE(r);
    AtRating(r);
    // Kept as a double so the expected value cannot overflow either: for rating 1300 the price is
    // 1301² * 50000 = 84630050000.
    const double next = r + 1;
    EXPECT_FLOAT_EQ(ex().ReqMoney1, static_cast<float>(next * next * 50000));
    EXPECT_FLOAT_EQ(ex().DoAnvilPoints1, static_cast<float>(1000 * std::pow(next, 5)));
    Click("BuyAPScript.UpButton");
    Step();
    // One step up doubles the base factor of 50000.
    EXPECT_FLOAT_EQ(ex().ReqMoney1, static_cast<float>(next * next * 100000));
  }
}

TEST_F(BuyAPScriptTest, BuyingWithExactlyThePriceRunsTheCountdown) {
  money() = 49999;
  Step();
  EXPECT_FALSE(Interactable("BuyAPScript.MoneyButton1"));
  // Called past the disabled button: with one unit too little the handler itself has to refuse.
  ASSERT_TRUE(scene().Call("BuyAPScript.Set1"));
  EXPECT_FALSE(ex().TimerSet);

  money() = 50000;
  Step();
  Click("BuyAPScript.MoneyButton1");
  Step(0.5f);
  EXPECT_EQ(money(), 0);
  EXPECT_TRUE(ex().TimerSet);
  for (const char* locked :
       {"BuyAPScript.UpButton", "BuyAPScript.DownButton", "BuyAPScript.MoneyButton1"}) {
    EXPECT_FALSE(Interactable(locked)) << locked;
  }
  // The video can shorten a running exchange, so its button comes on while the tariff buttons
  // lock.
  EXPECT_TRUE(Interactable("BuyAPScript.buttons[0]"));
  // One second off each time a whole second has gathered.
  Step(0.5f, 2);
  EXPECT_EQ(ex().IdleBuyTimer1, 1799.f);
  EXPECT_EQ(Text("BuyAPScript.RemainTime"), "00:00:29:59");
  EXPECT_EQ(Text("BuyAPScript.RemainAP"), "1K");
  Step(0.5f, 3);
  // Six frames of 0.5 s have passed since the purchase, and two seconds are off.
  EXPECT_EQ(ex().IdleBuyTimer1, 1798.f);
}

TEST_F(BuyAPScriptTest, AnExchangeAtZeroIsPaidOnTheNextTickToBalanceAndOrder) {
  const struct {
    const char* name;
    float secondsLeft;
    bool cut;
  } cases[] = {
      {"cut of 1800 s with 600 s left", 600.f, true},
      // A tariff of fractional seconds ticks past 0 before it is paid.
      {"fraction of a second left", 0.4f, false},
  };
  auto& ap = *c().AnvilPointsScript;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    // Both counters restart at 0, so each case shows its own payout alone.
    ap.TotalAnvilPoints = 0;
    ap.DeltaAnvilPoints = 0;
    Run(k.secondsLeft);
    Step();
    if (k.cut) {
      // A video watched to the end; its reward lands at the next frame's start.
      Click("BuyAPScript.buttons[0]");
      Step(0.1f, 2);
      // The cut is larger than the 600 s left and stops at 0 instead of going negative. The
      // exchange still counts as running until a tick pays it.
      EXPECT_EQ(ex().IdleBuyTimer1, 0.f);
      EXPECT_TRUE(ex().TimerSet);
    }
    // These 2.4 s leave room for the tick past 0 and the one that pays. The exact 1000 below also
    // shows that the payout comes once.
    Step(0.1f, 24);
    EXPECT_FALSE(ex().TimerSet);
    EXPECT_EQ(ap.TotalAnvilPoints, 1000);
    // The payout counts towards the current order as well as the balance.
    EXPECT_EQ(ap.DeltaAnvilPoints, 1000);
    EXPECT_EQ(Text("BuyAPScript.RemainTime"), "00:00:00:00");
    EXPECT_EQ(ex().ReqMoney1, 50000.f);
    EXPECT_EQ(ex().IdleBuyTimer1, 1800.f);
    EXPECT_EQ(ex().DoAnvilPoints1, 1000.f);  // the idle tariff again
  }
}

// A cut takes 1800 s, so 4000 becomes 2200. Half an emerald is not enough, and without a running
// exchange nothing is spent.
TEST_F(BuyAPScriptTest, EmeraldCutNeedsAnEmeraldAndARunningExchange) {
  const struct {
    double emeralds;
    bool running;
    double emeraldsAfter;
    float secondsAfter;
  } cases[] = {{2, true, 1, 2200},
               {1, true, 0, 2200},
               {0, true, 0, 4000},
               {0.5, true, 0.5, 4000},
               {3, false, 3, 4000}};
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.emeralds << " " << k.running);
    c().DonatScript->TotalEmeralds = k.emeralds;
    ex().TimerSet = k.running;
    ex().IdleBuyTimer1 = 4000;
    ASSERT_TRUE(scene().Call("BuyAPScript.EmeraldSkipTimer"));
    EXPECT_EQ(c().DonatScript->TotalEmeralds, k.emeraldsAfter);
    EXPECT_EQ(ex().IdleBuyTimer1, k.secondsAfter);
  }
}

// Both clicks come with no step between them. One cut leaves 5000 - 1800 = 3200 s; a second would
// leave 1400 s.
TEST_F(BuyAPScriptTest, TwoEmeraldClicksInOneFrameSpendOnlyTheEmeraldThereIs) {
  c().DonatScript->TotalEmeralds = 1;
  Run(5000);
  Step();
  ASSERT_TRUE(Interactable("BuyAPScript.buttons[1]"));
  Click("BuyAPScript.buttons[1]");
  Click("BuyAPScript.buttons[1]");
  Step();
  EXPECT_EQ(c().DonatScript->TotalEmeralds, 0);
  EXPECT_EQ(ex().IdleBuyTimer1, 3200.f);
  EXPECT_FALSE(Interactable("BuyAPScript.buttons[1]"));
}

TEST_F(BuyAPScriptTest, ANonPositiveTimerBonusCountsAsOne) {
  for (float bonus : {0.f, -2.f}) {
    ex().ApTimerBonus = bonus;
    AtRating(0);
    Step();
    // The field itself is put back to 1, so the repricing that follows gives the plain 1800 s.
    EXPECT_EQ(ex().ApTimerBonus, 1.f);
    AtRating(0);
    EXPECT_EQ(ex().IdleBuyTimer1, 1800.f);
  }
}

}  // namespace
