#include <gtest/gtest.h>

#include <string>

#include "support/WorkshopFixture.h"

namespace {

using testing_support::WorkshopFixture;

struct ShopPanelsTest : WorkshopFixture {
  void SetUp() override {
    WorkshopFixture::SetUp();
    Build();
  }
  bool Enabled(const std::string& canvas) { return Obj(canvas).canvas()->enabled; }
  bool AnvilTakesPresses() { return Obj("Anvil").collider()->enabled; }
};

TEST_F(ShopPanelsTest, MainScreenButtonsOpenOnePanelAtATimeAndCloseReturnsToTheAnvil) {
  const struct {
    const char* opener;
    const char* canvas;
  } panels[] = {{"OpenShopButton", "ShopCanvas"},
                {"OpenHamButton", "HamShopCanvas"},
                {"OpenKarmaButton", "KarmaShopCanvas"}};
  for (const auto& p : panels) {
    Click(p.opener);
    Step();
    for (const auto& other : panels) {
      EXPECT_EQ(Enabled(other.canvas), other.canvas == p.canvas) << p.opener << " " << other.canvas;
    }
    EXPECT_FALSE(AnvilTakesPresses()) << p.opener;
    EXPECT_FALSE(c().ShopMenu->ButtonClose) << p.opener;

    const double money = c().ButtonClicker->TotalClicks;
    Press();
    Step();
    EXPECT_EQ(c().ButtonClicker->TotalClicks, money) << "a press went through " << p.canvas;

    ASSERT_TRUE(scene().Call("UI.CloseTopPanel"));
    Step();
    EXPECT_FALSE(Enabled(p.canvas)) << p.opener;
    EXPECT_TRUE(AnvilTakesPresses()) << p.opener;
    EXPECT_TRUE(c().ShopMenu->ButtonClose) << p.opener;
  }
}

TEST_F(ShopPanelsTest, OpeningTheOtherPanelSwitchesAndTheCloseButtonsClose) {
  Click("OpenShopButton");
  Step();
  EXPECT_TRUE(c().StandartShopMenu->ShopOpenBool);
  EXPECT_EQ(c().UpgradeClick->ButtonAnim->current(), "UpgradeButton");
  ASSERT_TRUE(scene().Call("KarmaPanel.Open"));
  Step();
  EXPECT_FALSE(Enabled("ShopCanvas"));
  EXPECT_TRUE(Enabled("KarmaShopCanvas"));
  EXPECT_FALSE(c().StandartShopMenu->ShopOpenBool);
  EXPECT_EQ(c().UpgradeClick->ButtonAnim->current(), "UpgradeButtonDefault");
  EXPECT_FALSE(AnvilTakesPresses());
  Click("KarmaPanelCloseButton");
  Step();
  EXPECT_FALSE(Enabled("KarmaShopCanvas"));
  EXPECT_TRUE(AnvilTakesPresses());

  Click("OpenShopButton");
  Step();
  Click("ShopPanelCloseButton");
  Step();
  EXPECT_FALSE(Enabled("ShopCanvas"));
  EXPECT_TRUE(AnvilTakesPresses());
}

TEST_F(ShopPanelsTest, CardsOfAClosedPanelTakeNoClicksButKeepTheirStep) {
  c().ButtonClicker->TotalClicks = 50;
  c().KarmaScript->TotalKarma = 50;
  Step();
  Click("UpgradeClick.CurrObj1");
  Click("Button1");
  Step();
  EXPECT_FALSE(c().UpgradeClick->UpgradeGetClicked);
  EXPECT_EQ(c().UpgradeClick->PlaceUpgrade, 1);
  EXPECT_EQ(c().Button1->PlaceUpgrade1, 1);
  EXPECT_EQ(Text("UpgradeClick.MoneyText"), "50$");  // refreshed while closed
}

TEST_F(ShopPanelsTest, PagesShowFiveCardsAndParkTheRestOffTheCanvas) {
  const struct {
    const char* panel;
    const char* first;
    const char* sixth;
  } panels[] = {{"ShopPanel", "UpgradeClick.CurrObj1", "UpgradeCPS5.CurrObj1"},
                {"KarmaPanel", "Button1", "Button6"}};
  auto onCanvas = [this](const std::string& name) {
    const float x = Obj(name).transform.position.x;
    return x > -360.f && x < 360.f;
  };
  auto canTurn = [this](const std::string& button) { return Obj(button).button()->interactable; };
  for (const auto& p : panels) {
    const std::string panel = p.panel;
    EXPECT_EQ(Text(panel + "PageText"), "1 / 2");
    EXPECT_FALSE(canTurn(panel + "PrevPage")) << panel;
    EXPECT_TRUE(canTurn(panel + "NextPage")) << panel;
    EXPECT_TRUE(onCanvas(p.first)) << panel;
    EXPECT_FALSE(onCanvas(p.sixth)) << panel;
    ASSERT_TRUE(scene().Call(panel + ".NextPage"));
    ASSERT_TRUE(scene().Call(panel + ".NextPage"));  // stays on the last page
    EXPECT_EQ(Text(panel + "PageText"), "2 / 2");
    EXPECT_TRUE(canTurn(panel + "PrevPage")) << panel;
    EXPECT_FALSE(canTurn(panel + "NextPage")) << panel;
    EXPECT_FALSE(onCanvas(p.first)) << panel;
    EXPECT_TRUE(onCanvas(p.sixth)) << panel;
    EXPECT_EQ(Obj(p.sixth).transform.position.y, Obj(p.first).transform.position.y) << panel;
    ASSERT_TRUE(scene().Call(panel + ".PrevPage"));
    EXPECT_TRUE(onCanvas(p.first)) << panel;
  }
}

}  // namespace

namespace {

// A finished ladder stops offering itself; a card refused for another reason
// (an exchange running) still reads as something to buy.
TEST_F(ShopPanelsTest, FinishedCardsDropTheirBuyCaption) {
  c().UpgradeClick->PlaceUpgrade = 52;
  c().UpgradeCPS3->PlaceUpgrade1 = 21;
  c().BuyAPScript->TimerSet = true;
  c().KarmaScript->TotalKarma = 1e30;
  Step(1.f / 60.f, 2);
  const struct {
    const char* card;
    const char* buy;
    const char* currency;
  } cases[] = {{"UpgradeClick", "", ""},
               {"UpgradeCPS3", "", ""},
               {"UpgradeCPS4", "BUY", "coins"},
               {"Button5", "BUY", "karma"}};
  for (const auto& k : cases) {
    EXPECT_EQ(Text(std::string(k.card) + ".Buy"), k.buy) << k.card;
    EXPECT_EQ(Text(std::string(k.card) + ".Currency"), k.currency) << k.card;
  }
}

// The last purchase leaves that frame's price on the card; the card goes
// quiet in the next frame, together with its "MAX" texts, never before.
TEST_F(ShopPanelsTest, ACardGoesQuietInTheFrameItShowsItsEnd) {
  c().ButtonClicker->TotalClicks = 1e30;
  c().KarmaScript->TotalKarma = 1e30;
  c().UpgradeCPS3->PlaceUpgrade1 = 20;
  c().UpgradeCPS3->UpgradeGetClicked1 = true;
  c().Button8->PlaceUpgrade1 = 10;
  c().Button8->UpgradeGetClicked1 = true;
  const struct {
    const char* card;
    const int* level;
    int end;
    const char* max;
  } cases[] = {{"UpgradeCPS3", &c().UpgradeCPS3->PlaceUpgrade1, 21, "MAX"},
               {"Button8", &c().Button8->PlaceUpgrade1, 11, "MAXIMUM"}};
  Step();
  for (const auto& k : cases) {
    const std::string card = k.card;
    EXPECT_EQ(*k.level, k.end) << card;
    EXPECT_NE(Text(card + ".MoneyText"), k.max) << card;
    EXPECT_EQ(Text(card + ".Buy"), "BUY") << card;
  }
  Step();
  for (const auto& k : cases) {
    const std::string card = k.card;
    EXPECT_EQ(Text(card + ".MoneyText"), k.max) << card;
    EXPECT_EQ(Text(card + ".Buy"), "") << card;
    EXPECT_EQ(Text(card + ".Currency"), "") << card;
  }
}

}  // namespace
