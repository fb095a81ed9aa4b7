// The shop panels: the standard panel (per-press upgrade, auto-clickers) and
// the karma store.
#include "game/scene/SceneBuilder.h"
#include "game/scene/Workshop.h"

namespace game {

void Workshop::BuildShopPanels() {
  engine::Scene& s = *scene_;
  engine::GameObject& shop = build::Canvas(s, "ShopCanvas", 20);
  shop.canvas()->enabled = false;
  build::Text(s, "ButtonClicker.InShopTxt", &shop, {0.f, 560.f, 400.f, 60.f}, "0", 44.f,
              build::palette::kGold, engine::TextAlign::Center, true);
  build::Text(s, "KarmaScript.KarmaTextMarket", &shop, {0.f, 500.f, 400.f, 50.f}, "0", 34.f,
              build::palette::kKarma);
}

}  // namespace game
