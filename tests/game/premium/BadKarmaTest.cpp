/*
 * Checks the exchange of karma for a lasting money multiplier. The amount buttons change a pending
 * amount, and Sacrifice moves that amount from the karma held to the sacrificed total and raises
 * BadMoney. Labels and the button's enabled state are refreshed by the frame, so the tests Step
 * before reading them, while the amounts themselves change inside the call.
 */
#include <gtest/gtest.h>

#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

struct BadKarmaTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
  }
  game::BadKarma& bk() { return *c().BadKarma; }
  double& karma() { return c().KarmaScript->TotalKarma; }
};

// The multiplier starts at 1, and both expected values fit adding 10 * amount / (new total + 1): 1
// + 1000 / 101 = 10.90099, then + 500 / 151 = 14.21225. The result therefore depends on how the
// karma is split up; these numbers hold for 100 followed by 50.
TEST_F(BadKarmaTest, WorkedExampleThroughTheKarmaPanel) {
  karma() = 150;
  OpenTab("OpenKarmaButton");
  // Ten clicks of 10 each wait for the one Step below and are all taken in it.
  for (int i = 0; i < 10; ++i) Click("BadKarma.UpButton");
  Step();
  EXPECT_EQ(bk().TheoryBadKarma, 100);
  EXPECT_TRUE(Interactable("BadKarma.ButSacrifice"));
  Click("BadKarma.ButSacrifice");
  Step();
  EXPECT_EQ(bk().TotalBadKarma, 100);
  EXPECT_NEAR(c().ButtonClicker->BadMoney, 10.90099, 5e-6);
  EXPECT_EQ(karma(), 50);
  EXPECT_EQ(bk().TheoryBadKarma, 0);
  EXPECT_EQ(Text("BadKarma.BKText"), "100");
  EXPECT_EQ(Text("BadKarma.BadMoneyTxt"), "10.9x");  // big-number text keeps 2 decimals
  EXPECT_EQ(Text("BadKarma.TBadKarma"), "+0");
  EXPECT_FALSE(Interactable("BadKarma.ButSacrifice"));

  Click("BadKarma.AllButton");
  Step();
  Click("BadKarma.ButSacrifice");
  Step();
  EXPECT_EQ(bk().TotalBadKarma, 150);
  EXPECT_NEAR(c().ButtonClicker->BadMoney, 14.21225, 5e-6);
  EXPECT_EQ(karma(), 0);
  // The multiplier reaches the money per press.
  Press("MarketButton");  // BACK
  Step();
  Press();
  Step();
  EXPECT_NEAR(c().ButtonClicker->TotalClicks, 14.21225, 5e-6);
}

// Half takes 4 to 2 but leaves 3 alone, and does nothing with no karma held. Down leaves an amount
// below 10 as it is instead of going negative. Up does not look at the karma held, and All copies
// it with its fraction.
TEST_F(BadKarmaTest, AmountButtons) {
  struct Case {
    const char* op;
    double amount;
    double karmaHeld;
    double expected;
  };
  const Case cases[] = {
      {"BadKarma.HalfButton", 3, 100, 3},    {"BadKarma.HalfButton", 4, 100, 2},
      {"BadKarma.HalfButton", 4, 0, 4},      {"BadKarma.DownButton", 9.5, 100, 9.5},
      {"BadKarma.DownButton", 10, 100, 0},   {"BadKarma.UpButton", 0, 0, 10},
      {"BadKarma.AllButton", 3, 42.5, 42.5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.op) + " from " + std::to_string(k.amount));
    bk().TheoryBadKarma = k.amount;
    karma() = k.karmaHeld;
    ASSERT_TRUE(scene().Call(k.op));
    EXPECT_EQ(bk().TheoryBadKarma, k.expected);
  }
}

// With 5 karma held, 0 is too little and 10 too much. Sacrifice checks the amount itself and does
// not rely on the disabled button; a refused call still resets the pending amount.
TEST_F(BadKarmaTest, AnAmountOfNothingOrAboveTheKarmaHeldIsNotSacrificedAndIsCleared) {
  for (const double amount : {0.0, 10.0}) {
    SCOPED_TRACE(amount);
    karma() = 5;
    bk().TheoryBadKarma = amount;
    Step();
    EXPECT_FALSE(c().BadKarma->ButSacrifice->interactable);
    bk().Sacrifice();  // as a call from outside, with the button off
    EXPECT_EQ(karma(), 5);
    EXPECT_EQ(bk().TotalBadKarma, 0);
    EXPECT_EQ(c().ButtonClicker->BadMoney, 1);
    EXPECT_EQ(bk().TheoryBadKarma, 0);
  }
}

TEST_F(BadKarmaTest, AmountButtonsShowTheOldAmountUntilTheNextFrame) {
  karma() = 50;
  OpenTab("OpenKarmaButton");
  Click("BadKarma.UpButton");
  Step();
  EXPECT_EQ(bk().TheoryBadKarma, 10);
  EXPECT_EQ(Text("BadKarma.TBadKarma"), "+10");
  // A direct call between frames changes the amount to 20, but the label is only rewritten by the
  // Step that follows.
  bk().UpButton();
  EXPECT_EQ(Text("BadKarma.TBadKarma"), "+10");
  Step();
  EXPECT_EQ(Text("BadKarma.TBadKarma"), "+20");
}

}  // namespace
