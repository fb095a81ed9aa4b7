#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/game/upgrades/ShopFixture.h"

namespace {

using testing_support::ShopFixture;

// One kind of shop item: the item, its wallet, what sets it up and the
// operation its card's press calls.
struct QuoteCase {
  const char* name;
  std::function<game::ShopItem&(game::WorkshopComponents&)> item;
  std::function<double&(game::WorkshopComponents&)> wallet;
  std::function<void(game::WorkshopComponents&)> setUp;
  const char* press;
};

struct ShopQuoteTest : ShopFixture {
  void SetUp() override {
    ShopFixture::SetUp();
    Build();
    c().ButtonClicker->SecondsToCPS = 1e9f;  // no automatic income in between
  }
};

double& Money(game::WorkshopComponents& c) {
  return c.ButtonClicker->TotalClicks;
}
double& Karma(game::WorkshopComponents& c) {
  return c.KarmaScript->TotalKarma;
}
double& AP(game::WorkshopComponents& c) {
  return c.AnvilPointsScript->TotalAnvilPoints;
}
double& Emeralds(game::WorkshopComponents& c) {
  return c.DonatScript->TotalEmeralds;
}
void HalfPrice(game::WorkshopComponents& c) {
  c.Button8->SaleOnEverything = 0.5f;
}

// The quote the step leaves is what the wallet must hold and what a purchase
// then takes, for every way an item prices itself: discounted in single
// precision, with a multiplier, growing tenfold, pricing itself with its own
// discount, sold once, a full price to hold and a discounted one to pay.
TEST_F(ShopQuoteTest, TheQuoteIsWhatAPurchaseThenCharges) {
  const QuoteCase cases[] = {
      {"UpgradeClick", [](auto& c) -> game::ShopItem& { return *c.UpgradeClick; }, Money,
       [](auto& c) {
         HalfPrice(c);
         c.UpgradeClick->PlaceUpgrade = 3;
       },
       "UpgradeClick.ButtonPress"},
      {"UpgradeCPS4", [](auto& c) -> game::ShopItem& { return *c.UpgradeCPS4; }, Money, HalfPrice,
       "UpgradeCPS4.ButtonPress1"},
      {"Button1", [](auto& c) -> game::ShopItem& { return *c.Button1; }, Karma,
       [](auto& c) {
         HalfPrice(c);
         c.Button1->PlaceUpgrade1 = 2;
       },
       "Button1.ButtonPress1"},
      {"Button9", [](auto& c) -> game::ShopItem& { return *c.Button9; }, Karma,
       [](auto& c) {
         HalfPrice(c);
         c.Button9->PlaceUpgrade1 = 3;
       },
       "Button9.ButtonPress1"},
      {"Button5", [](auto& c) -> game::ShopItem& { return *c.Button5; }, Karma, HalfPrice,
       "Button5.ButtonPress1"},
      {"Button8", [](auto& c) -> game::ShopItem& { return *c.Button8; }, Karma,
       [](auto& c) {
         c.Button8->PlaceUpgrade1 = 2;
         c.Button8->SaleOnEverything = 0.9f;
       },
       "Button8.ButtonPress1"},
      {"Ham2", [](auto& c) -> game::ShopItem& { return *c.Ham2; }, AP, HalfPrice, "Ham2.PressBut"},
      {"BASE", [](auto& c) -> game::ShopItem& { return *c.BASE; }, AP,
       [](auto& c) {
         HalfPrice(c);
         c.BASE->SpriteRenderInt = 1;
         c.BASE->APToBuy = 3000.f;
       },
       "BASE.ButtonClick"},
      {"DnUpgGHam", [](auto& c) -> game::ShopItem& { return *c.DnUpgGHam; }, Emeralds,
       [](auto& c) {
         HalfPrice(c);
         c.DnUpgGHam->APToBuy = 25.f;
       },
       "DnUpgGHam.PressBut"},
      {"DnUpg2", [](auto& c) -> game::ShopItem& { return *c.DnUpg2; }, Emeralds, HalfPrice,
       "DnUpg2.ButtonPress"},
  };
  for (const QuoteCase& k : cases) {
    SCOPED_TRACE(k.name);
    Build();
    c().ButtonClicker->SecondsToCPS = 1e9f;
    k.setUp(c());
    game::ShopItem& item = k.item(c());
    double& wallet = k.wallet(c());
    wallet = 1e30;
    Step();
    const int level = item.Quote().level;
    // Exactly what the level asks to hold: affordable; a hair less: not.
    const double hold = item.Price(level);
    wallet = std::nextafter(hold, 0.0);
    Step();
    EXPECT_FALSE(item.Quote().affordable);
    wallet = hold;
    Step();
    const game::ShopQuote quote = item.Quote();
    EXPECT_EQ(quote.level, level);
    EXPECT_TRUE(quote.affordable);
    EXPECT_FALSE(quote.finished);
    EXPECT_LE(quote.price, hold);
    EXPECT_EQ(item.QuoteAt(level, hold).price, quote.price);  // the same, asked from outside

    const int bought = item.purchases();
    ASSERT_TRUE(scene().Call(k.press));
    Step();
    ASSERT_EQ(item.purchases(), bought + 1);
    EXPECT_EQ(wallet, hold - quote.price);
  }
}

// A step past the end quotes a finished item; a bought hammer is one.
TEST_F(ShopQuoteTest, AFinishedItemQuotesNothingToBuy) {
  c().UpgradeClick->PlaceUpgrade = 52;
  c().Ham1->ButActive = true;
  c().ButtonClicker->TotalClicks = 1e40;
  c().AnvilPointsScript->TotalAnvilPoints = 1e40;
  Step();
  for (const game::ShopItem* item : {static_cast<const game::ShopItem*>(c().UpgradeClick),
                                     static_cast<const game::ShopItem*>(c().Ham1)}) {
    EXPECT_TRUE(item->Quote().finished);
    EXPECT_FALSE(item->Quote().affordable);
    EXPECT_EQ(item->QuoteMany(10, 1e40).levels, 0);
  }
}

// Summing levels ahead: each bought while the rest of the wallet covers it,
// stopping at the end of the ladder and at a level withheld (level 14 wants
// the first hammer).
TEST_F(ShopQuoteTest, ManyLevelsAreSummedWhileTheWalletCoversThem) {
  game::UpgradeCPS1& cps = *c().UpgradeCPS1;
  Step();
  // Levels 1 to 3 cost 50, 100 and 200.
  EXPECT_EQ(cps.QuoteMany(10, 349).levels, 2);
  EXPECT_EQ(cps.QuoteMany(10, 349).price, 150);
  EXPECT_EQ(cps.QuoteMany(10, 350).levels, 3);
  EXPECT_EQ(cps.QuoteMany(2, 1e30).levels, 2);
  cps.PlaceUpgrade1 = 18;
  Step();
  EXPECT_EQ(cps.QuoteMany(10, 1e30).levels, 3);  // 18, 19 and 20, then the end

  c().UpgradeClick->PlaceUpgrade = 12;
  Step();
  EXPECT_EQ(c().UpgradeClick->QuoteMany(10, 1e30).levels, 2);
  c().Ham1->SpriteRenderInt = 1;
  EXPECT_EQ(c().UpgradeClick->QuoteMany(10, 1e30).levels, 10);
}

}  // namespace
