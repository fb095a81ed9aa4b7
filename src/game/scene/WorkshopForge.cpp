// The hammer panel, the shop's FORGE tab: the eight hammers, the four anvil
// parts and the money-to-AP exchange at the bottom, on its own canvas opened
// and closed by the shop menu. Also the smith's hammer and the anvil's parts
// on the main screen.
#include <array>
#include <string>

#include "game/AllComponents.h"
#include "game/orders/LevelsMenu.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/ShopFrame.h"
#include "game/scene/Workshop.h"
#include "game/ui/CardPager.h"
#include "game/ui/ShopCardLook.h"

namespace game {
namespace {

using build::Rect;
namespace palette = build::palette;

// Four cards a page above the exchange: hammers 1-4, hammers 5-8, the anvil
// parts.
constexpr int kCardsPerPage = 4;
constexpr float kFirstCardY = 462.f;
constexpr float kCardStep = 136.f;
constexpr Rect kCard{0.f, 0.f, 680.f, 126.f};
constexpr build::FrameLayout kFrame{-62.f};
constexpr Rect kBuyCaption{236.f, 34.f, 190.f, 30.f};  // "BUY", or OWNED once bought

constexpr const char* kHammerHints[] = {
    "+1 AP per tap",  "x5 AP per tap",  "x20 AP per tap", "x20 AP per tap",
    "x40 AP per tap", "x40 AP per tap", "x50 AP per tap", "x50 AP per tap",
};

std::string Icon(int index) {
  return "UI/HamIcons/0" + std::to_string(index) + ".svg";
}

// The card's own widgets besides the component's: a picture (clicks pass
// through it to the card), the hint, and "BUY", silent once finished.
struct ForgeCard {
  engine::GameObject* picture = nullptr;
  engine::GameObject* title = nullptr;
  engine::GameObject* price = nullptr;
};

// `title` and `price` name the two labels (the component's fields).
ForgeCard DressForgeCard(engine::Scene& s, engine::GameObject& card, const std::string& prefix,
                         const std::string& title, const std::string& price,
                         const std::string& picture, const std::string& hint,
                         engine::Color priceColor, const ShopItem& item, const char* currency) {
  ForgeCard f;
  float textX = -90.f;
  if (!picture.empty()) {
    f.picture = &build::Panel(s, prefix + ".HamImg", &card, {-262.f, 0.f, 130.f, 104.f},
                              {1.f, 1.f, 1.f, 1.f}, picture);
    f.picture->image()->raycastTarget = false;
    textX = -40.f;
  }
  const float textW = picture.empty() ? 450.f : 330.f;
  // Three lines spread over the card's height: the level clear of the hint
  // above it and of the card's edge.
  f.title = &build::Text(s, title, &card, {textX, 32.f, textW, 40.f}, "", 30.f, palette::kText,
                         engine::TextAlign::Left, true);
  build::Text(s, prefix + ".Hint", &card, {textX, -2.f, textW, 28.f}, hint, build::kSmallText,
              palette::kHint, engine::TextAlign::Left);
  const build::CardColumn column{
      {textX, -34.f, textW, 28.f}, kBuyCaption, 24.f,
      {236.f, -6.f, 190.f, 44.f},  30.f,        {236.f, -44.f, 190.f, 28.f}};
  f.price = &build::DressCardPrice(s, card, prefix, price, column, item, currency, priceColor);
  return f;
}

// A hammer is sold once: bought, its dimmed card keeps its price and says
// OWNED where "BUY" was.
void MarkOwned(engine::Scene& s, engine::GameObject& card, const std::string& prefix) {
  ShopCardLook* look = card.GetComponent<ShopCardLook>();
  engine::GameObject* buy = s.Find(prefix + ".Buy");
  if (!look || !buy) return;
  engine::GameObject& mark = build::Text(s, prefix + ".Owned", &card, kBuyCaption, "OWNED", 24.f,
                                         palette::kGold, engine::TextAlign::Center, true);
  mark.label()->outline = true;
  mark.SetActive(false);
  look->owned = &mark;
  look->buyCaption = buy;
}

// A card is a whole-row button; the hammer cards dim themselves.
engine::GameObject& HammerButton(engine::Scene& s, const build::Field<engine::Button>& field,
                                 engine::GameObject& parent, const std::string& operation) {
  engine::GameObject& card =
      build::ButtonObject(s, field, &parent, kCard, "", operation, palette::kCard);
  card.button()->greyWhenDisabled = false;
  return card;
}

}  // namespace

void Workshop::WireForgeWorld(const ScreenObjects& screen) {
  c_.Ham1->HamSprite = screen.hammerHead;
  c_.Ham1->StickSprite = screen.hammerHandle;
  AnvilPart* parts[] = {c_.WAIST, c_.BASE, c_.HORN, c_.HEEL};
  for (std::size_t i = 0; i < std::size(parts); ++i) parts[i]->Part = screen.anvilParts[i];
}

engine::GameObject& Workshop::BuildEmeraldHammerCard(engine::GameObject& parent) {
  engine::Scene& s = *scene_;
  DnUpgGHam& g = *c_.DnUpgGHam;
  engine::GameObject& card = HammerButton(s, TF_FIELD(g, HamButton), parent, "DnUpgGHam.PressBut");
  const ForgeCard f = DressForgeCard(s, card, "DnUpgGHam", "DnUpgGHam.Title", "DnUpgGHam.APMoney",
                                     Icon(DnUpgGHam::kIndex), "+1, then x100 AP per tap",
                                     palette::kEmerald, g, "emeralds");
  TF_FIELD(g, HamImg).Fill(*f.picture);
  TF_FIELD(g, APMoney).Fill(*f.price);
  MarkOwned(s, card, "DnUpgGHam");
  f.title->label()->text = "Emerald Hammer";
  // In the place of "BUY", which a bought hammer no longer shows.
  build::ButtonObject(s, TF_FIELD(g, EquipBut), &card, Rect{236.f, 34.f, 150.f, 44.f}, "EQUIP",
                      "DnUpgGHam.SetSpriteNine", palette::kEmerald, 22.f);
  g.EquipBut->SetActive(false);
  g.AnvilPointsScript = c_.AnvilPointsScript;
  g.AdToBonus = c_.AdToBonus;
  g.DonatScript = c_.DonatScript;
  g.HamLegacy = c_.Ham1;
  g.Button8 = c_.Button8;
  g.APToBuy = tuning_.EmeraldHammerPrice;
  return card;
}

void Workshop::BuildForgePanel(const ScreenObjects& screen) {
  engine::Scene& s = *scene_;
  engine::GameObject& forge = build::Canvas(s, "HamShopCanvas", 22);
  forge.canvas()->enabled = false;
  CardPager& pages = forge.AddComponent<CardPager>();
  pages.cardsPerPage = kCardsPerPage;
  pages.firstCardY = kFirstCardY;
  pages.cardStep = kCardStep;
  build::PanelFrame(s, forge, "HamPanel", pages, kFrame);
  engine::GameObject& list = s.CreateObject("HamPanelList", &forge);

  HammerLadder* hammers[] = {c_.Ham1, c_.Ham2, c_.Ham3, c_.Ham4,
                             c_.Ham5, c_.Ham6, c_.Ham7, c_.Ham8};
  for (std::size_t i = 0; i < std::size(hammers); ++i) {
    HammerLadder& h = *hammers[i];
    const std::string name(h.TypeName());
    engine::GameObject& card = HammerButton(s, TF_FIELD(h, HamButton), list, name + ".PressBut");
    const ForgeCard f =
        DressForgeCard(s, card, name, name + ".HamName", name + ".APMoney",
                       Icon(static_cast<int>(i) + 1), kHammerHints[i], palette::kAP, h, "");
    TF_FIELD(h, HamImg).Fill(*f.picture);
    TF_FIELD(h, HamName).Fill(*f.title);
    TF_FIELD(h, APMoney).Fill(*f.price);
    MarkOwned(s, card, name);
    h.AnvilPointsScript = c_.AnvilPointsScript;
    h.AdToBonus = c_.AdToBonus;
    h.Button8 = c_.Button8;
    h.HamLegacy = c_.Ham1;
    h.APToBuy = tuning_.HammerAPToBuy[i];
    pages.cards.push_back(&card);
  }

  // The part's own object is its card and buy button.
  struct PartCard {
    AnvilPart* part;
    float price;
    const char* hint;
  };
  const PartCard parts[] = {
      {c_.WAIST, tuning_.WaistAPToBuy, "x100 AP per tap, one level"},
      {c_.BASE, tuning_.BaseAPToBuy, "x10 AP per tap a level, four levels"},
      {c_.HORN, tuning_.HornAPToBuy, "x10 AP per tap a level, four levels"},
      {c_.HEEL, tuning_.HeelAPToBuy, "x10 AP per tap a level, four levels"},
  };
  for (const PartCard& p : parts) {
    AnvilPart& part = *p.part;
    const std::string name(part.TypeName());
    engine::GameObject& card = part.gameObject();
    build::MakeButton(card, &list, kCard, palette::kCard);
    s.Bind(card, name + ".ButtonClick");
    const ForgeCard f = DressForgeCard(s, card, name, name + ".UpgName", name + ".UpgMoney", "",
                                       p.hint, palette::kAP, part, "");
    TF_FIELD(part, UpgName).Fill(*f.title);
    TF_FIELD(part, UpgMoney).Fill(*f.price);
    part.Button8 = c_.Button8;
    part.AnvilPointsScript = c_.AnvilPointsScript;
    part.AdToBonus = c_.AdToBonus;
    part.APToBuy = p.price;
    part.StartAPToBuy = p.price;
    pages.cards.push_back(&card);
  }
  pages.Show(0);
  BuildExchange(forge);
  WireForgeWorld(screen);

  c_.HamButtonScript->Panel = forge.canvas();
}

}  // namespace game
