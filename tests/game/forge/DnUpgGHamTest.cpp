#include <gtest/gtest.h>

#include "game/AllComponents.h"
#include "game/upgrades/ShopFixture.h"

namespace {

using testing_support::ShopFixture;

struct DnUpgGHamTest : ShopFixture {
  // The AP hammers are sold on the hammer panel, the emerald hammer with the emerald offers.
  void BuyOn(const std::string& panel, const std::string& button) {
    ASSERT_TRUE(scene().Call(panel + ".Open"));
    Buy(button);
  }
  void SetUp() override {
    ShopFixture::SetUp();
    Open("EmeraldPanel");  // the emerald hammer is sold with the emerald offers
    c().Achivements->Achivement.fill(true);  // no achievement pays into the wallet here
    g().APToBuy = 100.f;
    c().Button8->SaleOnEverything = 0.5f;
  }
  game::DnUpgGHam& g() { return *c().DnUpgGHam; }
  double& emeralds() { return c().DonatScript->TotalEmeralds; }
  double& perPress() { return c().AnvilPointsScript->PlusAnvilPoints; }
};

// Open at the full price, charged the discounted one; +1 then x100.
TEST_F(DnUpgGHamTest, BuyingTakesTheDiscountAndMultipliesAfterAddingOne) {
  const struct {
    double perPress;
    double after;
  } cases[] = {{0, 100}, {1, 200}};
  for (const auto& k : cases) {
    Build();
    ASSERT_TRUE(scene().Call("EmeraldPanel.Open"));
    c().Achivements->Achivement.fill(true);
    g().APToBuy = 100.f;
    c().Button8->SaleOnEverything = 0.5f;
    perPress() = k.perPress;
    emeralds() = 99;
    Step();
    EXPECT_EQ(Text("DnUpgGHam.APMoney"), "50");
    EXPECT_FALSE(Interactable("DnUpgGHam.HamButton"));
    EXPECT_EQ(g().HamImg->color.a, 0.5f);
    emeralds() = 100;
    Step();
    ASSERT_TRUE(Interactable("DnUpgGHam.HamButton"));
    Buy("DnUpgGHam.HamButton");
    EXPECT_TRUE(g().ButActive);
    EXPECT_DOUBLE_EQ(emeralds(), 50);
    EXPECT_DOUBLE_EQ(perPress(), k.after);
    Buy("DnUpgGHam.HamButton");
    EXPECT_DOUBLE_EQ(emeralds(), 50);  // bought once
  }
}

TEST_F(DnUpgGHamTest, EquipIsShownOnceBoughtAndOnlyItDrawsTheEmeraldHammer) {
  emeralds() = 1000;
  c().AnvilPointsScript->TotalAnvilPoints = 1e20;
  BuyOn("HamPanel", "Ham2.HamButton");
  Step();
  EXPECT_FALSE(g().EquipBut->ActiveInHierarchy());
  BuyOn("EmeraldPanel", "DnUpgGHam.HamButton");
  EXPECT_EQ(c().Ham1->SpriteRenderInt, 2);  // buying leaves the drawn hammer
  Step();
  ASSERT_TRUE(Interactable("DnUpgGHam.EquipBut"));
  Buy("DnUpgGHam.EquipBut");
  EXPECT_EQ(c().Ham1->SpriteRenderInt, 9);
  Step();
  EXPECT_EQ(Obj("Ham1.HamSprite").spriteRenderer()->sprite, c().Ham1->Hamsprites.at(9));
  // A hammer bought after equipping replaces it; equipping again brings it back.
  BuyOn("HamPanel", "Ham1.HamButton");
  EXPECT_EQ(c().Ham1->SpriteRenderInt, 1);
  BuyOn("EmeraldPanel", "DnUpgGHam.EquipBut");
  EXPECT_EQ(c().Ham1->SpriteRenderInt, 9);
}

}  // namespace
