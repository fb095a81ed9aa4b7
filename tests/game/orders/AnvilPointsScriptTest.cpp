/*
 * Checks how the AP earned for an order turn into the progress bar's text, colour and fill, and
 * when the order counts as done. Each step recomputes the bar from DeltaAnvilPoints and
 * ReqAPToLevelUp, but the colour also depends on earlier steps through collo1 and collo2. The bar
 * cases therefore feed a sequence of values, one step apiece, and clear that state in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

struct AnvilPointsScriptTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
    Step();
  }
  game::AnvilPointsScript& ap() { return *c().AnvilPointsScript; }
  engine::Image& bar() { return *Obj("AnvilPointsScript.PrecentImg").image(); }
};

// The progress bar after the AP earned went through `percents` of a 1000 AP order.
struct BarCase {
  const char* name;
  double required;
  // Applied in order with a step after each, since the path to the last value affects the colour.
  std::vector<double> percents;
  std::string text;
  engine::Color color;
  float fill;
};

// With progress p as a fraction, green is 2p until the latch and red is 2 - 2p after it. For {60,
// 30} green stays at 1.2 and red becomes 2 - 0.6 = 1.4. Progress over 100 % has a fixed colour of
// its own.
TEST_F(AnvilPointsScriptTest, BarTextColourAndFillFollowTheProgress) {
  const engine::Color idle{0.858f, 0.517f, 0.443f, 1.f};
  const BarCase cases[] = {
      {"no order", 0, {40}, "NO ORDERS", idle, 1.f},
      {"negative requirement", -5, {40}, "NO ORDERS", idle, 1.f},
      {"nothing yet", 1000, {0}, "0%", {1.f, 0.f, 0.f, 1.f}, 0.f},
      {"red to yellow", 1000, {37.5}, "37.5%", {1.f, 0.75f, 0.f, 1.f}, 0.375f},
      {"two decimals", 1000, {12.3456}, "12.35%", {1.f, 0.246912f, 0.f, 1.f}, 0.123456f},
      // Past 50 % collo1 is latched; red falls to 0 at 100 %.
      {"exactly done", 1000, {37.5, 60, 100}, "100%", {0.f, 1.2f, 0.f, 1.f}, 1.f},
      {"over", 1000, {37.5, 150}, "100%", {0.03f, 1.f, 0.f, 1.f}, 1.f},
      // Falling progress keeps the latch and lets red pass 1.
      {"falling", 1000, {60, 30}, "30%", {1.4f, 1.2f, 0.f, 1.f}, 0.3f},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    ap().ReqAPToLevelUp = 0;
    Step();  // releases the latch
    ap().ReqAPToLevelUp = k.required;
    for (double p : k.percents) {
      // One percent of 1000 AP is 10, so 37.5 becomes 375.
      ap().DeltaAnvilPoints = p * 10;
      Step();
    }
    EXPECT_EQ(Text("AnvilPointsScript.ReqAP"), k.text);
    EXPECT_FLOAT_EQ(bar().fillAmount, k.fill);
    EXPECT_FLOAT_EQ(bar().color.r, k.color.r);
    EXPECT_FLOAT_EQ(bar().color.g, k.color.g);
    EXPECT_FLOAT_EQ(bar().color.b, k.color.b);
    EXPECT_FLOAT_EQ(bar().color.a, k.color.a);
    if (k.required <= 0) {
      EXPECT_EQ(ap().PrecentAP, 0);
      EXPECT_EQ(ap().collo1, 0.f);
      EXPECT_EQ(ap().collo2, 0.f);
    }
  }
}

TEST_F(AnvilPointsScriptTest, BalanceShowsOnTheMainScreenAndInTheStore) {
  ap().TotalAnvilPoints = 1234;
  Step();
  EXPECT_EQ(Text("AnvilPointsScript.TotalAPText"), "1234 AP");
  EXPECT_EQ(Text("AnvilPointsScript.TotalAPStore"), "1234 AP");
}

TEST_F(AnvilPointsScriptTest, OnlyTheSlotInWorkIsMarkedDoneOnceTheRequirementIsReached) {
  auto& slot2 = *c().LevelSwordGenerator2;
  // StartedWork is what ties the earned AP to this slot; the other two stay idle.
  slot2.StartedWork = true;
  ap().ReqAPToLevelUp = 300;
  ap().DeltaAnvilPoints = 299;
  Step();
  EXPECT_FALSE(slot2.isDone);
  // Overshooting 300 completes the order as well, so an exact hit is not needed.
  ap().DeltaAnvilPoints = 450;
  Step();
  EXPECT_TRUE(slot2.isDone);
  EXPECT_FALSE(c().LevelsSwordGenerator->isDone);
  EXPECT_FALSE(c().LevelSwordGenerator3->isDone);
  // The button belongs to LevelsSwordGenerator, yet it also shows for an order in slot 2.
  EXPECT_TRUE(Obj("LevelsSwordGenerator.DoneButton").activeSelf());
}

}  // namespace
