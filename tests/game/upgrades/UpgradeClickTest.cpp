/*
 * Checks one shop item, the click upgrade, from its first level to the end of its ladder. Each
 * test sets level, wallet and discount straight on the components, then runs frames with Step so
 * the item can refresh its texts and its button. A purchase is asked for either through the card's
 * button or by calling ButtonPress on the scene; after such a call a Step must follow, since the
 * item acts on the press during a frame. Results are read back from the shared wallet and from the
 * per-click gains of money, karma and anvil points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/game/upgrades/ShopFixture.h"

namespace {

using testing_support::ShopFixture;

struct UpgradeClickTest : ShopFixture {
  void SetUp() override {
    ShopFixture::SetUp();
    Open("ShopPanel");
  }
  game::UpgradeClick& uc() { return *c().UpgradeClick; }
  game::ButtonClicker& bc() { return *c().ButtonClicker; }
};

// Prices and karma gains are single-precision values written out as doubles, because the test
// compares them exactly: 70 billion as a float is 70000001024, and 0.1f is 0.10000000149011612.
struct ClickCase {
  int level;
  double price;  // at full price, as paid
  double money, karma, ap;
  const char* priceText;  // settled
  const char* description;
};

struct UpgradeClickLevels : UpgradeClickTest, ::testing::WithParamInterface<ClickCase> {};

TEST_P(UpgradeClickLevels, ShowsPriceAndGainThenBuysThePressedLevel) {
  const ClickCase& k = GetParam();
  // Level 14 is withheld without the first hammer, so its row could not be bought if this were
  // left out.
  c().Ham1->SpriteRenderInt = 1;
  uc().PlaceUpgrade = k.level;
  bc().PlusTotalClicks = 1;
  c().KarmaScript->PlusKarma = 0;
  c().AnvilPointsScript->PlusAnvilPoints = 0;
  // The largest double below the price: the closest a wallet can come and still be refused.
  bc().TotalClicks = std::nextafter(k.price, 0.0);
  Step(1.f / 60.f, 2);
  EXPECT_EQ(Text("UpgradeClick.MoneyText"), k.priceText);
  EXPECT_EQ(Text("UpgradeClick.DescriptionText"), k.description);
  EXPECT_FALSE(Interactable("UpgradeClick.CurrObj1"));
  EXPECT_EQ(Obj("UpgradeClick.CurrObj1").alpha, 0.5f);

  bc().TotalClicks = k.price;
  Step();
  EXPECT_TRUE(Interactable("UpgradeClick.CurrObj1"));
  EXPECT_EQ(Obj("UpgradeClick.CurrObj1").alpha, 1.f);
  Buy("UpgradeClick.CurrObj1");
  // An exact zero proves the charge equals the price held; at level 24, charging a round
  // 70000000000 would leave 1024 behind.
  EXPECT_EQ(bc().TotalClicks, 0);
  EXPECT_EQ(uc().PlaceUpgrade, k.level + 1);
  EXPECT_EQ(bc().PlusTotalClicks, 1 + k.money);
  EXPECT_EQ(c().KarmaScript->PlusKarma, k.karma);
  EXPECT_EQ(c().AnvilPointsScript->PlusAnvilPoints, k.ap);
  // The purchase must use up the press, since a press still pending is kept for later frames.
  EXPECT_FALSE(uc().UpgradeGetClicked);
}

// Levels must differ between rows, as the level forms the test's name, such as Level14.
INSTANTIATE_TEST_SUITE_P(
    Ladder, UpgradeClickLevels,
    ::testing::Values(ClickCase{1, 50, 1, 0, 0, "50$", " +1 per click"},
                      ClickCase{5, 1000, 2, 0.10000000149011612, 0, "1K$",
                                " +2 per click \n +0.1% Karma"},
                      ClickCase{14, 70000, 3, 0.30000001192092896, 1, "70K$",
                                " +3 per click \n +0.3% Karma \n +1 AP per click"},
                      ClickCase{20, 5000000, 22, 0.5, 10, "5M$",
                                " +22 per click \n +0.5% Karma \n +10 AP per click"},
                      ClickCase{24, 70000001024, 4, 0.20000000298023224, 10, "70B$",
                                " +4 per click \n +0.2% Karma \n +10 AP per click"},
                      ClickCase{29, 999999986991104, 32, 0.5, 55, "1000T$",
                                " +32 per click \n +0.5% Karma \n +55 AP per click"},
                      ClickCase{51, static_cast<double>(1e33f), 999, 0.9900000095367432, 999,
                                "1000e$", " +999 per click \n +0.99% Karma \n +999 AP per click"}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(UpgradeClickTest, AFreshSceneSellsLevelOneForFiftyMoney) {
  bc().TotalClicks = 49;
  Step();
  EXPECT_EQ(Text("UpgradeClick.MoneyText"), "50$");
  EXPECT_FALSE(Interactable("UpgradeClick.CurrObj1"));
  bc().TotalClicks = 50;
  Step();
  Buy("UpgradeClick.CurrObj1");
  EXPECT_EQ(bc().TotalClicks, 0);
  EXPECT_EQ(bc().PlusTotalClicks, 2);
  EXPECT_EQ(uc().PlaceUpgrade, 2);
}

// A press made while too poor stays pending in UpgradeGetClicked; once the wallet holds 60, the
// level costing 50 is bought and 10 remains.
TEST_F(UpgradeClickTest, APressKeptUntilTheFirstAffordableFrame) {
  bc().TotalClicks = 49;
  ASSERT_TRUE(scene().Call("UpgradeClick.ButtonPress"));
  Step(1.f / 60.f, 3);
  EXPECT_EQ(uc().PlaceUpgrade, 1);
  EXPECT_TRUE(uc().UpgradeGetClicked);
  bc().TotalClicks = 60;
  Step();
  EXPECT_EQ(uc().PlaceUpgrade, 2);
  EXPECT_EQ(bc().TotalClicks, 10);
  Step();
  EXPECT_EQ(uc().PlaceUpgrade, 2);  // one press, one level
}

TEST_F(UpgradeClickTest, LevelFourteenNeedsTheFirstHammer) {
  uc().PlaceUpgrade = 14;
  bc().TotalClicks = 1e6;
  ASSERT_TRUE(scene().Call("UpgradeClick.ButtonPress"));
  Step(1.f / 60.f, 2);
  EXPECT_EQ(Text("UpgradeClick.DescriptionText"), "You need at least Stone Hammer");
  EXPECT_FALSE(Interactable("UpgradeClick.CurrObj1"));
  EXPECT_EQ(uc().PlaceUpgrade, 14);

  // The hammer message appears when the wallet covers the price but the hammer is missing.
  bc().TotalClicks = 10;  // too poor: the plain gain is shown
  Step();
  EXPECT_EQ(Text("UpgradeClick.DescriptionText"),
            " +3 per click \n +0.3% Karma \n +1 AP per click");
  EXPECT_FALSE(Interactable("UpgradeClick.CurrObj1"));

  c().Ham1->SpriteRenderInt = 1;  // the kept press buys it once the hammer is there
  bc().TotalClicks = 70000;
  Step();
  EXPECT_EQ(uc().PlaceUpgrade, 15);
  EXPECT_EQ(c().AnvilPointsScript->PlusAnvilPoints, 1);
}

// Level 3 costs 300 at full price, so at half price a wallet of 150 is emptied exactly.
TEST_F(UpgradeClickTest, TheDiscountScalesThePrice) {
  c().Button8->SaleOnEverything = 0.5f;
  uc().PlaceUpgrade = 3;
  bc().TotalClicks = 150;
  ASSERT_TRUE(scene().Call("UpgradeClick.ButtonPress"));
  Step();
  EXPECT_EQ(uc().PlaceUpgrade, 4);
  EXPECT_EQ(bc().TotalClicks, 0);
}

TEST_F(UpgradeClickTest, AfterTheLastLevelItShowsMaxAndIgnoresPresses) {
  // One past the last level, 51; the wallet exceeds every price, so the end of the ladder is what
  // stops the press.
  uc().PlaceUpgrade = 52;
  bc().TotalClicks = 1e40;
  ASSERT_TRUE(scene().Call("UpgradeClick.ButtonPress"));
  Step(1.f / 60.f, 2);
  EXPECT_EQ(Text("UpgradeClick.MoneyText"), "MAX");
  EXPECT_EQ(Text("UpgradeClick.DescriptionText"), "");
  EXPECT_EQ(uc().PlaceUpgrade, 52);
  EXPECT_EQ(bc().TotalClicks, 1e40);
  EXPECT_EQ(bc().PlusTotalClicks, 1);
}

TEST_F(UpgradeClickTest, BuyingTheWholeLadderAddsEveryGainOnce) {
  c().Ham1->SpriteRenderInt = 1;
  // Sixty presses for 51 levels: the nine left over must change nothing.
  for (int i = 0; i < 60; ++i) {
    bc().TotalClicks = 1e34;
    ASSERT_TRUE(scene().Call("UpgradeClick.ButtonPress"));
    Step();
  }
  EXPECT_EQ(uc().PlaceUpgrade, 52);
  // Includes the starting gain of 1, so the levels together add 11977.
  EXPECT_EQ(bc().PlusTotalClicks, 11978);
  // Karma gains such as 0.1f are inexact, so their sum is compared with a tolerance.
  EXPECT_NEAR(c().KarmaScript->PlusKarma, 9.99, 1e-6);
  EXPECT_EQ(c().AnvilPointsScript->PlusAnvilPoints, 2588);
}

}  // namespace
