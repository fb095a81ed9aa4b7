/*
 * Checks what emeralds buy: money boosts, karma boosts and a lump of money, plus an offer that
 * grants nothing. Each test sets the wallet with Hold, which also steps a frame so that the
 * buttons enable or disable, then clicks and compares the wallet with the boosted value. Several
 * tests deliver two clicks in one frame, before the button can be disabled, to prove that the
 * purchase checks the wallet itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "PremiumFixture.h"
#include "engine/NumberText.h"

namespace {

using testing_support::PremiumFixture;

struct MoneyBoost {
  const char* name;
  int index;  // into the settings' prices
  double factor;
};

class MoneyBoostTest : public PremiumFixture, public ::testing::WithParamInterface<MoneyBoost> {
 protected:
  // Read from the settings, so the tests follow a changed price; the factors in the table are
  // fixed.
  double Price() { return tuning().DnUpgEmeralds[GetParam().index]; }
  std::string Button() { return GetParam().name; }
};

// PlusTotalClicks starts at 3 to show that the boost multiplies. With exactly one price held, the
// second click finds an empty wallet: the first boost gives 3 * 4 = 12, not 48.
TEST_P(MoneyBoostTest, ExactBalanceBuysOnceEvenWithTwoClicksInAFrame) {
  c().ButtonClicker->PlusTotalClicks = 3;
  Hold(Price() - 1);
  EXPECT_FALSE(Interactable(Button()));
  Hold(Price());
  ASSERT_TRUE(Interactable(Button()));
  EXPECT_EQ(Text(Button() + ".MoneyText"), engine::GeneralDouble(Price()));

  ClickInOneFrame(Button(), 2);
  EXPECT_EQ(Emeralds(), 0);
  EXPECT_EQ(c().ButtonClicker->PlusTotalClicks, 3 * GetParam().factor);
  EXPECT_FALSE(Interactable(Button()));
}

// Each purchase multiplies the value left by the one before. From the starting 1, two buys of the
// first boost give 4 * 4 = 16.
TEST_P(MoneyBoostTest, BoostsCompound) {
  Hold(2 * Price());
  ClickInOneFrame(Button(), 1);
  ClickInOneFrame(Button(), 1);
  EXPECT_EQ(c().ButtonClicker->PlusTotalClicks, GetParam().factor * GetParam().factor);
  EXPECT_EQ(Emeralds(), 0);
}

// The button name also becomes the test's name suffix, so it must be unique and hold only
// characters gtest accepts there.
INSTANTIATE_TEST_SUITE_P(Boosts, MoneyBoostTest,
                         ::testing::Values(MoneyBoost{"DnUpg1", 0, 4}, MoneyBoost{"DnUpg2", 1, 16},
                                           MoneyBoost{"DnUpg3", 2, 32}),
                         [](const auto& info) { return std::string(info.param.name); });

using EmeraldStoreTest = PremiumFixture;

// The wallet is written directly, without telling the labels, so they must pick up the new amount
// during the frame.
TEST_F(EmeraldStoreTest, WalletLabelsFollowEveryChangeWithinAFrame) {
  Hold(0);
  Emeralds() = 1234;
  Step();
  EXPECT_EQ(Text("DonatScript.InShop"), "1234");
  EXPECT_EQ(Text("DonatScript.InHeader"), "1234");
}

// The offers that grant nothing close on a press and charge nothing.
TEST_F(EmeraldStoreTest, EmptyOffersOnlyCloseUntilTheNextStart) {
  // The wallet holds the offer's own amount, so an unchanged balance afterwards is not down to a
  // lack of emeralds.
  game::DnUpg& offer = *c().DnUpg4;
  Hold(offer.EmeraldsToGet);
  offer.MoneyText = nullptr;  // never written: a stray write would crash here
  ASSERT_TRUE(scene().Call("DnUpg4.ButtonPress"));
  Step();
  EXPECT_TRUE(offer.isClicked);
  EXPECT_EQ(Emeralds(), offer.EmeraldsToGet);
  EXPECT_EQ(c().ButtonClicker->PlusTotalClicks, 1);
  EXPECT_FALSE(offer.gameObject().button()->interactable);
}

// No frame passes between the calls, so the second must see the wallet the first one emptied: 1000
// is paid, not 2000.
TEST_F(EmeraldStoreTest, MoneyForAnEmeraldIsPaidOnceForOneEmerald) {
  Hold(1);
  const double before = c().ButtonClicker->TotalClicks;
  ASSERT_TRUE(scene().Call("ButtonClicker.GiveMEMONEY"));
  ASSERT_TRUE(scene().Call("ButtonClicker.GiveMEMONEY"));
  EXPECT_EQ(Emeralds(), 0);
  EXPECT_EQ(c().ButtonClicker->TotalClicks - before, 1000);
}

// One run of a karma offer. The factor is the total over all clicks, not that of a single
// purchase.
struct KarmaBoostCase {
  double emeralds;
  const char* button;
  int clicks;  // each in its own frame
  double leftEmeralds;
  float factor;
};

class KarmaBoostTest : public PremiumFixture,
                       public ::testing::WithParamInterface<KarmaBoostCase> {};

// The factors are powers of two, so 1.5f times the factor is exact and can be compared for
// equality.
TEST_P(KarmaBoostTest, BuysWhileTheWalletCovers) {
  const KarmaBoostCase& k = GetParam();
  c().KarmaScript->UpgradedKarma = 1.5f;
  Hold(k.emeralds);
  for (int i = 0; i < k.clicks; ++i) ClickInOneFrame(k.button, 1);
  EXPECT_EQ(Emeralds(), k.leftEmeralds);
  EXPECT_EQ(c().KarmaScript->UpgradedKarma, 1.5f * k.factor);
}

// The second offer costs 50 and multiplies by 8. A wallet of 100 pays twice, 8 * 8 = 64; 49 pays
// for nothing; 70 pays once, and the second click leaves the remaining 20 alone.
INSTANTIATE_TEST_SUITE_P(Offers, KarmaBoostTest,
                         ::testing::Values(KarmaBoostCase{20, "DnUpgKarma.button1", 1, 0, 2},
                                           KarmaBoostCase{100, "DnUpgKarma.button2", 2, 0, 64},
                                           KarmaBoostCase{49, "DnUpgKarma.button2", 1, 49, 1},
                                           KarmaBoostCase{70, "DnUpgKarma.button2", 2, 20, 8}));

TEST_F(EmeraldStoreTest, KarmaOffersShowTheirPricesAndCountTheWallet) {
  EXPECT_EQ(Text("DnUpgKarma.button1.Price"), "20");
  EXPECT_EQ(Text("DnUpgKarma.button1.Gain"), "2x");
  EXPECT_EQ(Text("DnUpgKarma.button2.Price"), "50");
  EXPECT_EQ(Text("DnUpgKarma.button2.Gain"), "8x");
  Hold(20);
  EXPECT_TRUE(Interactable("DnUpgKarma.button1"));
  EXPECT_FALSE(Interactable("DnUpgKarma.button2"));
  ClickInOneFrame("DnUpgKarma.button1", 2);
  EXPECT_EQ(Emeralds(), 0);
  EXPECT_EQ(c().KarmaScript->UpgradedKarma, 2.f);
}

}  // namespace
