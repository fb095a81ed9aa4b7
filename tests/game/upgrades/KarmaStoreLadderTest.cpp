/*
 * Checks the karma shop's items against the figures they change: money per press, automatic
 * income, karma, AP and emeralds. One table drives much of it; a row names an item, its level and
 * a function that reads the affected figure, so the same steps fit every row. Karma set just under
 * the price must leave the item dimmed, and the exact price must buy and leave zero. A press made
 * too early is kept until the karma is there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "tests/game/upgrades/ShopFixture.h"

namespace {

using testing_support::ShopFixture;

struct KarmaStoreTest : ShopFixture {
  void SetUp() override {
    ShopFixture::SetUp();
    Open("KarmaPanel");
    // Karma goals pay emeralds of their own; the crystal's are counted here.
    c().Achivements->Achivement.fill(true);
  }
  // The same object name finds the item, its button and the prefix of its labels.
  game::KarmaStoreLadder& Item(const std::string& name) {
    return *Obj(name).GetComponent<game::KarmaStoreLadder>();
  }
  // A reference, so tests both read and set the karma through it.
  double& karma() { return c().KarmaScript->TotalKarma; }
};

// The figures a purchase changes, read as doubles.
double MoneyPerPress(game::WorkshopComponents& c) {
  return c.ButtonClicker->PlusTotalClicks;
}
double AutoIncome(game::WorkshopComponents& c) {
  return c.ButtonClicker->UpgradedCPS;
}
double KarmaPerWin(game::WorkshopComponents& c) {
  return c.KarmaScript->UpgradedKarma;
}
double KarmaChance(game::WorkshopComponents& c) {
  return c.KarmaScript->PlusKarma;
}
double SecondsPerKarma(game::WorkshopComponents& c) {
  return c.KarmaScript->SecondsToKarma;
}
double APPerPress(game::WorkshopComponents& c) {
  return c.AnvilPointsScript->PlusAnvilPoints;
}
double Emeralds(game::WorkshopComponents& c) {
  return c.DonatScript->TotalEmeralds;
}

struct ItemCase {
  const char* item;
  int level;
  double price;  // karma, at full price
  const char* priceText;
  const char* description;
  double (*figure)(game::WorkshopComponents&);
  // Compared exactly, so it carries float rounding: 5 times the float nearest 1.2 is
  // 6.000000238418579, not 6.
  double after;  // the figure after the purchase, from the scene's starting figures
};

// GoogleTest finds this by argument type and prints it for a failing row instead of raw bytes; it
// has to stay in the namespace of ItemCase.
void PrintTo(const ItemCase& k, std::ostream* os) {
  *os << k.item << " level " << k.level;
}

struct KarmaStoreItems : KarmaStoreTest, ::testing::WithParamInterface<ItemCase> {};

TEST_P(KarmaStoreItems, ShowsPriceAndValueThenAppliesThePressedLevel) {
  const ItemCase& k = GetParam();
  // Starting figures that a multiplication visibly changes.
  c().ButtonClicker->UpgradedCPS = 10;
  c().KarmaScript->PlusKarma = 5;
  // With 3 AP a press, x2 must give 6 and x50 must give 150; from 0 both would stay 0.
  c().AnvilPointsScript->PlusAnvilPoints = 3;
  game::KarmaStoreLadder& item = Item(k.item);
  // Set straight to the row's level, so the result shows that level's effect alone and not that of
  // the ones before.
  item.PlaceUpgrade1 = k.level;
  karma() = std::nextafter(k.price, 0.0);
  Step(1.f / 60.f, 2);
  EXPECT_EQ(Text(std::string(k.item) + ".MoneyText"), k.priceText);
  EXPECT_EQ(Text(std::string(k.item) + ".DescriptionText"), k.description);
  EXPECT_FALSE(Interactable(k.item));
  EXPECT_EQ(Obj(k.item).alpha, 0.5f);

  karma() = k.price;
  Step();
  EXPECT_TRUE(Interactable(k.item));
  Buy(k.item);
  EXPECT_EQ(karma(), 0);
  EXPECT_EQ(item.PlaceUpgrade1, k.level + 1);
  EXPECT_EQ(k.figure(c()), k.after);
  EXPECT_FALSE(item.UpgradeGetClicked1);
}

// Labels round, figures do not: the item labelled x13.4 turns 10 into 133.7. Prices like
// 15000000512 are the floats nearest a round number; with 15e9 karma the item would stay 512
// short.
INSTANTIATE_TEST_SUITE_P(
    Items, KarmaStoreItems,
    ::testing::Values(
        ItemCase{"Button1", 1, 50, "50", "x2", MoneyPerPress, 2},
        ItemCase{"Button1", 2, 1000, "1K", "x3.1", MoneyPerPress, 3.1414999961853027},
        ItemCase{"Button1", 20, 1e9, "1B", "x100", MoneyPerPress, 100},
        ItemCase{"Button2", 2, 200, "200", "x2.4", AutoIncome, 24.135000705718994},
        ItemCase{"Button2", 5, 200000, "200K", "x13.4", AutoIncome, 133.69999885559082},
        ItemCase{"Button2", 7, 1500000, "1.5M", "x7.8", AutoIncome, 77.69999980926514},
        ItemCase{"Button2", 12, 15000000512, "15B", "x100", AutoIncome, 1000},
        ItemCase{"Button3", 6, 150000, "150K", "x1.5", KarmaPerWin, 1.5},
        ItemCase{"Button3", 15, 24999999488, "25B", "x7", KarmaPerWin, 7},
        ItemCase{"Button4", 3, 1000, "1K", "x1.2", KarmaChance, 6.000000238418579},
        ItemCase{"Button6", 1, 100, "100", "+1 Karma per\n300 Sec", SecondsPerKarma, 300},
        ItemCase{"Button6", 11, 700000000, "700M", "+1 Karma per\n5 Sec", SecondsPerKarma, 5},
        ItemCase{"Button7", 1, 200, "200", "x2", APPerPress, 6},
        ItemCase{"Button7", 20, 5e9, "5B", "x50", APPerPress, 150},
        ItemCase{"Button9", 1, 10, "10", "+1", Emeralds, 1},
        ItemCase{"Button9", 3, 1000, "1K", "+1", Emeralds, 1}),
    [](const auto& info) {
      // The level is part of the name because one item appears in several rows and test names must
      // differ.
      return std::string(info.param.item) + "Level" + std::to_string(info.param.level);
    });

TEST_F(KarmaStoreTest, APressWaitsForTheKarma) {
  karma() = 49;
  ASSERT_TRUE(scene().Call("Button1.ButtonPress1"));
  Step(1.f / 60.f, 3);
  EXPECT_FALSE(Interactable("Button1"));
  EXPECT_EQ(Item("Button1").PlaceUpgrade1, 1);
  karma() = 50;
  Step();
  EXPECT_EQ(Item("Button1").PlaceUpgrade1, 2);
  EXPECT_EQ(karma(), 0);
  EXPECT_EQ(c().ButtonClicker->PlusTotalClicks, 2);
}

TEST_F(KarmaStoreTest, ThePerWinTextOfButton6FollowsTheKarmaPerWin) {
  // The amount in the text is taken from the current figure and shortened like a price: 2500
  // becomes 2.5K.
  c().KarmaScript->UpgradedKarma = 2500.f;
  Step(1.f / 60.f, 2);
  EXPECT_EQ(Text("Button6.DescriptionText"), "+2.5K Karma per\n300 Sec");
}

TEST_F(KarmaStoreTest, AfterTheLastRowBothLabelsReadMaximum) {
  const struct {
    const char* item;
    // First level past the last row: Button6 still sells at 11, not at 12.
    int end;
  } cases[] = {{"Button1", 21}, {"Button2", 16}, {"Button3", 16},
               {"Button4", 13}, {"Button6", 12}, {"Button7", 21}};
  karma() = 1e30;
  for (const auto& k : cases) {
    Item(k.item).PlaceUpgrade1 = k.end;
    Item(k.item).ButtonPress1();
  }
  Step();
  for (const auto& k : cases) {
    EXPECT_EQ(Text(std::string(k.item) + ".MoneyText"), "MAXIMUM") << k.item;
    EXPECT_EQ(Text(std::string(k.item) + ".DescriptionText"), "MAXIMUM") << k.item;
    EXPECT_EQ(Item(k.item).PlaceUpgrade1, k.end) << k.item;
  }
  EXPECT_EQ(karma(), 1e30);
  // Still the starting 1: the presses above multiplied nothing.
  EXPECT_EQ(c().ButtonClicker->PlusTotalClicks, 1);
}

TEST_F(KarmaStoreTest, EmeraldPricesGrowTenfoldAndIgnoreTheDiscount) {
  c().Button8->SaleOnEverything = 0.5f;
  // Covers 10 for the first and 100 for the second. Halved prices of 5 and 50 would leave a
  // remainder.
  karma() = 110;
  Buy("Button9");
  Step();
  EXPECT_EQ(c().DonatScript->TotalEmeralds, 1);
  EXPECT_EQ(karma(), 100);
  Buy("Button9");
  Step();
  EXPECT_EQ(c().DonatScript->TotalEmeralds, 2);
  EXPECT_EQ(karma(), 0);
  EXPECT_EQ(Item("Button9").PlaceUpgrade1, 3);
}

TEST_F(KarmaStoreTest, HalfPriceDiscountHalvesLevelOneOfEveryLadder) {
  c().Button8->SaleOnEverything = 0.5f;
  const struct {
    const char* item;
    double half;
  } cases[] = {{"Button1", 25},  {"Button2", 50}, {"Button3", 50},
               {"Button4", 100}, {"Button6", 50}, {"Button7", 100}};
  for (const auto& k : cases) {
    // Exactly half the price, so at full price the press would wait and the level stay 1.
    karma() = k.half;
    Item(k.item).ButtonPress1();
    Step();
    EXPECT_EQ(Item(k.item).PlaceUpgrade1, 2) << k.item;
    EXPECT_EQ(karma(), 0) << k.item;
  }
}

}  // namespace
