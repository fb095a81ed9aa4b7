// The shop over the four panels: the market button (in the header's left
// corner, "BACK" while the shop is open), the tab bar beside it, the area
// around the shop, and the clips that slide the panels in and out.
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "game/AllComponents.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/ShopFrame.h"
#include "game/scene/Workshop.h"

namespace game {
namespace {

using build::Rect;
namespace palette = build::palette;

constexpr float kSlide = 0.3f;   // seconds a panel takes to slide in or out
constexpr float kFade = 0.35f;   // seconds a panel's list takes to fade in
constexpr float kAcross = 72.f;  // the canvas width in world units
constexpr float kBarY = 592.f;   // the tab bar, over the panels' tops
constexpr Rect kMarket{-272.f, kBarY, 150.f, 72.f};
constexpr engine::Color kTabOpen{0.93f, 0.66f, 0.24f, 1.f};

engine::AnimTrack Eased(engine::AnimProperty property, float from, float to, float seconds,
                        bool relative = false) {
  return {property, {{0.f, from}, {seconds, to}}, relative, engine::Ease::InOut};
}

// A panel comes in from the right and leaves to the left.
engine::AnimationClip SlideClip(const std::string& name, bool in) {
  return {name,
          kSlide,
          false,
          {Eased(engine::AnimProperty::PositionX, in ? kAcross : 0.f, in ? 0.f : -kAcross, kSlide,
                 true)},
          {}};
}

engine::AnimationClip FadeClip(const std::string& name, bool in) {
  const float seconds = in ? kFade : kSlide;
  return {name,
          seconds,
          false,
          {Eased(engine::AnimProperty::Alpha, in ? 0.f : 1.f, in ? 1.f : 0.f, seconds)},
          {}};
}

engine::AnimationClip ScaleClip(const std::string& name, std::vector<engine::Keyframe> keys) {
  const float seconds = keys.back().time;
  return {name,
          seconds,
          false,
          {{engine::AnimProperty::ScaleX, keys, false, engine::Ease::InOut},
           {engine::AnimProperty::ScaleY, keys, false, engine::Ease::InOut}},
          {}};
}

// One animated object of a panel and its open and close clips.
struct PanelClips {
  const char* object;
  const char* open;
  const char* close;
  bool slides;  // else it fades
  std::vector<engine::AnimEvent> openEvents = {};
  std::vector<engine::AnimEvent> closeEvents = {};
};

}  // namespace

void Workshop::BuildShopMenu(const ScreenObjects& screen) {
  engine::Scene& s = *scene_;
  ShopMenu& menu = *c_.ShopMenu;
  StandartShopMenu& standard = *c_.StandartShopMenu;
  HamButtonScript& hammers = *c_.HamButtonScript;
  KarmaButtonScript& karma = *c_.KarmaButtonScript;
  DonatButtonScript& emeralds = *c_.DonatButtonScript;

  const PanelClips clips[] = {
      // The upgrade card pulses once the panel is in; the market button,
      // switched off by a press around the shop, works again once it is out.
      {"ShopCanvas",
       "StImageAnim1",
       "StImageAnim2",
       true,
       {{kSlide, "StartStopButtonUpAnim.StartAnim"}},
       {{0.f, "StartStopButtonUpAnim.StopAnim"}, {kSlide, "ShopMenu.MarketButtonBack"}}},
      {"ShopPanelList", "ACImageAnim1", "ACImageAnim2", false},
      {"HamShopCanvas", "HamImageAnim1", "HamImageAnim2", true},
      {"HamPanelList", "HamUpgardesAnim1", "HamUpgardesAnim2", false},
      {"ExchangePanel", "BuyApUpg1", "BuyApUpg2", false},
      {"KarmaShopCanvas", "KarmaImageAnim1", "KarmaImageAnim2", true},
      {"EmeraldShopCanvas", "DonatImageAnim1", "DonatImageAnim2", true},
  };
  std::vector<engine::AnimationPlayer*> players;
  for (const PanelClips& c : clips) {
    engine::AnimationPlayer& player = object(c.object).AddAnimation();
    engine::AnimationClip open = c.slides ? SlideClip(c.open, true) : FadeClip(c.open, true);
    engine::AnimationClip close = c.slides ? SlideClip(c.close, false) : FadeClip(c.close, false);
    open.events = c.openEvents;
    close.events = c.closeEvents;
    player.AddClip(std::move(open));
    player.AddClip(std::move(close));
    players.push_back(&player);
  }
  standard.StanAnim = players[0];
  standard.AutoClickAnim = players[1];
  hammers.Animation1 = players[2];
  hammers.Animation2 = players[3];
  hammers.Animation3 = players[4];
  karma.Animation1 = players[5];
  emeralds.Animation1 = players[6];
  standard.UpgradeClick = c_.UpgradeClick;
  standard.UpCPS1 = c_.UpgradeCPS1;
  standard.ACScrollBar = s.Find("ShopPanelPageText");
  hammers.Countour = object("HamPanelBackdrop").image();
  c_.StartStopButtonUpAnim->UpgradeClick = c_.UpgradeClick;

  // The area around the shop, under the panels: it dims the workshop while
  // the shop is open and nothing covers it.
  engine::GameObject& outside = build::Canvas(s, "ShopOutsideCanvas", 19);
  outside.canvas()->enabled = false;
  BoxOutColliderScript& box = *c_.BoxOutColliderScript;
  engine::GameObject& area = box.gameObject();
  area.SetParent(&outside);
  build::Place(area, build::kFullCanvas);
  area.AddImage().color = palette::kDark;
  area.AddCollider();
  box.Area = outside.canvas();
  // With no panel in, the shop says what to do, where the main screen has no
  // text of its own beneath.
  engine::GameObject& hint = build::Text(s, "ShopEmptyHint", &outside, {0.f, 0.f, 600.f, 110.f},
                                         "Pick a tab above\nor BACK to the anvil", 36.f,
                                         palette::kGold, engine::TextAlign::Center, true);
  hint.label()->outline = true;
  hint.SetActive(false);
  menu.EmptyHint = &hint;

  // Over the panels: the tab bar (while the shop is open) and the market button.
  engine::GameObject& bar = build::Canvas(s, "MarketCanvas", 24);
  engine::GameObject& tabs = s.CreateObject("ShopTabs", &bar);
  tabs.SetActive(false);
  build::Panel(s, "ShopTabsBar", &tabs, {0.f, kBarY, 720.f, 96.f}, palette::kPanel);
  struct Tab {
    const char* name;
    const char* caption;
    ShopPanel* panel;
    engine::Color color;
  };
  const Tab kTabs[] = {{"OpenShopButton", "SHOP", &standard, palette::kButton},
                       {"OpenHamButton", "FORGE", &hammers, palette::kForgeButton},
                       {"OpenKarmaButton", "KARMA", &karma, palette::kKarmaButton},
                       {"OpenEmeraldButton", "EMERALDS", &emeralds, palette::kEmeraldButton}};
  for (std::size_t i = 0; i < std::size(kTabs); ++i) {
    const Tab& t = kTabs[i];
    const Rect rect{-125.f + 137.f * static_cast<float>(i), kBarY, 130.f, 64.f};
    t.panel->Tab =
        &build::ButtonObject(s, t.name, &tabs, rect, t.caption,
                             std::string(t.panel->TypeName()) + ".OpenStandartMenu", t.color, 22.f);
    t.panel->tabColor = t.color;
    t.panel->openTabColor = kTabOpen;
    t.panel->ShopMenu = &menu;
  }

  engine::GameObject& market =
      build::Panel(s, "MarketButton", &bar, kMarket, {1.f, 1.f, 1.f, 1.f}, "UI/market.svg");
  market.AddCollider().onPressOperations = {"ShopMenu.OpenMenu"};
  engine::AnimationPlayer& marketAnim = market.AddAnimation();
  marketAnim.AddClip(ScaleClip("ButtonAnim", {{0.f, 1.f}, {0.12f, 1.12f}, {0.3f, 1.f}}));
  marketAnim.AddClip(ScaleClip("DefaultButtonAnim", {{0.f, 0.9f}, {0.25f, 1.f}}));
  build::Text(s, TF_FIELD(menu, TextMarket), &market, Rect{0.f, -4.f, kMarket.w, 40.f}, "", 30.f,
              palette::kText, engine::TextAlign::Center, true)
      .label()
      ->outline = true;

  menu.Canvas = &bar;
  menu.ShopMenu1 = nullptr;  // one shop in this scene
  menu.obj1 = &market;
  menu.ClickerButton = screen.anvil;
  menu.UpgradeClick = c_.UpgradeClick;
  menu.StanShM = &standard;
  menu.HamMenu = &hammers;
  menu.KarmaMenu = &karma;
  menu.DonatMenu = &emeralds;
  menu.Tabs = &tabs;
  menu.LevelsMenu = c_.LevelsMenu;
  box.ShopMenu = &menu;
  box.obj1 = &market;
  box.ClickerButton = screen.anvil;
  box.StandartShop = &standard;
  box.PremiumShop = &object("EmeraldShopCanvas");

  // Ways in besides the tabs, kept by name for tools and tests.
  const char* opens[] = {"ShopPanel.Open", "HamPanel.Open", "KarmaPanel.Open", "EmeraldPanel.Open"};
  for (int n = 1; n <= 4; ++n) {
    s.RegisterOperation(opens[n - 1], [&menu, n] { menu.OpenPanel(n); });
  }
  // The wallet in the header opens the emerald tab only while that tab
  // works; before, it says what opens it, as the tab does.
  Tutorial& tutorial = *c_.Tutorial;
  s.RegisterOperation("EmeraldWallet.Open", [&menu, &emeralds, &tutorial] {
    if (emeralds.Tab->button()->interactable) {
      menu.OpenPanel(4);
    } else {
      tutorial.ExplainLock(Tutorial::Tab::Donat);
    }
  });
  s.RegisterOperation("Orders.ToForge", [&menu] {
    menu.LevelsMenu->CloseIfOpen();
    menu.OpenPanel(2);
  });
  s.RegisterOperation("UI.CloseTopPanel", [&menu] { menu.CloseShop(); });
  s.RegisterOperation("UI.Back", [&menu] { menu.Back(); });
}

}  // namespace game
