/*
 * Checks the time warps, which pay one to three days of production at once for emeralds. A test
 * sets the production rates or a running exchange, buys a warp through its button and compares the
 * gains with the texts of the result panel. Balances are read before the warp and compared as
 * differences, since the wallets need not start at zero. Other tests cover the warp's effect on
 * running timers and the movement of the result panel.
 */
#include <gtest/gtest.h>

#include "PremiumFixture.h"

namespace {

using testing_support::PremiumFixture;

struct TimeWarpTest : PremiumFixture {
  game::DnUpgTimeWarps& warps() { return *c().DnUpgTimeWarps; }
  // Holds the price of the third and dearest warp, so whichever button is asked for can be paid.
  void Warp(int button = 1) {
    Hold(warps().but3.money);
    ClickInOneFrame("DnUpgTimeWarps.button" + std::to_string(button), 1);
  }
};

// The production set before the warp, the button to press, then the expected gains and their
// texts.
struct Production {
  double cps;
  float secondsToKarma;
  float upgradedKarma;
  int button;
  double money;
  double karma;
  const char* moneyText;
  const char* karmaText;
};

class WarpArithmeticTest : public TimeWarpTest, public ::testing::WithParamInterface<Production> {};

TEST_P(WarpArithmeticTest, PaysTheDaysAndShowsThem) {
  const Production& p = GetParam();
  c().ButtonClicker->UpgradedCPS = p.cps;
  c().KarmaScript->SecondsToKarma = p.secondsToKarma;
  c().KarmaScript->UpgradedKarma = p.upgradedKarma;
  const double money = c().ButtonClicker->TotalClicks;
  const double karma = c().KarmaScript->TotalKarma;
  Warp(p.button);
  EXPECT_EQ(c().ButtonClicker->TotalClicks - money, p.money);
  EXPECT_EQ(c().KarmaScript->TotalKarma - karma, p.karma);
  EXPECT_EQ(Text("DnUpgTimeWarps.MoneyAfter"), p.moneyText);
  EXPECT_EQ(Text("DnUpgTimeWarps.KarmaAfter"), p.karmaText);
  EXPECT_EQ(Text("DnUpgTimeWarps.APAfter"), "0 AP");
}

// A day is 86400 seconds, so 2.5 per second gives 216000. One period of 60 s paying 3 karma gives
// 86400 / 60 * 3 = 4320. A period of 0 means no karma and must not be divided by. The label
// shortens 37028.6 to 37.03K.
INSTANTIATE_TEST_SUITE_P(
    Days, WarpArithmeticTest,
    ::testing::Values(Production{2.5, 0.f, 1.f, 1, 2.5 * 86400, 0, "216K $", "0 Karma"},
                      Production{0, 60.f, 3.f, 1, 0, 4320, "0 $", "4.32K Karma"},
                      // 259200 / 7 = 37028.57 periods, rounded to one decimal
                      Production{1, 7.f, 1.f, 3, 259200, 37028.6, "259.2K $", "37.03K Karma"}));

TEST_F(TimeWarpTest, ButtonsReadTheirPriceAndLength) {
  const char* expected[][2] = {{"10", "1 Day"}, {"15", "2 Days"}, {"20", "3 Days"}};
  for (int i = 0; i < 3; ++i) {
    const std::string b = "DnUpgTimeWarps.button" + std::to_string(i + 1);
    EXPECT_EQ(Text(b + ".Price"), expected[i][0]);
    EXPECT_EQ(Text(b + ".Gain"), expected[i][1]);
  }
}

// Ten emeralds cover one purchase, so the second click in the same frame finds nothing left and
// the gain is a single day, 86400.
TEST_F(TimeWarpTest, TenEmeraldsBuyOnlyTheFirstWarpAndOnlyOnce) {
  c().ButtonClicker->UpgradedCPS = 1;
  const double money = c().ButtonClicker->TotalClicks;
  Hold(10);
  EXPECT_TRUE(Interactable("DnUpgTimeWarps.button1"));
  EXPECT_FALSE(Interactable("DnUpgTimeWarps.button2"));
  EXPECT_FALSE(Interactable("DnUpgTimeWarps.button3"));
  ClickInOneFrame("DnUpgTimeWarps.button1", 2);
  EXPECT_EQ(Emeralds(), 0);
  EXPECT_EQ(c().ButtonClicker->TotalClicks - money, 86400);
}

// The warp sets the timer to 0 and shows the points due, but leaves the payment to the exchange
// itself. The later steps, 1.25 s in all, let it tick, pay once and clear TimerSet. The amount due
// is read before the warp so that the payment can be checked against it.
TEST_F(TimeWarpTest, FinishesARunningExchangeWhichPaysOnItsNextTick) {
  game::BuyAPScript& ex = *c().BuyAPScript;
  c().ButtonClicker->TotalClicks = ex.ReqMoney1;
  ASSERT_TRUE(scene().Call("BuyAPScript.Set1"));
  Step();
  ex.IdleBuyTimer1 = 500.f;
  const double ap = c().AnvilPointsScript->TotalAnvilPoints;
  const float due = ex.DoAnvilPoints1;
  ASSERT_GT(due, 0.f);
  Warp();
  EXPECT_EQ(ex.IdleBuyTimer1, 0.f);
  EXPECT_EQ(warps().TempAnvilPoints, due);
  EXPECT_EQ(Text("DnUpgTimeWarps.APAfter"), "1K AP");
  Step(0.25f, 5);
  EXPECT_FALSE(ex.TimerSet);
  EXPECT_EQ(c().AnvilPointsScript->TotalAnvilPoints - ap, due);
}

// The remaining time ends at exactly 0 and does not go negative.
TEST_F(TimeWarpTest, CutsTheBonusTimeToZero) {
  c().AdToBonus->isSet = true;
  c().AdToBonus->TimeAll = 1800;
  Warp();
  EXPECT_EQ(c().AdToBonus->TimeAll, 0);
}

// Each warp shows its own result, not what an earlier warp left behind.
TEST_F(TimeWarpTest, ALaterWarpWithoutKarmaOrExchangeShowsNone) {
  // The first warp has to produce both karma and points, which the assertions confirm; otherwise
  // the zeros after the second would prove nothing.
  c().KarmaScript->SecondsToKarma = 60.f;
  c().BuyAPScript->TimerSet = true;
  c().BuyAPScript->DoAnvilPoints1 = 1000.f;
  Warp();
  ASSERT_GT(warps().TempaKarma, 0);
  ASSERT_GT(warps().TempAnvilPoints, 0);
  c().KarmaScript->SecondsToKarma = 0.f;
  c().BuyAPScript->TimerSet = false;
  Warp();
  EXPECT_EQ(Text("DnUpgTimeWarps.KarmaAfter"), "0 Karma");
  EXPECT_EQ(Text("DnUpgTimeWarps.APAfter"), "0 AP");
}

TEST_F(TimeWarpTest, ResultPanelComesInAndGoesBackOnClose) {
  engine::GameObject& result = Obj("TimeWarpResult");
  // Taken before the warp, so the last check compares with the panel's real resting place instead
  // of a fixed number.
  const float hidden = result.transform.position.y;
  Warp();
  Step(0.1f, 5);
  EXPECT_EQ(result.transform.position.y, 0.f);
  ASSERT_TRUE(Interactable("TimeWarpResult.CloseButton"));
  ClickInOneFrame("TimeWarpResult.CloseButton", 1);
  EXPECT_EQ(warps().Animation1->current(), "TimeWarp2");
  Step(0.1f, 5);
  EXPECT_EQ(result.transform.position.y, hidden);
}

}  // namespace
