/*
 * Checks the eight auto-clicker cards of the shop: what each level costs and gives, what the
 * labels show, the discount and the end of the ladder. A press only sets a flag on the card; a
 * later step takes the money and raises the level once the price is covered, so tests set money
 * and level, press, step and then compare. Prices are compared exactly: one double below the price
 * buys nothing, and the price itself leaves zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/game/upgrades/ShopFixture.h"

namespace {

using testing_support::ShopFixture;

struct AutoClickerTest : ShopFixture {
  void SetUp() override {
    ShopFixture::SetUp();
    Open("ShopPanel");
    // Comes after Open, which builds the scene this component belongs to.
    bc().SecondsToCPS = 1e9f;  // no automatic tick pays into the money checked here
  }
  game::AutoClickerLadder& Ladder(int member) {
    return *Obj("UpgradeCPS" + std::to_string(member)).GetComponent<game::AutoClickerLadder>();
  }
  game::ButtonClicker& bc() { return *c().ButtonClicker; }
};

struct MemberCase {
  int member;
  double firstPrice;  // level 1 at full price
  double gain;
  // The first frame writes plain digits, later ones shorten them: 50000$ turns into 50K$, and
  // 9827700000$ is rounded to 9.83B$. Small numbers such as 50$ look the same in both.
  const char* firstFrame[2];  // price and gain text, first frame
  const char* settled[2];     // from the next frame on
};

struct AutoClickerMembers : AutoClickerTest, ::testing::WithParamInterface<MemberCase> {};

TEST_P(AutoClickerMembers, LevelOneShowsItsPriceAndBuysItsGain) {
  const MemberCase& k = GetParam();
  const std::string p = "UpgradeCPS" + std::to_string(k.member);
  // The largest double below the price, so a rounded comparison would wrongly let the card sell.
  bc().TotalClicks = std::nextafter(k.firstPrice, 0.0);
  Step();
  EXPECT_EQ(Text(p + ".MoneyText"), k.firstFrame[0]);
  EXPECT_EQ(Text(p + ".DescriptionText"), k.firstFrame[1]);
  Step();
  EXPECT_EQ(Text(p + ".MoneyText"), k.settled[0]);
  EXPECT_EQ(Text(p + ".DescriptionText"), k.settled[1]);
  EXPECT_FALSE(Interactable(p + ".CurrObj1"));
  EXPECT_EQ(Obj(p + ".CurrObj1").alpha, 0.5f);

  bc().TotalClicks = k.firstPrice;
  Step();
  EXPECT_TRUE(Interactable(p + ".CurrObj1"));
  Buy(p + ".CurrObj1");
  EXPECT_EQ(bc().TotalClicks, 0);
  EXPECT_EQ(bc().UpgradedCPS, k.gain);
  EXPECT_EQ(Ladder(k.member).PlaceUpgrade1, 2);
  // A flag left set would buy the next level as soon as the money allowed.
  EXPECT_FALSE(Ladder(k.member).UpgradeGetClicked1);
}

// First prices from member 2 on are 500 times the member's multiplier: member 4 asks 500 * 12300 =
// 6150000. The last argument names the tests, which must be unique.
INSTANTIATE_TEST_SUITE_P(
    Members, AutoClickerMembers,
    ::testing::Values(
        MemberCase{1, 50, 1, {"50$", "+ 1 Click Per Second"}, {"50$", "+ 1 Click Per Second"}},
        MemberCase{2, 500, 4, {"500$", "+ 4 Click Per Second"}, {"500$", "+ 4 Click Per Second"}},
        MemberCase{3,
                   50000,
                   100,
                   {"50000$", "+ 100 Click Per Second"},
                   {"50K$", "+ 100 Click Per Second"}},
        MemberCase{4,
                   6150000,
                   1000,
                   {"6150000$", "+ 1000 Click Per Second"},
                   {"6.15M$", "+ 1K Click Per Second"}},
        MemberCase{5,
                   289050000,
                   5000,
                   {"289050000$", "+ 5000 Click Per Second"},
                   {"289.05M$", "+ 5K Click Per Second"}},
        MemberCase{6,
                   9827700000,
                   25000,
                   {"9827700000$", "+ 25000 Click Per Second"},
                   {"9.83B$", "+ 25K Click Per Second"}},
        MemberCase{7,
                   265347904000,
                   100000,
                   {"265347904000$", "+ 100000 Click Per Second"},
                   {"265.35B$", "+ 100K Click Per Second"}},
        MemberCase{8,
                   5572305920000,
                   2000000,
                   {"5572305920000$", "+ 2000000 Click Per Second"},
                   {"5.57T$", "+ 2M Click Per Second"}}),
    [](const auto& info) { return "UpgradeCPS" + std::to_string(info.param.member); });

// Later levels: the ladder's jumps and the member's multiplier, paid exactly.
TEST_F(AutoClickerTest, LaterLevelsCostTheirLadderPriceTimesTheMultiplier) {
  // Level 14 of member 2 asks 2e7 where level 13 asked 4096000, a jump that doubling would miss.
  // The last row is the top price, 1.28e9 * 11144611840.
  const struct {
    int member, level;
    double price;
  } cases[] = {
      {1, 5, 1600},     {1, 14, 1280000}, {1, 19, 2.56e8},  {1, 20, 5.12e8},
      {2, 13, 4096000}, {2, 14, 2e7},     {3, 20, 1.28e11}, {8, 20, 1.42651031552e19},
  };
  for (const auto& k : cases) {
    game::AutoClickerLadder& l = Ladder(k.member);
    l.PlaceUpgrade1 = k.level;
    bc().UpgradedCPS = 0;
    bc().TotalClicks = std::nextafter(k.price, 0.0);
    // Calling the method skips the button, which would refuse the click. The press outlives the
    // frame in which the money is just short, and the next frame buys without a second press.
    l.ButtonPress1();
    Step();
    EXPECT_EQ(l.PlaceUpgrade1, k.level) << k.member << "/" << k.level;
    bc().TotalClicks = k.price;
    Step();
    EXPECT_EQ(l.PlaceUpgrade1, k.level + 1) << k.member << "/" << k.level;
    EXPECT_EQ(bc().TotalClicks, 0) << k.member << "/" << k.level;
  }
}

TEST_F(AutoClickerTest, HalfPriceDiscountHalvesEveryLevelOfEveryMember) {
  // A factor of 0.5 halves a double without rounding, so exact zeros can still be expected below.
  c().Button8->SaleOnEverything = 0.5f;
  const double firstLadder[] = {50,      100,     200,      400,     1600,   3200,   6400,
                                12800,   25600,   51200,    102400,  204800, 409600, 1280000,
                                2560000, 5120000, 10240000, 2.048e7, 2.56e8, 5.12e8};
  const double multiplier[] = {1, 1, 100, 12300, 578100, 19655400, 530695808, 11144611840};
  for (int member = 1; member <= 8; ++member) {
    game::AutoClickerLadder& l = Ladder(member);
    for (int level = 1; level <= 20; ++level) {
      // The other ladder is the first one times ten, with its own jumps at 14 to 20.
      const double otherLadder[] = {2e7, 4e7, 8e7, 1.6e8, 3.2e8, 6.4e8, 1.28e9};
      // Member 1 has its own ladder. The others pay ten times its price up to level 13 (4096000)
      // and then read the second table, whose first entry is level 14.
      const double base = member == 1  ? firstLadder[level - 1]
                          : level < 14 ? firstLadder[level - 1] * 10
                                       : otherLadder[level - 14];
      const double half = base / 2 * multiplier[member - 1];
      l.PlaceUpgrade1 = level;
      bc().TotalClicks = half;
      l.ButtonPress1();
      Step();
      ASSERT_EQ(l.PlaceUpgrade1, level + 1) << member << "/" << level;
      ASSERT_EQ(bc().TotalClicks, 0) << member << "/" << level;
    }
  }
}

TEST_F(AutoClickerTest, APressWaitsForTheMoney) {
  game::AutoClickerLadder& l = Ladder(1);
  bc().TotalClicks = 30;
  Step();
  Buy("UpgradeCPS1.CurrObj1");  // not interactable: the click is not taken
  EXPECT_FALSE(l.UpgradeGetClicked1);
  // The press is kept while 30 is short of 50. Once there is 70, it buys a single level and leaves
  // 20.
  ASSERT_TRUE(scene().Call("UpgradeCPS1.ButtonPress1"));
  Step(1.f / 60.f, 3);
  EXPECT_EQ(l.PlaceUpgrade1, 1);
  bc().TotalClicks = 70;
  Step();
  EXPECT_EQ(l.PlaceUpgrade1, 2);
  EXPECT_EQ(bc().TotalClicks, 20);
  EXPECT_EQ(bc().UpgradedCPS, 1);
}

TEST_F(AutoClickerTest, AfterLevelTwentyTheLabelsReadMaxAndPressesDoNothing) {
  for (int member = 1; member <= 8; ++member) {
    const std::string p = "UpgradeCPS" + std::to_string(member);
    // One past the last level, 20.
    Ladder(member).PlaceUpgrade1 = 21;
    Ladder(member).ButtonPress1();
  }
  // Far above the highest price, about 1.4e19, so only the end of the ladder can stop a purchase.
  bc().TotalClicks = 1e30;
  Step();
  for (int member = 1; member <= 8; ++member) {
    const std::string p = "UpgradeCPS" + std::to_string(member);
    EXPECT_EQ(Text(p + ".MoneyText"), "MAX") << p;
    EXPECT_EQ(Text(p + ".DescriptionText"), "MAXIMUM") << p;
    EXPECT_EQ(Ladder(member).PlaceUpgrade1, 21) << p;
  }
  EXPECT_EQ(bc().TotalClicks, 1e30);
  EXPECT_EQ(bc().UpgradedCPS, 0);
}

}  // namespace
