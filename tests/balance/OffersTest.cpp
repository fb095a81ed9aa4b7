#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/DebugLog.h"
#include "game/AllComponents.h"
#include "tools/balance/Offers.h"
#include "tools/headless/HeadlessRunner.h"

namespace {

using tools::balance::Currency;
using tools::balance::Kind;
using tools::balance::Offer;

// The bot reads prices through one adapter; a card takes a press exactly when
// the adapter calls it affordable, at the first level, a later one and with
// the karma discount.
class OffersTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    engine::DebugLog::SetSink(nullptr);
    for (const char* line : {"pref FirstStart False", "pref playerlevel 5", "restart"}) Run(line);
    Run("step 0.05 30");
  }
  void Run(const std::string& line) {
    std::ostringstream out, err;
    runner_.Execute(line, out, err);
    ASSERT_EQ(err.str(), "") << line;
  }
  game::WorkshopComponents& c() { return runner_.workshop().components(); }
  double& Wallet(Currency currency) {
    switch (currency) {
      case Currency::Money:
        return c().ButtonClicker->TotalClicks;
      case Currency::Karma:
        return c().KarmaScript->TotalKarma;
      case Currency::AP:
        return c().AnvilPointsScript->TotalAnvilPoints;
      case Currency::Emeralds:
        break;
    }
    return c().DonatScript->TotalEmeralds;
  }
  // Moves the card to a later level where it has levels.
  void Advance(const Offer& o) {
    switch (o.kind) {
      case Kind::UpgradeClick:
        c().UpgradeClick->PlaceUpgrade = 20;
        break;
      case Kind::AutoClicker:
        c().UpgradeCPS3->PlaceUpgrade1 = 7;
        break;
      case Kind::KarmaLadder:
        c().Button1->PlaceUpgrade1 = 4;
        c().Button5->PlaceUpgrade1 = 3;
        c().Button8->PlaceUpgrade1 = 2;
        c().Button9->PlaceUpgrade1 = 6;
        break;
      case Kind::AnvilPart:
        c().BASE->SpriteRenderInt = 2;
        c().BASE->APToBuy *= 4e8f;
        break;
      default:
        break;
    }
  }
  // Whether the card takes a press with the wallet at `amount`.
  bool Live(const Offer& o, double amount) {
    Wallet(o.currency) = amount;
    Run("step 0.02");
    Wallet(o.currency) = amount;  // as the frame saw it
    return engine::Scene::Clickable(*runner_.workshop().scene().Find(std::string(o.button)));
  }
  void Check(const Offer& o) {
    Run("step 0.02");  // the quote is the item's last step's, as the bot reads it
    const auto q = tools::balance::QuoteOf(o, c());
    ASSERT_FALSE(q.finished) << o.name;
    ASSERT_GT(q.price, 0) << o.name;
    // The anvil parts and the emerald hammer ask the full price and charge
    // the discounted one.
    const game::AnvilPart* parts[] = {c().WAIST, c().BASE, c().HORN, c().HEEL};
    const double asked = o.kind == Kind::AnvilPart ? static_cast<double>(parts[o.index]->APToBuy)
                         : o.kind == Kind::EmeraldHammer
                             ? static_cast<double>(c().DnUpgGHam->APToBuy)
                             : q.price;
    EXPECT_TRUE(Live(o, asked)) << o.name << " at " << asked;
    EXPECT_TRUE(tools::balance::QuoteOf(o, c()).affordable) << o.name;
    EXPECT_FALSE(Live(o, asked * (1 - 1e-6))) << o.name << " below " << asked;
    EXPECT_FALSE(tools::balance::QuoteOf(o, c()).affordable) << o.name;
  }
  tools::HeadlessRunner runner_{1};
};

TEST_P(OffersTest, AffordableExactlyWhenTheCardTakesAPress) {
  const Offer& o = tools::balance::Offers()[GetParam()];
  const char* panel = o.currency == Currency::Money   ? "call ShopPanel.Open"
                      : o.currency == Currency::Karma ? "call KarmaPanel.Open"
                      : o.currency == Currency::AP    ? "call HamPanel.Open"
                                                      : "call EmeraldPanel.Open";
  Run(panel);
  Run("step 0.05 10");
  Check(o);
  Advance(o);
  Check(o);
  c().Button8->SaleOnEverything = 0.8f;
  Check(o);
}

INSTANTIATE_TEST_SUITE_P(EveryCard, OffersTest,
                         ::testing::Range(0, static_cast<int>(tools::balance::Offers().size())),
                         [](const auto& info) {
                           std::string name(tools::balance::Offers()[info.param].button);
                           std::erase_if(name, [](char ch) { return !std::isalnum(ch); });
                           return name;
                         });

}  // namespace
