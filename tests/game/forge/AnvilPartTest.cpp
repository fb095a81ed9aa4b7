/*
 * Buys the four anvil parts level by level and checks price, balance, AP per press, card texts and
 * the drawn sprite. The parts share one code path and differ in their PartRow, so a single
 * parameterized test covers them all. A separate test sets a discount, which tells the price that
 * opens a card from the price that is charged.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/AllComponents.h"
#include "game/core/ArrayToText.h"
#include "game/upgrades/ShopFixture.h"

namespace {

using testing_support::ShopFixture;

struct AnvilPartTest : ShopFixture {
  void SetUp() override {
    ShopFixture::SetUp();
    Open("HamPanel");
  }
  // Any name other than the first three gives HEEL, so a misspelt name does not fail here.
  game::AnvilPart& part(const std::string& name) {
    if (name == "WAIST") return *c().WAIST;
    if (name == "BASE") return *c().BASE;
    if (name == "HORN") return *c().HORN;
    return *c().HEEL;
  }
  double& ap() { return c().AnvilPointsScript->TotalAnvilPoints; }
  double& perPress() { return c().AnvilPointsScript->PlusAnvilPoints; }
};

struct PartRow {
  const char* name;
  // Number of levels that can be bought; after that the card reads MAXIMUM.
  int top;
  // Each purchase multiplies the AP per press by this.
  double factor;
  // Each purchase multiplies the price by this. It is a float like the price, so the test's own
  // product matches the part's exactly.
  float growth;
  int golden;  // the level the golden anvil sets
};

struct AnvilPartLevelsTest : AnvilPartTest, ::testing::WithParamInterface<PartRow> {};

TEST_P(AnvilPartLevelsTest, EveryLevelUpToTheTopThenMaximum) {
  const PartRow& row = GetParam();
  game::AnvilPart& p = part(row.name);
  ASSERT_EQ(p.APToBuy, p.StartAPToBuy);
  // Purchases multiply this value, so it has to start above 0 for the factor to show.
  perPress() = 1;
  float price = p.APToBuy;
  for (int level = 1; level <= row.top; ++level) {
    // Twice the price leaves exactly one price after the purchase.
    ap() = 2.0 * price;
    Step(1.f / 60.f, 2);  // the label's big-number slot settles
    ASSERT_EQ(Text(std::string(row.name) + ".UpgMoney"),
              game::ArrayToText::TextInArrays(price, p.row().priceSlot) + " AP");
    Buy(row.name);
    EXPECT_EQ(p.SpriteRenderInt, level);
    EXPECT_DOUBLE_EQ(ap(), static_cast<double>(price));
    price *= row.growth;
    EXPECT_EQ(p.APToBuy, price);
  }
  // For BASE this is 10 to the 4th, or 10000.
  EXPECT_DOUBLE_EQ(perPress(), std::pow(row.factor, row.top));
  // A balance this large rules out lack of AP as the reason for the disabled button.
  ap() = 1e38;
  for (int frame = 0; frame < 3; ++frame) {
    Buy(row.name);
    EXPECT_EQ(p.SpriteRenderInt, row.top);
    EXPECT_EQ(Text(std::string(row.name) + ".UpgName"), row.name);
    EXPECT_EQ(Text(std::string(row.name) + ".UpgMoney"), "MAXIMUM");
    EXPECT_FALSE(Interactable(row.name));
  }
  // The golden anvil moves the part past its top: still finished, drawn from
  // the sheet's last picture.
  p.SpriteRenderInt = row.golden;
  Step();
  EXPECT_EQ(Text(std::string(row.name) + ".UpgMoney"), "MAXIMUM");
  EXPECT_FALSE(Interactable(row.name));
  // The golden level is the last index of the sheet, so BASE with golden level 5 has six sprites.
  ASSERT_EQ(static_cast<int>(p.AnvlilPartSprites.size()), row.golden + 1);
  const engine::Sprite* drawn = p.Part->spriteRenderer()->sprite;
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn, p.AnvlilPartSprites.back());
  EXPECT_NE(resources().SpriteFile(*drawn).filename().string().find("golden"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Parts, AnvilPartLevelsTest,
                         ::testing::Values(PartRow{"WAIST", 1, 100, 1.f, 2},
                                           PartRow{"BASE", 4, 10, 20000.f, 5},
                                           PartRow{"HORN", 4, 10, 30000.f, 5},
                                           PartRow{"HEEL", 4, 10, 50000.f, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Affordable only at the full price; the purchase takes the discounted one.
TEST_F(AnvilPartTest, FullPriceOpensTheCardAndTheDiscountedPriceIsCharged) {
  game::AnvilPart& base = *c().BASE;
  base.APToBuy = 1000.f;
  c().Button8->SaleOnEverything = 0.5f;
  perPress() = 0;
  ap() = 999;  // well above the discounted 500
  // Called directly while the card is closed. The press is kept, and the purchase below happens
  // without a second one once the balance reaches 1000.
  ASSERT_TRUE(scene().Call("BASE.ButtonClick"));
  Step(1.f / 60.f, 2);
  EXPECT_EQ(Text("BASE.UpgMoney"), "1K AP");  // the full price
  EXPECT_FALSE(Interactable("BASE"));
  EXPECT_EQ(base.SpriteRenderInt, 0);
  ap() = 1000;
  Step();
  EXPECT_EQ(base.SpriteRenderInt, 1);
  EXPECT_DOUBLE_EQ(ap(), 500);
  EXPECT_EQ(perPress(), 0);  // nothing to multiply yet
  // The next price grows from the full 1000, not from the 500 paid.
  EXPECT_EQ(base.APToBuy, 1000.f * 20000.f);
}

}  // namespace
