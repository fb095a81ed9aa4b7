// The monetisation services in the scene: the x2 bonus's TV button on the
// main screen, the wiring of the advertising and purchasing components, and
// the emerald packs, laid out on the emerald panel.
#include <algorithm>
#include <string>

#include "game/AllComponents.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/Workshop.h"
#include "game/ui/StoreBanner.h"

namespace game {
namespace {

using build::Rect;
namespace palette = build::palette;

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
  c_.OfflineScript->GooglePlay_ID = tuning_.GooglePlay_ID;

  PuechaseDollares& shop = *c_.PuechaseDollares;
  shop.C_PRODUCTS = tuning_.C_PRODUCTS;
  shop.NC_PRODUCTS = tuning_.NC_PRODUCTS;
  shop.OfflineScript = c_.OfflineScript;
  c_.PurchuaseInGame->DonatScript = c_.DonatScript;

  // Under the header on the left: a video for four hours of x2, and what is left.
  engine::GameObject& tv =
      build::ButtonObject(s, "AdToBonus.TVButton", screen.mainCanvas, {-262.f, 450.f, 168.f, 84.f},
                          "", "OfflineScript.ShowRewardedVideo1", palette::kButtonAlt);
  // The icon is a button of its own: a picture over a button takes its clicks.
  engine::GameObject& icon = s.CreateObject("AdToBonus.TVIcon", &tv);
  build::MakeButton(icon, nullptr, {-52.f, 12.f, 44.f, 44.f}, palette::kWhite, "UI/tv.svg");
  s.Bind(icon, "OfflineScript.ShowRewardedVideo1");
  build::Text(s, "AdToBonus.TVCaption", &tv, {26.f, 14.f, 110.f, 30.f}, "x2", 28.f, palette::kGold,
              engine::TextAlign::Center, true);
  build::Text(s, TF_FIELD(bonus, TimerImage), &tv, Rect{0.f, -24.f, 160.f, 30.f}, "00:00:00:00",
              build::kSmallText);
}

void Workshop::BuildStoreBanner(const ScreenObjects& screen) {
  // Drawn as the banner queue's standing strip, over whichever screen shows.
  StoreBanner& banner = screen.camera->AddComponent<StoreBanner>();
  banner.Banners = c_.BannerQueue;
}

// Four tiles side by side, filling `parent`: amount, and a buy button with the
// price, bound to BuyConsumable with the product's index in C_PRODUCTS.
void Workshop::BuildEmeraldPacks(engine::GameObject& parent) {
  engine::Scene& s = *scene_;
  const auto& products = tuning_.C_PRODUCTS;  // what PuechaseDollares registers
  const float w = parent.transform.size.x / 4.f;
  const float h = parent.transform.size.y;
  for (int i = 0; i < 4; ++i) {
    const PackRow& pack = kPackRows[i];
    const std::string name = "EmeraldPacks.Pack" + std::to_string(i + 1);
    const float x = -parent.transform.size.x / 2.f + w * (static_cast<float>(i) + 0.5f);
    engine::GameObject& tile =
        build::Panel(s, name, &parent, {x, 0.f, w - 12.f, h}, palette::kCard);
    build::Panel(s, name + ".Icon", &tile, {-w / 2.f + 36.f, h / 2.f - 34.f, 40.f, 40.f},
                 palette::kWhite, "UI/emerald_pack.svg");
    build::Text(s, name + ".Amount", &tile, {14.f, h / 2.f - 34.f, w - 70.f, 44.f}, pack.emeralds,
                36.f, palette::kEmerald, engine::TextAlign::Center, true);
    const auto at = std::find(products.begin(), products.end(), pack.product);
    const auto price = tuning_.Prices.find(pack.product);
    const bool sold = at != products.end() && price != tuning_.Prices.end();
    engine::GameObject& buy =
        build::ButtonObject(s, name + ".Buy", &tile, {0.f, -h / 2.f + 36.f, w - 32.f, 56.f},
                            sold ? price->second : "-", "", palette::kButton, 26.f);
    if (sold) {
      s.Bind(buy, "PuechaseDollares.BuyConsumable", static_cast<int>(at - products.begin()));
    } else {
      buy.AddButton().interactable = false;
    }
  }
}

}  // namespace game
