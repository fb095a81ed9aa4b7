#include <gtest/gtest.h>

#include <string>

#include "game/upgrades/Button5.h"
#include "tests/game/upgrades/ShopFixture.h"

namespace {

using testing_support::ShopFixture;

struct ExchangeTimerAndDiscountTest : ShopFixture {
  void SetUp() override {
    ShopFixture::SetUp();
    Open("KarmaPanel");
  }
  game::Button5& b5() { return *c().Button5; }
  game::Button8& b8() { return *c().Button8; }
  double& karma() { return c().KarmaScript->TotalKarma; }
};

TEST_F(ExchangeTimerAndDiscountTest, EachTimerLevelShortensTheShownAndTheRealTimer) {
  const struct {
    double price;
    const char* description;
    float tempTime, bonus;
  } levels[] = {
      {2500, "60m -> 50m", 50.f, 1.2f},     {10000, "50m -> 40m", 40.f, 1.5f},
      {100000, "40m -> 20m", 20.f, 3.f},    {1000000, "20m -> 10m", 10.f, 6.f},
      {1001000000, "10m -> 5m", 5.f, 12.f},
  };
  for (const auto& k : levels) {
    karma() = k.price;
    Step();
    EXPECT_EQ(Text("Button5.DescriptionText"), k.description);
    Buy("Button5");
    EXPECT_EQ(karma(), 0) << k.description;
    EXPECT_EQ(b5().TempTime, k.tempTime) << k.description;
    EXPECT_EQ(c().BuyAPScript->ApTimerBonus, k.bonus) << k.description;
  }
  EXPECT_EQ(b5().PlaceUpgrade1, 6);
  karma() = 1e12;
  b5().ButtonPress1();
  Step();
  EXPECT_EQ(Text("Button5.MoneyText"), "MAXIMUM");
  EXPECT_EQ(Text("Button5.DescriptionText"), "MAXIMUM");
  EXPECT_EQ(karma(), 1e12);
  EXPECT_EQ(b5().TempTime, 5.f);
}

// The timer bonus is not saved, the timer item's level is: a run that starts
// with levels bought (as the load leaves it) gets their speed-up back once.
TEST_F(ExchangeTimerAndDiscountTest, ANewRunKeepsTheSpeedUpOfTheLevelsBought) {
  const struct {
    int level;    // as loaded
    float bonus;  // from its first frame on
  } runs[] = {{1, 1.f}, {2, 1.2f}, {4, 3.f}, {6, 12.f}};
  for (const auto& k : runs) {
    Open("KarmaPanel");
    b5().PlaceUpgrade1 = k.level;
    Step(1.f / 60.f, 3);
    EXPECT_EQ(c().BuyAPScript->ApTimerBonus, k.bonus) << k.level;
    c().BuyAPScript->SetToZero();  // the next tariff at rating 0
    EXPECT_EQ(c().BuyAPScript->IdleBuyTimer1, 1800.f / k.bonus) << k.level;
  }

  // The next level multiplies the given-back bonus, not 1.
  Open("KarmaPanel");
  b5().PlaceUpgrade1 = 4;
  b5().TempTime = 20.f;
  karma() = 1000000;
  Step();
  Buy("Button5");
  EXPECT_EQ(b5().PlaceUpgrade1, 5);
  EXPECT_EQ(c().BuyAPScript->ApTimerBonus, 6.f);
}

TEST_F(ExchangeTimerAndDiscountTest, TimerItemRefusesWhileAnExchangeRuns) {
  const engine::Color descStart = Obj("Button5.DescriptionText").label()->color;
  const engine::Color moneyStart = Obj("Button5.MoneyText").label()->color;
  c().BuyAPScript->TimerSet = true;
  karma() = 5000;
  Step();
  b5().ButtonPress1();
  Step(1.f / 60.f, 2);
  EXPECT_EQ(Text("Button5.DescriptionText"), "TIMER IS");
  EXPECT_EQ(Text("Button5.MoneyText"), "!RUNNING!");
  const engine::Color red{1.f, 0.05f, 0.04f, 0.5f};
  EXPECT_EQ(Obj("Button5.DescriptionText").label()->color, red);
  EXPECT_EQ(Obj("Button5.MoneyText").label()->color, red);
  EXPECT_FALSE(Interactable("Button5"));
  EXPECT_EQ(Obj("Button5").alpha, 1.f);  // the red says why; the card is not dimmed too
  EXPECT_EQ(b5().PlaceUpgrade1, 1);
  EXPECT_EQ(karma(), 5000);

  // The exchange ends while the item is not affordable: texts come back, the red stays.
  c().BuyAPScript->TimerSet = false;
  karma() = 100;
  Step();
  EXPECT_EQ(Text("Button5.DescriptionText"), "60m -> 50m");
  EXPECT_EQ(Obj("Button5.DescriptionText").label()->color, red);
  EXPECT_EQ(Obj("Button5").alpha, 0.5f);

  // Affordable again: start colours back and the kept press buys the level.
  karma() = 2500;
  Step();
  EXPECT_EQ(Obj("Button5.DescriptionText").label()->color, descStart);
  EXPECT_EQ(Obj("Button5.MoneyText").label()->color, moneyStart);
  EXPECT_EQ(b5().PlaceUpgrade1, 2);
  EXPECT_EQ(karma(), 0);
}

TEST_F(ExchangeTimerAndDiscountTest, DiscountPricesItselfWithTheFactorItAlreadySold) {
  const struct {
    double price;  // after the levels before it
    const char* description;
    float factor;
  } levels[] = {
      {200, "-10% ALL", 0.9f},
      {4500, "-20% ALL", 0.8f},
      {8000, "-30% ALL", 0.7f},
      {35000, "-40% ALL", 0.6f},
      {60000.00390625, "-45% ALL", 0.55f},
      {1650000, "-50% ALL", 0.5f},
      {5000000, "-55% ALL", 0.45f},
      {45000000, "-65% ALL", 0.35f},
      {350000000, "-75% ALL", 0.25f},
      {19424999424, "-80% ALL", 0.2f},
  };
  for (const auto& k : levels) {
    karma() = std::nextafter(k.price, 0.0);
    Step();
    EXPECT_EQ(Text("Button8.DescriptionText"), k.description);
    EXPECT_FALSE(Interactable("Button8")) << k.description;
    karma() = k.price;
    Step();
    Buy("Button8");
    EXPECT_EQ(karma(), 0) << k.description;
    EXPECT_EQ(b8().SaleOnEverything, k.factor) << k.description;
  }
  karma() = 1e12;
  b8().ButtonPress1();
  Step();
  EXPECT_EQ(Text("Button8.MoneyText"), "MAXIMUM");
  EXPECT_EQ(Text("Button8.DescriptionText"), "MAXIMUM");
  EXPECT_EQ(b8().SaleOnEverything, 0.2f);
  EXPECT_EQ(karma(), 1e12);
}

// The factor bought is what every other price is multiplied by.
TEST_F(ExchangeTimerAndDiscountTest, TheFirstDiscountFeedsEveryPrice) {
  karma() = 200;
  Step();
  Buy("Button8");
  ASSERT_EQ(b8().SaleOnEverything, 0.9f);
  Step();
  EXPECT_EQ(Text("UpgradeClick.MoneyText"), "45$");
  EXPECT_EQ(Text("Button1.MoneyText"), "45");
  EXPECT_EQ(Text("UpgradeCPS2.MoneyText"), "450$");
  EXPECT_EQ(Text("Button5.MoneyText"), "2.25K");

  // Each pays exactly the discounted price.
  c().ButtonClicker->SecondsToCPS = 1e9f;
  c().ButtonClicker->TotalClicks = 45 + 450;
  karma() = 45 + 2250;
  for (const char* op : {"UpgradeClick.ButtonPress", "UpgradeCPS2.ButtonPress1",
                         "Button1.ButtonPress1", "Button5.ButtonPress1"}) {
    ASSERT_TRUE(scene().Call(op));
  }
  Step();
  EXPECT_EQ(c().ButtonClicker->TotalClicks, 0);
  EXPECT_EQ(karma(), 0);
  EXPECT_EQ(c().UpgradeClick->PlaceUpgrade, 2);
  EXPECT_EQ(c().UpgradeCPS2->PlaceUpgrade1, 2);
  EXPECT_EQ(c().Button1->PlaceUpgrade1, 2);
  EXPECT_EQ(b5().PlaceUpgrade1, 2);
}

}  // namespace
