// The monetisation services in the scene: the x2 bonus's TV button on the
// main screen, the wiring of the advertising and purchasing components, and
// the emerald packs, hosted on a small panel opened from the header.
#include <algorithm>
#include <string>

#include "game/AllComponents.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/Workshop.h"

namespace game {
namespace {

using build::Rect;
namespace palette = build::palette;

constexpr engine::Color kHint{0.85f, 0.78f, 0.68f, 1.f};
constexpr engine::Color kWhite{1.f, 1.f, 1.f, 1.f};

struct PackRow {
  const char* product;
  const char* emeralds;
};
// The packs as the wallet grants them (PurchuaseInGame), cheapest first.
constexpr PackRow kPackRows[] = {
    {"emeralds_purchase1", "10"},
    {"emeralds_purchase2", "70"},
    {"emeralds_purchase3", "170"},
    {"emeralds_purchase4", "450"},
};

}  // namespace

void Workshop::BuildServices(const ScreenObjects& screen) {
  engine::Scene& s = *scene_;
  AdToBonus& bonus = *c_.AdToBonus;
  bonus.ButtonClicker = c_.ButtonClicker;
  bonus.KarmaScript = c_.KarmaScript;
  bonus.AnvilPointsScript = c_.AnvilPointsScript;
  c_.OfflineScript->GooglePlay_ID = settings_.GooglePlay_ID;

  PuechaseDollares& shop = *c_.PuechaseDollares;
  shop.C_PRODUCTS = settings_.C_PRODUCTS;
  shop.NC_PRODUCTS = settings_.NC_PRODUCTS;
  shop.OfflineScript = c_.OfflineScript;
  c_.PurchuaseInGame->DonatScript = c_.DonatScript;

  // Under the header on the left: a video for four hours of x2, and what is left.
  engine::GameObject& tv =
      build::ButtonObject(s, "AdToBonus.TVButton", screen.mainCanvas, {-262.f, 450.f, 168.f, 84.f},
                          "", "OfflineScript.ShowRewardedVideo1", palette::kButtonAlt);
  // The icon is a button of its own: a picture over a button takes its clicks.
  engine::GameObject& icon = s.CreateObject("AdToBonus.TVIcon", &tv);
  build::MakeButton(icon, nullptr, {-52.f, 6.f, 52.f, 52.f}, kWhite, "UI/tv.svg");
  s.Bind(icon, "OfflineScript.ShowRewardedVideo1");
  build::Text(s, "AdToBonus.TVCaption", &tv, {26.f, 18.f, 110.f, 30.f}, "x2", 28.f, palette::kGold,
              engine::TextAlign::Center, true);
  build::Text(s, TF_FIELD(bonus, TimerImage), &tv, Rect{20.f, -22.f, 124.f, 28.f}, "00:00:00:00",
              18.f);

  // Until the emerald panel takes the packs: their own panel, from the header's left.
  engine::GameObject& open = s.CreateObject("EmeraldPacks.OpenButton", screen.mainCanvas);
  build::MakeButton(open, nullptr, {-318.f, 592.f, 52.f, 52.f}, kWhite, "UI/emerald_pack.svg");
  s.Bind(open, "EmeraldPacks.Open");
  engine::GameObject& panel = build::Canvas(s, "EmeraldPacks", 35);
  build::Panel(s, "EmeraldPacks.Backdrop", &panel, build::kFullCanvas, palette::kDark);
  engine::GameObject& card =
      build::Panel(s, "EmeraldPacks.Card", &panel, {0.f, 0.f, 600.f, 800.f}, palette::kPanel);
  build::Text(s, "EmeraldPacks.Title", &card, {0.f, 320.f, 540.f, 56.f}, "EMERALDS", 42.f,
              palette::kEmerald, engine::TextAlign::Center, true);
  engine::GameObject& packs = s.CreateObject("EmeraldPacks.List", &card);
  build::Place(packs, {0.f, -10.f, 540.f, 560.f});
  BuildEmeraldPacks(packs);
  build::ButtonObject(s, "EmeraldPacks.CloseButton", &card, {0.f, -350.f, 240.f, 72.f}, "CLOSE",
                      "EmeraldPacks.Close", palette::kMuted, 28.f);
  panel.SetActive(false);
  s.RegisterOperation("EmeraldPacks.Open", [&panel] { panel.SetActive(true); });
  s.RegisterOperation("EmeraldPacks.Close", [&panel] { panel.SetActive(false); });
}

// Four rows, top to bottom, filling `parent`: amount, price and a buy button
// bound to BuyConsumable with the product's index in C_PRODUCTS.
void Workshop::BuildEmeraldPacks(engine::GameObject& parent) {
  engine::Scene& s = *scene_;
  const auto& products = c_.PuechaseDollares->C_PRODUCTS;
  const float rowH = parent.transform.size.y / 4.f;
  const float w = parent.transform.size.x;
  for (int i = 0; i < 4; ++i) {
    const PackRow& pack = kPackRows[i];
    const std::string name = "EmeraldPacks.Pack" + std::to_string(i + 1);
    const float y = parent.transform.size.y / 2.f - rowH * (static_cast<float>(i) + 0.5f);
    engine::GameObject& row =
        build::Panel(s, name, &parent, {0.f, y, w, rowH - 16.f}, palette::kCard);
    build::Panel(s, name + ".Icon", &row, {-w / 2.f + 56.f, 0.f, 64.f, 64.f}, kWhite,
                 "UI/emerald_pack.svg");
    build::Text(s, name + ".Amount", &row, {-w / 2.f + 190.f, 0.f, 170.f, 56.f}, pack.emeralds,
                44.f, palette::kEmerald, engine::TextAlign::Left, true);
    const auto at = std::find(products.begin(), products.end(), pack.product);
    const auto price = settings_.Prices.find(pack.product);
    const bool sold = at != products.end() && price != settings_.Prices.end();
    engine::GameObject& buy =
        build::ButtonObject(s, name + ".Buy", &row, {w / 2.f - 110.f, 0.f, 180.f, 68.f},
                            sold ? price->second : "-", "", palette::kButton, 28.f);
    if (sold) {
      s.Bind(buy, "PuechaseDollares.BuyConsumable", static_cast<int>(at - products.begin()));
    } else {
      buy.AddButton().interactable = false;
    }
  }
  build::Text(s, "EmeraldPacks.Hint", &parent,
              {0.f, -parent.transform.size.y / 2.f - 10.f, w, 26.f},
              "Paid through the store; emeralds arrive when it confirms.", 18.f, kHint);
}

}  // namespace game
