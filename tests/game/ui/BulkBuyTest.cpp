#include <gtest/gtest.h>

#include <string>

#include "tests/game/upgrades/ShopFixture.h"

namespace {

using testing_support::ShopFixture;

struct BulkBuyTest : ShopFixture {
  void SetUp() override {
    ShopFixture::SetUp();
    Open("ShopPanel");
    c().ButtonClicker->SecondsToCPS = 1e9f;  // no automatic income in between
  }
  double& money() { return c().ButtonClicker->TotalClicks; }
  game::UpgradeCPS1& cps() { return *c().UpgradeCPS1; }
  // Chooses the amount, then clicks the card once.
  void BuyMany(const std::string& amount, const std::string& card) {
    Click("BulkBuy." + amount);
    Step();
    Click(card);
  }
};

// x10 buys ten levels one a frame and pays what the quote summed; x1 stays
// one press.
TEST_F(BulkBuyTest, TenBuysTenLevelsOneAFrameForTheirSummedPrice) {
  money() = 1e9;
  Step();
  const double total = cps().QuoteMany(10, money()).price;
  BuyMany("Ten", "UpgradeCPS1.CurrObj1");
  Step();
  Step();
  EXPECT_EQ(cps().PlaceUpgrade1, 2);  // one level a frame, as a press is
  Step(1.f / 60.f, 20);
  EXPECT_EQ(cps().PlaceUpgrade1, 11);
  EXPECT_EQ(money(), 1e9 - total);
  EXPECT_FALSE(cps().UpgradeGetClicked1);

  Click("BulkBuy.One");
  Step();
  Click("UpgradeCPS1.CurrObj1");
  Step(1.f / 60.f, 5);
  EXPECT_EQ(cps().PlaceUpgrade1, 12);
}

// The queue ends where the money ends and where the ladder ends, and leaves
// no press behind: money that comes later buys nothing by itself.
TEST_F(BulkBuyTest, TheQueueStopsAtTheFirstUnaffordableLevelAndAtTheEnd) {
  const struct {
    const char* amount;
    int from;
    double money;
    int to;
  } cases[] = {
      {"Ten", 1, 349, 3},     // 50 + 100, then 200 is not covered
      {"Max", 1, 3200, 6},    // 50 + 100 + 200 + 400 + 1600 = 2350, then 3200 is not
      {"Max", 18, 1e30, 21},  // 18, 19 and 20: the end
      {"Ten", 19, 1e30, 21},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::string(k.amount) + " from " + std::to_string(k.from));
    Open("ShopPanel");
    c().ButtonClicker->SecondsToCPS = 1e9f;
    cps().PlaceUpgrade1 = k.from;
    money() = k.money;
    Step();
    const double spent = cps().QuoteMany(100, k.money).price;
    BuyMany(k.amount, "UpgradeCPS1.CurrObj1");
    Step(1.f / 60.f, 30);
    EXPECT_EQ(cps().PlaceUpgrade1, k.to);
    EXPECT_EQ(money(), k.money - spent);
    EXPECT_FALSE(cps().UpgradeGetClicked1);
    money() = 1e30;
    Step(1.f / 60.f, 5);
    EXPECT_EQ(cps().PlaceUpgrade1, k.to);
  }
}

// A level the card withholds (level 14 wants the first hammer) ends the
// queue too, and its press is withdrawn: the hammer bought later does not
// buy level 14 by itself.
TEST_F(BulkBuyTest, AWithheldLevelEndsTheQueueWithoutAPressLeft) {
  c().UpgradeClick->PlaceUpgrade = 12;
  money() = 1e30;
  Step();
  BuyMany("Max", "UpgradeClick.CurrObj1");
  Step(1.f / 60.f, 10);
  EXPECT_EQ(c().UpgradeClick->PlaceUpgrade, 14);
  EXPECT_FALSE(c().UpgradeClick->UpgradeGetClicked);
  c().Ham1->SpriteRenderInt = 1;
  Step(1.f / 60.f, 5);
  EXPECT_EQ(c().UpgradeClick->PlaceUpgrade, 14);
}

// The card says how many levels a click buys now and what they take; x1
// keeps its captions.
TEST_F(BulkBuyTest, TheCardsCaptionsFollowTheChoice) {
  money() = 20000;
  Step();
  Click("BulkBuy.Ten");
  Step(1.f / 60.f, 3);
  EXPECT_EQ(Text("UpgradeClick.Buy"), "BUY \u00D78");  // levels 1 to 8: 14450
  EXPECT_EQ(Text("UpgradeClick.Currency"), "total 14.45K$");
  EXPECT_EQ(Text("UpgradeCPS3.Buy"), "BUY \u00D710");  // none covered: the choice itself
  EXPECT_EQ(Text("UpgradeCPS3.Currency"), "coins");
  Click("BulkBuy.One");
  Step(1.f / 60.f, 3);
  EXPECT_EQ(Text("UpgradeClick.Buy"), "BUY");
  EXPECT_EQ(Text("UpgradeClick.Currency"), "coins");
}

}  // namespace
