// The shop panels: the standard panel (per-press upgrade, auto-clickers) and
// the karma store. Each panel is its own canvas, so a closed panel takes no
// clicks while its items keep their per-frame step. The engine has no scroll
// view: a panel shows its cards a page at a time and parks the other cards
// outside the canvas.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "game/AllComponents.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/ShopFrame.h"
#include "game/scene/Workshop.h"
#include "game/ui/BulkBuy.h"
#include "game/ui/CardPager.h"
#include "game/ui/ShopCardLook.h"
#include "game/upgrades/ShopItem.h"

namespace game {
namespace {

using build::Rect;
namespace palette = build::palette;

constexpr float kCardWidth = 680.f;
constexpr float kCardHeight = 184.f;
// The first card's top (grown by the upgrade card's pulse) stays under the
// panel's amount.
constexpr float kFirstCardY = 390.f;
// Buy x1 / x10 / MAX, in the room between the last card and the page strip.
constexpr float kBulkY = -521.f;
constexpr int kFirstBulkSlot = 280;  // big-number slots of the cards' totals
using build::palette::kHint;

// What one card says besides its component's labels.
struct CardText {
  const char* prefix;  // object name prefix, the component's name
  const char* title;
  const char* hint;  // what the item raises
};

constexpr CardText kStandardCards[] = {
    {"UpgradeClick", "Better Technique", "more money and luck per tap"},
    {"UpgradeCPS1", "Apprentice", "automatic income"},
    {"UpgradeCPS2", "Journeyman", "automatic income"},
    {"UpgradeCPS3", "Bellows", "automatic income"},
    {"UpgradeCPS4", "Water Wheel", "automatic income"},
    {"UpgradeCPS5", "Trip Hammer", "automatic income"},
    {"UpgradeCPS6", "Forge Crew", "automatic income"},
    {"UpgradeCPS7", "Guild Workshop", "automatic income"},
    {"UpgradeCPS8", "Great Foundry", "automatic income"},
};

constexpr CardText kKarmaCards[] = {
    {"Button1", "Blessed Hands", "money per tap"},
    {"Button2", "Tireless Helpers", "automatic income"},
    {"Button3", "Fortune's Favour", "karma per win"},
    {"Button4", "Lucky Charm", "karma chance"},
    {"Button5", "Quick Exchange", "money-to-AP exchange time"},
    {"Button6", "Dreaming Smith", "karma while away"},
    {"Button7", "Spirit of the Forge", "AP per tap"},
    {"Button8", "Guild Discount", "every price in the shop"},
    {"Button9", "Karma Crystal", "one emerald"},
};

// The labels a card's component writes.
struct CardLabels {
  engine::Label* money = nullptr;
  engine::Label* description = nullptr;
};

// Lays out `card` (already a button: the whole row buys) with title, hint and
// gain on the left and the price on the right. Nothing on it carries an image,
// so a click anywhere on the row reaches the card's button.
CardLabels DressCard(engine::Scene& s, engine::GameObject& card, const CardText& text,
                     const char* currency, engine::Color priceColor, const ShopItem& item) {
  const std::string p = text.prefix;
  // The level ends the title's line, so the gain below has room for three
  // lines (money, karma and AP per tap).
  build::Text(s, p + ".Title", &card, {-154.f, 62.f, 332.f, 44.f}, text.title, 32.f, palette::kText,
              engine::TextAlign::Left, true);
  build::Text(s, p + ".Hint", &card, {-110.f, 28.f, 420.f, 28.f}, text.hint, build::kSmallText,
              kHint, engine::TextAlign::Left);
  CardLabels labels;
  labels.description = build::Text(s, p + ".DescriptionText", &card, {-110.f, -36.f, 420.f, 92.f},
                                   "", 26.f, palette::kText, engine::TextAlign::Left)
                           .label();
  const build::CardColumn column{{60.f, 58.f, 80.f, 28.f},
                                 {230.f, 44.f, 180.f, 34.f},
                                 26.f,
                                 {230.f, -2.f, 180.f, 52.f},
                                 34.f,
                                 {230.f, -46.f, 180.f, 28.f}};
  labels.money =
      build::DressCardPrice(s, card, p, p + ".MoneyText", column, item, currency, priceColor)
          .label();
  return labels;
}

// The upgrade card's idle pulse while the standard panel is open, and its rest.
engine::AnimationClip UpgradeButtonClip() {
  engine::AnimationClip clip;
  clip.name = "UpgradeButton";
  clip.duration = 1.2f;
  clip.loop = true;
  clip.tracks.push_back({engine::AnimProperty::ScaleX, {{0.f, 1.f}, {0.6f, 1.02f}, {1.2f, 1.f}}});
  clip.tracks.push_back({engine::AnimProperty::ScaleY, {{0.f, 1.f}, {0.6f, 1.02f}, {1.2f, 1.f}}});
  return clip;
}

engine::AnimationClip UpgradeButtonDefaultClip() {
  engine::AnimationClip clip;
  clip.name = "UpgradeButtonDefault";
  clip.duration = 0.1f;
  clip.tracks.push_back({engine::AnimProperty::ScaleX, {{0.f, 1.f}}});
  clip.tracks.push_back({engine::AnimProperty::ScaleY, {{0.f, 1.f}}});
  return clip;
}

void WireKarmaCard(WorkshopComponents& c, engine::Component& item, const CardLabels& labels) {
  if (auto* ladder = dynamic_cast<KarmaStoreLadder*>(&item)) {
    ladder->Clicker = c.ButtonClicker;
    ladder->KarmaScript = c.KarmaScript;
    ladder->Button8 = c.Button8;
    ladder->AnvilPointsScript = c.AnvilPointsScript;
    ladder->DonatScript = c.DonatScript;
    ladder->AdToBonus = c.AdToBonus;
    ladder->MoneyText = labels.money;
    ladder->DescriptionText = labels.description;
  } else if (auto* b5 = dynamic_cast<Button5*>(&item)) {
    b5->Button8 = c.Button8;
    b5->KarmaScript = c.KarmaScript;
    b5->BuyAPScript = c.BuyAPScript;
    b5->MoneyText = labels.money;
    b5->DescriptionText = labels.description;
  } else if (auto* b8 = dynamic_cast<Button8*>(&item)) {
    b8->KarmaScript = c.KarmaScript;
    b8->MoneyText = labels.money;
    b8->DescriptionText = labels.description;
  }
}

}  // namespace

engine::GameObject& Workshop::BuildStandardPanel() {
  engine::Scene& s = *scene_;
  engine::GameObject& shop = build::Canvas(s, "ShopCanvas", 20);
  shop.canvas()->enabled = false;
  CardPager& pages = shop.AddComponent<CardPager>();
  pages.firstCardY = kFirstCardY;
  build::PanelFrame(s, shop, "ShopPanel", pages);
  build::Text(s, TF_FIELD(*c_.ButtonClicker, InShopTxt), &shop,
              Rect{0.f, build::kPanelAmountY, 400.f, 60.f}, "0", 44.f, palette::kGold,
              engine::TextAlign::Center, true);
  engine::GameObject& shopList = s.CreateObject("ShopPanelList", &shop);

  UpgradeClick& uc = *c_.UpgradeClick;
  AutoClickerLadder* ladders[] = {nullptr,        c_.UpgradeCPS1, c_.UpgradeCPS2,
                                  c_.UpgradeCPS3, c_.UpgradeCPS4, c_.UpgradeCPS5,
                                  c_.UpgradeCPS6, c_.UpgradeCPS7, c_.UpgradeCPS8};
  static_assert(std::size(ladders) == std::size(kStandardCards));
  BulkBuy& bulk = BuildBulkChoice(shop);
  for (std::size_t i = 0; i < std::size(kStandardCards); ++i) {
    const CardText& text = kStandardCards[i];
    const std::string p = text.prefix;
    // A click asks the bulk choice, which presses as the card's own
    // operation does in x1.
    engine::GameObject& card = build::ButtonObject(
        s, p + ".CurrObj1", &shopList, {0.f, 0.f, kCardWidth, kCardHeight}, "", "", palette::kCard);
    s.Bind(card, "BulkBuy.Press", static_cast<int>(i));
    const ShopItem& item = ladders[i] ? static_cast<const ShopItem&>(*ladders[i]) : uc;
    const CardLabels labels = DressCard(s, card, text, "coins", palette::kGold, item);
    pages.cards.push_back(&card);
    BulkBuy::Card& entry = bulk.cards.emplace_back();
    entry.item = &item;
    entry.pressed = ladders[i] ? &ladders[i]->UpgradeGetClicked1 : &uc.UpgradeGetClicked;
    entry.look = card.GetComponent<ShopCardLook>();
    entry.slot = kFirstBulkSlot + static_cast<int>(i);
    if (AutoClickerLadder* ladder = ladders[i]) {
      ladder->Clicker = c_.ButtonClicker;
      ladder->AdToBonus = c_.AdToBonus;
      ladder->Button8 = c_.Button8;
      ladder->CurrObj1 = &card;
      ladder->MoneyText = labels.money;
      ladder->DescriptionText = labels.description;
      continue;
    }
    uc.CurrObj1 = &card;
    uc.MoneyText = labels.money;
    uc.DescriptionText = labels.description;
    engine::AnimationPlayer& anim = card.AddAnimation();
    anim.AddClip(UpgradeButtonClip());
    anim.AddClip(UpgradeButtonDefaultClip());
    uc.ButtonAnim = &anim;
  }
  uc.Clicker = c_.ButtonClicker;
  uc.Button8 = c_.Button8;
  uc.Ham1 = c_.Ham1;
  uc.Karma = c_.KarmaScript;
  uc.AP = c_.AnvilPointsScript;
  uc.AdToBonus = c_.AdToBonus;
  pages.Show(0);
  return shop;
}

// The x1 / x10 / MAX choice of the standard panel, the chosen one lit.
BulkBuy& Workshop::BuildBulkChoice(engine::GameObject& shop) {
  engine::Scene& s = *scene_;
  BulkBuy& bulk = shop.AddComponent<BulkBuy>();
  bulk.Clicker = c_.ButtonClicker;
  build::Text(s, "BulkBuy.Caption", &shop, {-200.f, kBulkY, 120.f, 40.f}, "BUY", 24.f, kHint,
              engine::TextAlign::Right, true);
  const struct {
    const char* name;
    const char* caption;
    const char* operation;
  } kChoices[] = {{"BulkBuy.One", "\u00D71", "BulkBuy.One"},
                  {"BulkBuy.Ten", "\u00D710", "BulkBuy.Ten"},
                  {"BulkBuy.Max", "MAX", "BulkBuy.Max"}};
  for (std::size_t i = 0; i < std::size(kChoices); ++i) {
    bulk.choices[i] = &build::ButtonObject(
        s, kChoices[i].name, &shop, {-60.f + 130.f * static_cast<float>(i), kBulkY, 118.f, 46.f},
        kChoices[i].caption, kChoices[i].operation, palette::kButtonAlt, 24.f);
  }
  return bulk;
}

// The karma store: karma and its nine items; each item's own object is its card.
engine::GameObject& Workshop::BuildKarmaPanel() {
  engine::Scene& s = *scene_;
  engine::GameObject& karma = build::Canvas(s, "KarmaShopCanvas", 21);
  karma.canvas()->enabled = false;
  CardPager& pages = karma.AddComponent<CardPager>();
  pages.firstCardY = kFirstCardY;
  build::PanelFrame(s, karma, "KarmaPanel", pages);
  build::Text(s, TF_FIELD(*c_.KarmaScript, KarmaTextMarket), &karma,
              Rect{0.f, build::kPanelAmountY, 400.f, 60.f}, "0", 44.f, palette::kKarma,
              engine::TextAlign::Center, true);
  engine::GameObject& karmaList = s.CreateObject("KarmaPanelList", &karma);
  engine::Component* items[] = {c_.Button1, c_.Button2, c_.Button3, c_.Button4, c_.Button5,
                                c_.Button6, c_.Button7, c_.Button8, c_.Button9};
  static_assert(std::size(items) == std::size(kKarmaCards));
  for (std::size_t i = 0; i < std::size(kKarmaCards); ++i) {
    const CardText& text = kKarmaCards[i];
    engine::GameObject& card = items[i]->gameObject();
    build::MakeButton(card, &karmaList, {0.f, 0.f, kCardWidth, kCardHeight}, palette::kCard);
    s.Bind(card, std::string(text.prefix) + ".ButtonPress1");
    const CardLabels labels = DressCard(s, card, text, "karma", palette::kKarma,
                                        dynamic_cast<const ShopItem&>(*items[i]));
    pages.cards.push_back(&card);
    WireKarmaCard(c_, *items[i], labels);
  }
  pages.cards.push_back(&BuildSacrificeSection(karmaList));
  pages.Show(0);
  return karma;
}

// The sacrifice section, a card of the karma panel: the amount chosen, the
// four amount buttons and the sacrifice, with bad karma and its multiplier.
engine::GameObject& Workshop::BuildSacrificeSection(engine::GameObject& list) {
  engine::Scene& s = *scene_;
  BadKarma& bk = *c_.BadKarma;
  bk.KarmaScript = c_.KarmaScript;
  bk.ButtonClicker = c_.ButtonClicker;
  engine::GameObject& card = build::Panel(s, "SacrificeSection", &list,
                                          {0.f, 0.f, kCardWidth, kCardHeight}, palette::kCard);
  build::Text(s, "SacrificeSection.Title", &card, {-150.f, 62.f, 340.f, 40.f}, "Sacrifice Karma",
              30.f, palette::kText, engine::TextAlign::Left, true);
  build::Text(s, TF_FIELD(bk, TBadKarma), &card, Rect{200.f, 62.f, 240.f, 44.f}, "+0", 34.f,
              palette::kKarma, engine::TextAlign::Center, true);
  build::Text(s, "SacrificeSection.BadKarmaCaption", &card, {-245.f, 14.f, 150.f, 30.f},
              "bad karma", build::kSmallText, kHint, engine::TextAlign::Left);
  build::Text(s, TF_FIELD(bk, BKText), &card, Rect{-85.f, 14.f, 170.f, 34.f}, "0", 28.f,
              palette::kKarma, engine::TextAlign::Left, true);
  build::Text(s, "SacrificeSection.BadMoneyCaption", &card, {95.f, 14.f, 170.f, 30.f},
              "money per tap", build::kSmallText, kHint, engine::TextAlign::Left);
  build::Text(s, TF_FIELD(bk, BadMoneyTxt), &card, Rect{250.f, 14.f, 140.f, 34.f}, "1x", 28.f,
              palette::kGold, engine::TextAlign::Left, true);
  struct Amount {
    const char* name;
    const char* caption;
    char key;
  };
  constexpr Amount kAmounts[] = {{"HalfButton", "HALF", 'h'},
                                 {"AllButton", "ALL", 'a'},
                                 {"UpButton", "+10", '+'},
                                 {"DownButton", "\u221210", '-'}};
  for (std::size_t i = 0; i < std::size(kAmounts); ++i) {
    const std::string op = std::string("BadKarma.") + kAmounts[i].name;
    build::ButtonObject(s, op, &card, {-272.f + 112.f * static_cast<float>(i), -52.f, 102.f, 62.f},
                        kAmounts[i].caption, op, palette::kButtonAlt, 26.f)
        .button()
        ->hotkey = kAmounts[i].key;
  }
  build::ButtonObject(s, TF_FIELD(bk, ButSacrifice), &card, Rect{222.f, -52.f, 192.f, 62.f},
                      "SACRIFICE", "BadKarma.Sacrifice", palette::kKarmaButton, 26.f)
      .button()
      ->hotkey = 's';
  return card;
}

void Workshop::BuildShopPanels() {
  c_.StandartShopMenu->Panel = BuildStandardPanel().canvas();
  c_.KarmaButtonScript->Panel = BuildKarmaPanel().canvas();
}

}  // namespace game
