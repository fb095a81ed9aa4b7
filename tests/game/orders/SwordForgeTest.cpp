/*
 * Checks the arithmetic behind sword orders, from random part indexes through five multipliers to
 * the money and AP an order is worth. DrawParts proposes three parts and Accepts keeps or refuses
 * them for the rating; SwordSpecs turns rating, parts and bad karma into multipliers, which
 * ValueOf prices. The first tests call these functions directly; the last two run such values
 * through the scene's slots, where the running totals must stay finite too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/Random.h"
#include "game/orders/SwordForge.h"
#include "support/WorkshopFixture.h"

namespace {

using game::sword::Accepts;
using game::sword::DrawParts;
using game::sword::SwordSpecs;
using game::sword::ValueOf;

// What a draw may give at each rating and how often one frame's draw is kept.
struct DrawCase {
  int rating;
  int lo, hi;  // part indexes, hi excluded
  double chance;
};
// Each of the three parts has hi - lo possible indexes. At rating 6 that makes 3^3 = 27
// combinations, of which only 4, 4, 4 is kept, hence 1/27; at ratings 7 and 8 nothing is kept.
const DrawCase kDraws[] = {
    {0, 0, 1, 1.0},       {1, 0, 2, 7 / 8.0},  {2, 0, 3, 23 / 27.0}, {3, 1, 4, 17 / 27.0},
    {4, 2, 5, 10 / 27.0}, {5, 3, 6, 4 / 27.0}, {6, 4, 7, 1 / 27.0},  {7, 5, 7, 0.0},
    {8, 6, 7, 0.0},       {9, 5, 7, 1.0},      {30, 5, 7, 1.0},
};

TEST(SwordDraw, PartsStayInTheRatingsRangeAndAreKeptAtTheTablesRate) {
  constexpr int kDrawsPerRating = 6000;
  for (const auto& k : kDraws) {
    SCOPED_TRACE(k.rating);
    // A fixed seed, set anew for each rating, makes the counts repeatable and independent of the
    // other cases.
    engine::Random random(1234);
    std::set<int> seen;
    int kept = 0;
    for (int i = 0; i < kDrawsPerRating; ++i) {
      const auto parts = DrawParts(random, k.rating);
      for (int p : parts) {
        ASSERT_GE(p, k.lo);
        ASSERT_LT(p, k.hi);
        seen.insert(p);
      }
      if (Accepts(parts, k.rating)) ++kept;
    }
    // Every index of the range turns up.
    EXPECT_EQ(static_cast<int>(seen.size()), k.hi - k.lo);
    // The standard deviation of the rate over 6000 draws is at most sqrt(0.25 / 6000), about
    // 0.0065, so 0.02 allows roughly three deviations and still separates 0 from 1/27.
    EXPECT_NEAR(kept / static_cast<double>(kDrawsPerRating), k.chance, 0.02);
  }
}

TEST(SwordDraw, OnlyTheLowestSwordPassesAtRatingSix) {
  EXPECT_TRUE(Accepts({4, 4, 4}, 6));
  EXPECT_FALSE(Accepts({4, 4, 5}, 6));
  // 5 is the lowest index at rating 7 and 6 the sole one at rating 8, and even these are refused.
  EXPECT_FALSE(Accepts({5, 5, 5}, 7));
  EXPECT_FALSE(Accepts({6, 6, 6}, 8));
  EXPECT_TRUE(Accepts({6, 6, 6}, 9));
}

struct SpecCase {
  int r, h, g, b;
  double karma;
  std::vector<double> expected;
};

TEST(SwordSpecs, MultipliersFromRatingPartsAndBadKarma) {
  // For r = 3 and parts 1, 2, 3 the multipliers are 4 * 2^4 = 64, then 2^4, 3^4 and 4^4. The bad
  // karma entries fit 1 + K / 2^(r + 1): 1000 at r = 4 gives 1 + 1000 / 32 = 32.25.
  const SpecCase cases[] = {
      {0, 0, 0, 0, 0, {2, 1, 1, 1, 1}},
      {0, 0, 0, 0, 10, {2, 1, 1, 1, 6}},
      {3, 1, 2, 3, 0, {64, 16, 81, 256, 1}},
      {4, 2, 2, 2, 0, {160, 243, 243, 243, 1}},
      {4, 2, 2, 2, 1000, {160, 243, 243, 243, 32.25}},
      // 7^10 is not a float: the nearest one, a multiple of 32, is kept.
      {9, 6, 5, 6, 0, {10240, 282475264, 60466176, 282475264, 1}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "r=" << k.r << " K=" << k.karma);
    EXPECT_EQ(SwordSpecs(k.r, k.h, k.g, k.b, k.karma), k.expected);
  }
}

TEST(OrderValue, FixedForTheFirstFourRatingsInEverySlot) {
  const struct {
    int r;
    double money, ap;
  } cases[] = {{0, 10000, 150}, {1, 25000, 200}, {2, 30000, 300}, {3, 75000, 500}};
  // Parts 1, 2, 3 at r = 3 would give a far larger formula value.
  const std::vector<double> spec{64, 16, 81, 256, 1};
  for (const auto& k : cases) {
    for (bool slotOne : {true, false}) {
      const auto v = ValueOf(k.r, spec, slotOne);
      EXPECT_EQ(v.MoneyToGet, k.money) << k.r;
      EXPECT_EQ(v.APToGet, k.ap) << k.r;
    }
  }
}

TEST(OrderValue, WorkedExampleAtRatingFourWithAndWithoutBadKarma) {
  const double product = 160.0 * 100.0 * 243.0 * 243.0 * 243.0;
  // This is 3.14 in single precision, written out as a double; a plain 3.14 would miss the exact
  // comparisons below.
  const double pi = 3.140000104904175;
  for (double karma : {0.0, 1000.0}) {
    SCOPED_TRACE(karma);
    const auto spec = SwordSpecs(4, 2, 2, 2, karma);
    // What is taken off is the bad karma multiplier plus one: 1 + 1, or 32.25 + 1 at karma 1000.
    const double money = product - (karma == 0 ? 2.0 : 33.25);
    const auto one = ValueOf(4, spec, true);
    const auto other = ValueOf(4, spec, false);
    EXPECT_EQ(one.MoneyToGet, money);
    EXPECT_EQ(other.MoneyToGet, money);
    EXPECT_EQ(one.APToGet, money / 500 * pi * 5);
    EXPECT_EQ(other.APToGet, money / 500 * pi * 4 + 1);
  }
}

// From rating 45 the top part's multiplier (7 to the rating plus one) leaves
// the float range, from rating 364 the double range.
struct HighRatingCase {
  int rating;
  double topPart;
};
// Part index 6 makes the base 7: rating 44 gives 7^45, about 1.07e38 and below the float limit of
// 3.4e38, while rating 45 gives 7^46, beyond it. At rating 1000 the power would be infinite, so
// the largest double is expected.
const HighRatingCase kHighRatings[] = {
    {44, static_cast<double>(static_cast<float>(std::pow(7.0, 45)))},  // single precision kept
    {45, std::pow(7.0, 45) * 7},
    {127, std::pow(7.0, 127) * 7},
    {200, std::pow(7.0, 200) * 7},
    {1000, std::numeric_limits<double>::max()},
};

TEST(OrderValue, HighRatingsStayFiniteAndKeepSinglePrecisionWhileItHolds) {
  for (const auto& k : kHighRatings) {
    SCOPED_TRACE(k.rating);
    const auto spec = SwordSpecs(k.rating, 6, 5, 6, 1e6);
    // Hilt and blade use part 6, the top one; the guard uses part 5, so its entry is checked only
    // for being finite and positive.
    EXPECT_EQ(spec[1], k.topPart);
    EXPECT_EQ(spec[3], k.topPart);
    for (double m : spec) {
      EXPECT_TRUE(std::isfinite(m)) << m;
      EXPECT_GT(m, 0) << m;
    }
    for (bool slotOne : {true, false}) {
      const auto v = ValueOf(k.rating, spec, slotOne);
      EXPECT_TRUE(std::isfinite(v.MoneyToGet) && v.MoneyToGet > 0) << v.MoneyToGet;
      EXPECT_TRUE(std::isfinite(v.APToGet) && v.APToGet > 0) << v.APToGet;
    }
  }
}

// The slots value their orders when opened, at the rating of that moment.
struct OrderValueInScene : testing_support::WorkshopFixture {};

TEST_F(OrderValueInScene, EachSlotValuesItsSwordAtTheCurrentRating) {
  Build();
  Step();
  game::OrderSlot* slots[] = {c().LevelsSwordGenerator, c().LevelSwordGenerator2,
                              c().LevelSwordGenerator3};
  const char* ops[] = {"LevelsSwordGenerator.PressOnOrder", "LevelSwordGenerator2.PressOnOrder",
                       "LevelSwordGenerator3.PressOnOrder"};
  const auto spec = SwordSpecs(4, 2, 2, 2, 0);
  const double money = 160.0 * 100.0 * 243.0 * 243.0 * 243.0 - 2;
  const double apSlotOne = money / 500 * static_cast<double>(3.14f) * 5;
  const double apOthers = money / 500 * static_cast<double>(3.14f) * 4 + 1;
  for (int rating : {0, 4}) {
    c().LevelsSwordGenerator->PlayerRating = rating;
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(testing::Message() << "rating " << rating << " slot " << i + 1);
      slots[i]->SwordSpec = spec;
      ASSERT_TRUE(scene().Call(ops[i]));
      EXPECT_EQ(c().LevelsSwordGenerator->WhichBut, i + 1);
      EXPECT_EQ(slots[i]->MoneyToGet, rating == 0 ? 10000 : money);
      EXPECT_EQ(slots[i]->APToGet, rating == 0 ? 150 : (i == 0 ? apSlotOne : apOthers));
    }
  }
  // The labels show the last order opened, the third slot's at rating 4, on the shared panel.
  EXPECT_EQ(Text("LevelsSwordGenerator.BadSpec"), "- 1x from Bad Karma");
  EXPECT_EQ(Text("LevelsSwordGenerator.GoodSpec"),
            "+ 160x from rating \n+ 243x from Hilt \n+ 243x from Guard \n+ 243x from Blade");
}

TEST_F(OrderValueInScene, AnOrderAtAHugeRatingPaysTheLargestFiniteMoneyAndNoMore) {
  Build();
  Step();
  c().LevelsSwordGenerator->PlayerRating = 1000;
  c().LevelsSwordGenerator->SwordSpec = SwordSpecs(1000, 6, 6, 6, 0);
  ASSERT_TRUE(scene().Call("LevelsSwordGenerator.PressOnOrder"));
  for (const char* label : {"LevelsSwordGenerator.TotalMoney", "LevelsSwordGenerator.APTxt",
                            "LevelsSwordGenerator.GoodSpec", "LevelsSwordGenerator.BadSpec"}) {
    const std::string text = Text(label);
    EXPECT_EQ(text.find("nf"), std::string::npos) << label << ": " << text;
    EXPECT_EQ(text.find("NaN"), std::string::npos) << label << ": " << text;
  }
  constexpr double kMax = std::numeric_limits<double>::max();
  // Paying twice makes the second sum start from the first one's result, so it has to stop at the
  // largest double.
  for (int handIn = 0; handIn < 2; ++handIn)
    ASSERT_TRUE(scene().Call("LevelsSwordGenerator.Mathing"));
  EXPECT_EQ(c().ButtonClicker->TotalClicks, kMax);
  // Every other sum saturates the same way.
  c().AnvilPointsScript->TotalAnvilPoints = kMax;
  c().AnvilPointsScript->DeltaAnvilPoints = kMax;
  c().AnvilPointsScript->PlusAnvilPoints = kMax;
  c().KarmaScript->TotalKarma = kMax;
  c().KarmaScript->PlusKarma = 100;  // every press wins karma
  c().KarmaScript->UpgradedKarma = std::numeric_limits<float>::max();
  c().ButtonClicker->UpgradedCPS = kMax;
  Press();
  // Each frame outlasts SecondsToCPS, so the timed income is added as well as the press.
  Step(tuning().SecondsToCPS + 0.1f, 3);
  EXPECT_EQ(c().ButtonClicker->TotalClicks, kMax);
  EXPECT_EQ(c().AnvilPointsScript->TotalAnvilPoints, kMax);
  EXPECT_EQ(c().AnvilPointsScript->DeltaAnvilPoints, kMax);
  EXPECT_EQ(c().KarmaScript->TotalKarma, kMax);
}

}  // namespace
