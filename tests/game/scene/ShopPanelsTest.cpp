#include <gtest/gtest.h>

#include <string>

#include "engine/SceneLayout.h"
#include "game/CanvasSize.h"
#include "game/scene/SceneBuilder.h"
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

// Four frames of it outlast every panel clip; a fifth lets the panels see that.
constexpr float kPastTheClips = 0.1f;

TEST_F(ShopPanelsTest, TheMarketButtonOpensTheShopAndEachTabShowsOnlyItsPanel) {
  Press("MarketButton");
  Step();
  EXPECT_FALSE(c().ShopMenu->ButtonClose);
  EXPECT_EQ(Text("ShopMenu.TextMarket"), "BACK");
  EXPECT_EQ(Obj("MarketButton").animation()->current(), "ButtonAnim");
  EXPECT_TRUE(c().StandartShopMenu->ShopOpenBool);
  EXPECT_EQ(c().UpgradeClick->ButtonAnim->current(), "UpgradeButton");
  EXPECT_FALSE(AnvilTakesPresses());
  const double money = c().ButtonClicker->TotalClicks;
  Press();
  Step();
  EXPECT_EQ(c().ButtonClicker->TotalClicks, money);

  const struct {
    const char* tab;
    const char* canvas;
  } tabs[] = {{"OpenHamButton", "HamShopCanvas"},
              {"OpenKarmaButton", "KarmaShopCanvas"},
              {"OpenEmeraldButton", "EmeraldShopCanvas"},
              {"OpenShopButton", "ShopCanvas"}};
  for (const auto& t : tabs) {
    Click(t.tab);
    Step();
    // Drawn, and so taking clicks, from the frame it opens, while it slides in.
    EXPECT_TRUE(Enabled(t.canvas)) << t.tab;
    const float rest = game::build::kWorkshopX;  // the panels' place over the workshop
    const float x = Obj(t.canvas).transform.position.x;
    EXPECT_GT(x, rest) << t.tab;
    EXPECT_LT(x, rest + 72.f) << t.tab;
    Step(kPastTheClips, 5);
    EXPECT_EQ(Obj(t.canvas).transform.position.x, rest) << t.tab;
    for (const auto& other : tabs) {
      EXPECT_EQ(Enabled(other.canvas), other.canvas == t.canvas) << t.tab << " " << other.canvas;
    }
  }

  Press("MarketButton");
  Step(kPastTheClips, 5);
  EXPECT_TRUE(c().ShopMenu->ButtonClose);
  EXPECT_EQ(Text("ShopMenu.TextMarket"), "");
  EXPECT_FALSE(c().StandartShopMenu->ShopOpenBool);
  EXPECT_FALSE(Enabled("ShopCanvas"));
  EXPECT_FALSE(Obj("ShopTabs").activeSelf());
  EXPECT_TRUE(AnvilTakesPresses());
}

TEST_F(ShopPanelsTest, OpeningAPanelClosesTheOtherAndItsTabClosesItAlone) {
  Press("MarketButton");
  Step();
  Click("OpenKarmaButton");
  Step(kPastTheClips, 5);
  const int standardClips = c().StandartShopMenu->StanAnim->playCount();
  Click("OpenHamButton");  // over the karma panel
  Step();
  EXPECT_EQ(c().KarmaButtonScript->Animation1->current(), "KarmaImageAnim2");
  EXPECT_FALSE(c().KarmaButtonScript->ShopOpenBool);
  EXPECT_TRUE(c().HamButtonScript->ShopOpenBool);
  EXPECT_EQ(c().StandartShopMenu->StanAnim->playCount(), standardClips);

  const int karmaClips = c().KarmaButtonScript->Animation1->playCount();
  Click("OpenHamButton");  // the open tab again
  Step();
  EXPECT_FALSE(c().HamButtonScript->ShopOpenBool);
  EXPECT_EQ(c().HamButtonScript->Animation1->current(), "HamImageAnim2");
  EXPECT_EQ(c().HamButtonScript->Animation3->current(), "BuyApUpg2");
  EXPECT_EQ(c().KarmaButtonScript->Animation1->playCount(), karmaClips);
  EXPECT_EQ(c().StandartShopMenu->StanAnim->playCount(), standardClips);
  EXPECT_FALSE(c().ShopMenu->ButtonClose);  // the shop stays open, empty
}

TEST_F(ShopPanelsTest, ClosingTheShopKeepsTheHammerPanelOpenButHidden) {
  OpenTab("OpenHamButton");
  Press("MarketButton");
  Step(kPastTheClips, 5);
  EXPECT_TRUE(c().HamButtonScript->ShopOpenBool);
  EXPECT_FALSE(Enabled("HamShopCanvas"));
  EXPECT_TRUE(AnvilTakesPresses());
  // The market button opens on the standard panel, which closes the hammers.
  Press("MarketButton");
  Step(kPastTheClips, 5);
  EXPECT_TRUE(c().StandartShopMenu->ShopOpenBool);
  EXPECT_FALSE(c().HamButtonScript->ShopOpenBool);
  EXPECT_FALSE(Enabled("HamShopCanvas"));
}

TEST_F(ShopPanelsTest, TheAreaAroundTheShopNeverLeavesTheMarketButtonDead) {
  auto marketTakesPresses = [this] { return Obj("MarketButton").collider()->enabled; };
  // With the standard panel open: it closes, and the button works again once it is out.
  Press("MarketButton");
  Step(kPastTheClips, 5);
  Press("BoxOutColliderScript");
  Step();
  EXPECT_FALSE(c().StandartShopMenu->ShopOpenBool);
  EXPECT_EQ(c().StandartShopMenu->StanAnim->current(), "StImageAnim2");
  EXPECT_FALSE(marketTakesPresses());
  EXPECT_EQ(Text("ShopMenu.TextMarket"), "BACK");
  Step(kPastTheClips, 5);
  EXPECT_TRUE(marketTakesPresses());

  // With the standard panel closed: no panel changes; a tab brings the button back.
  Click("OpenHamButton");
  Step(kPastTheClips, 5);
  const int standardClips = c().StandartShopMenu->StanAnim->playCount();
  Press("BoxOutColliderScript");
  Step(kPastTheClips, 5);
  EXPECT_TRUE(c().HamButtonScript->ShopOpenBool);
  EXPECT_EQ(c().StandartShopMenu->StanAnim->playCount(), standardClips);
  EXPECT_FALSE(marketTakesPresses());
  Press("MarketButton");  // dead: nothing happens
  Step();
  EXPECT_FALSE(c().ShopMenu->ButtonClose);
  Click("OpenKarmaButton");
  Step();
  EXPECT_TRUE(marketTakesPresses());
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

// A hammer bought is marked OWNED in the place of "BUY", its price label kept
// and its card dimmed; unbought cards and ladders at their end get no mark.
TEST_F(ShopPanelsTest, BoughtHammersAreMarkedOwnedAndNothingElseIs) {
  c().AnvilPointsScript->TotalAnvilPoints = 1e30;
  c().DonatScript->TotalEmeralds = 1e6;
  c().WAIST->SpriteRenderInt = 1;  // at its end, not a hammer
  Step();
  ASSERT_TRUE(scene().Call("Ham2.PressBut"));
  ASSERT_TRUE(scene().Call("DnUpgGHam.PressBut"));
  Step(1.f / 60.f, 2);
  const struct {
    const char* card;
    bool owned;
  } cases[] = {{"Ham1", false}, {"Ham2", true}, {"Ham8", false}, {"DnUpgGHam", true}};
  for (const auto& k : cases) {
    const std::string card = k.card;
    EXPECT_EQ(Obj(card + ".Owned").ActiveInHierarchy(), k.owned) << card;
    EXPECT_EQ(Obj(card + ".Buy").activeSelf(), !k.owned) << card;
    EXPECT_EQ(Text(card + ".Owned"), "OWNED") << card;
  }
  EXPECT_EQ(Text("Ham2.APMoney"), "11K AP");  // the written label stays
  EXPECT_EQ(Obj("Ham2.APMoney").label()->color.a, 0.5f);
  EXPECT_EQ(scene().Find("WAIST.Owned"), nullptr);

  // A restart keeps the mark: it follows what is owned, not a purchase seen.
  ASSERT_TRUE(scene().Call("OfflineScript.Save"));
  Step();
  Build();
  Step(1.f / 60.f, 2);
  EXPECT_TRUE(Obj("Ham2.Owned").ActiveInHierarchy());
  EXPECT_FALSE(Obj("Ham1.Owned").ActiveInHierarchy());
}

}  // namespace

// The open tab pressed again closes its panel and leaves the shop empty: the
// shop then says to pick a tab, and only while no panel is in or on its way.
TEST_F(ShopPanelsTest, AnEmptyShopSaysToPickATab) {
  auto hint = [this] { return Obj("ShopEmptyHint").ActiveInHierarchy(); };
  Press("MarketButton");
  Step();
  EXPECT_FALSE(hint());
  Click("OpenShopButton");
  Step();
  EXPECT_FALSE(c().StandartShopMenu->ShopOpenBool);
  EXPECT_FALSE(hint());  // the panel slides out
  Step(kPastTheClips, 5);
  EXPECT_TRUE(hint());
  for (const char* canvas : {"ShopCanvas", "HamShopCanvas", "KarmaShopCanvas", "EmeraldShopCanvas"})
    EXPECT_FALSE(Enabled(canvas)) << canvas;
  Click("OpenKarmaButton");
  Step();
  EXPECT_FALSE(hint());
  Click("OpenKarmaButton");
  Step(kPastTheClips, 5);
  EXPECT_TRUE(hint());
  Press("MarketButton");  // the shop closes
  Step();
  EXPECT_FALSE(hint());
  // The area around the standard panel closes it too.
  Press("MarketButton");
  Step(kPastTheClips, 5);
  Press("BoxOutColliderScript");
  Step(kPastTheClips, 5);
  EXPECT_TRUE(hint());
}

// A finger on a tab while the shop's first panel still slides in: the tab is
// taken, whenever it lands and however long it stays down.
TEST_F(ShopPanelsTest, ATabTappedWhileTheShopSlidesInIsTaken) {
  const struct {
    const char* tab;
    const char* canvas;  // open afterwards, alone
  } tabs[] = {{"OpenHamButton", "HamShopCanvas"},
              {"OpenKarmaButton", "KarmaShopCanvas"},
              {"OpenEmeraldButton", "EmeraldShopCanvas"},
              {"OpenShopButton", nullptr}};
  auto drawn = [this] {
    return engine::BuildDrawList(scene(), {game::kCanvasWidth, game::kCanvasHeight});
  };
  for (const auto& t : tabs) {
    for (int framesIn : {0, 1, 5, 12}) {
      for (int held : {0, 3, 12}) {
        SCOPED_TRACE(std::string(t.tab) + " " + std::to_string(framesIn) + " frames in, held " +
                     std::to_string(held));
        Build();
        Step(0.2f);
        Step();
        engine::PointerInput finger;
        const auto atOpen = drawn();
        const engine::DrawItem* market = engine::FindItem(atOpen, &Obj("MarketButton"));
        ASSERT_NE(market, nullptr);
        finger.Down(scene(), atOpen, 1, market->centerX(), market->centerY());
        finger.Up(scene(), atOpen, 1, market->centerX(), market->centerY());
        Step(1.f / 60.f, 1 + framesIn);
        ASSERT_TRUE(c().StandartShopMenu->Sliding());
        const auto atTap = drawn();
        const engine::DrawItem* tab = engine::FindItem(atTap, &Obj(t.tab));
        ASSERT_NE(tab, nullptr);
        finger.Down(scene(), atTap, 2, tab->centerX(), tab->centerY());
        Step(1.f / 60.f, held);
        finger.Up(scene(), drawn(), 2, tab->centerX(), tab->centerY());
        Step(kPastTheClips, 6);
        for (const char* canvas :
             {"ShopCanvas", "HamShopCanvas", "KarmaShopCanvas", "EmeraldShopCanvas"}) {
          EXPECT_EQ(Enabled(canvas), t.canvas && std::string(canvas) == t.canvas) << canvas;
        }
      }
    }
  }
}
