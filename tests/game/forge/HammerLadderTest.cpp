/*
 * Buys the eight hammers in various orders and checks what each purchase does to the AP balance,
 * the AP per press and the hammer drawn. The first hammer adds 1 to the AP per press and the
 * others multiply it, so the order decides the result. The drawn hammer is a single index kept on
 * Ham1, which the latest purchase overwrites. Further tests cover the discounted price limit and a
 * press that waits for enough AP.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/AllComponents.h"
#include "game/upgrades/ShopFixture.h"

namespace {

using testing_support::ShopFixture;

struct HammerLadderTest : ShopFixture {
  void SetUp() override {
    ShopFixture::SetUp();
    Open("HamPanel");
  }
  // Takes the hammer's number, 1 to 8. The array is indexed at n - 1 without a bounds check.
  game::HammerLadder& ham(int n) {
    game::HammerLadder* all[] = {c().Ham1, c().Ham2, c().Ham3, c().Ham4,
                                 c().Ham5, c().Ham6, c().Ham7, c().Ham8};
    return *all[n - 1];
  }
  std::string card(int n) { return "Ham" + std::to_string(n) + ".HamButton"; }
  double& ap() { return c().AnvilPointsScript->TotalAnvilPoints; }
  double perPress() { return c().AnvilPointsScript->PlusAnvilPoints; }
  int drawn() { return c().Ham1->SpriteRenderInt; }
};

struct BuyingOrder {
  // Hammer numbers in the order they are bought.
  std::vector<int> hammers;
  double perPress;
  // Equals the last number in the list, even when a higher hammer was bought earlier.
  int drawn;
};

struct HammerBuyingOrderTest : HammerLadderTest, ::testing::WithParamInterface<BuyingOrder> {};

TEST_P(HammerBuyingOrderTest, EffectAndDrawnHammerFollowThePurchases) {
  // Enough for every hammer at the settings' prices.
  ap() = 1e26;
  double spent = 0;
  for (int n : GetParam().hammers) {
    // Read before the purchase and summed at full price, as no discount is set in this test.
    spent += ham(n).APToBuy;
    Buy(card(n));
    EXPECT_TRUE(ham(n).ButActive) << n;
    EXPECT_FALSE(Interactable(card(n))) << n;
  }
  EXPECT_DOUBLE_EQ(perPress(), GetParam().perPress);
  EXPECT_EQ(drawn(), GetParam().drawn);
  EXPECT_DOUBLE_EQ(ap(), 1e26 - spent);
  // The smith holds the hammer of that index, head and handle.
  Step();
  EXPECT_EQ(Obj("Ham1.HamSprite").spriteRenderer()->sprite, c().Ham1->Hamsprites.at(drawn()));
  EXPECT_EQ(Obj("Ham1.StickSprite").spriteRenderer()->sprite, c().Ham1->Sticksprites.at(drawn()));
}

// For {1, 8, 3} the AP per press goes from 0 to 1, times 50 is 50, times 20 is 1000. In the
// descending order the seven multipliers act on 0, and hammer 1 then makes it 1.
INSTANTIATE_TEST_SUITE_P(
    Orders, HammerBuyingOrderTest,
    ::testing::Values(BuyingOrder{{1}, 1, 1}, BuyingOrder{{1, 2}, 5, 2},
                      BuyingOrder{{2}, 0, 2},  // copper first: nothing to multiply yet
                      BuyingOrder{{2, 1}, 1, 1}, BuyingOrder{{1, 8, 3}, 1000, 3},
                      BuyingOrder{{1, 2, 3, 4, 5, 6, 7, 8}, 5.0 * 20 * 20 * 40 * 40 * 50 * 50, 8},
                      BuyingOrder{{8, 7, 6, 5, 4, 3, 2, 1}, 1, 1}));

// Unlike the anvil parts, a hammer card opens at the discounted price: 1000 at 0.9 is 900, so 899
// leaves it off.
TEST_F(HammerLadderTest, TheCardIsLiveFromExactlyTheDiscountedPrice) {
  ham(3).APToBuy = 1000.f;
  c().Button8->SaleOnEverything = 0.9f;
  // Taken before any step, to show that dimming changes alpha and leaves the red channel alone.
  const engine::Color name = ham(3).HamName->color;
  const struct {
    double ap;
    bool live;
  } cases[] = {{900, true}, {899, false}, {1e6, true}};
  for (const auto& k : cases) {
    ap() = k.ap;
    Step();
    EXPECT_EQ(Text("Ham3.APMoney"), "900 AP");
    EXPECT_EQ(Interactable(card(3)), k.live) << k.ap;
    const float alpha = k.live ? 1.f : 0.5f;
    EXPECT_EQ(ham(3).HamImg->color.a, alpha);
    EXPECT_EQ(ham(3).APMoney->color.a, alpha);
    EXPECT_EQ(ham(3).HamName->color.a, alpha);
    EXPECT_EQ(ham(3).HamName->color.r, name.r);  // colour kept
  }
  ap() = 900;
  Buy(card(3));
  EXPECT_DOUBLE_EQ(ap(), 0);
  EXPECT_TRUE(ham(3).ButActive);
  Step();
  EXPECT_EQ(ham(3).APMoney->color.a, 0.5f);  // bought: dimmed for good
  EXPECT_EQ(Text("Ham3.HamName"), "Iron Hammer");
}

// A kept press waits for a frame in which the balance covers the price, and
// the balance is checked again in that frame.
TEST_F(HammerLadderTest, AKeptPressBuysOnlyWhenItsFrameCanPay) {
  const double price = ham(1).APToBuy;
  ap() = price;
  Step();
  ASSERT_TRUE(scene().Call("Ham1.PressBut"));
  ap() = price - 1;  // spent elsewhere before the step
  // Three frames that cannot pay neither buy nor drop the press.
  Step(1.f / 60.f, 3);
  EXPECT_FALSE(ham(1).ButActive);
  EXPECT_DOUBLE_EQ(ap(), price - 1);
  ap() = price;
  // No new press is made here; the kept one goes through.
  Step();
  EXPECT_TRUE(ham(1).ButActive);
  EXPECT_DOUBLE_EQ(ap(), 0);
  EXPECT_EQ(perPress(), 1);
}

}  // namespace
