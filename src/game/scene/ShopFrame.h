#pragma once

#include <string>

#include "game/scene/SceneBuilder.h"

namespace game {
class CardPager;
class ShopItem;
}  // namespace game

// The frame the shop panels share and the main screen's bottom strip.
namespace game::build {

namespace palette {
inline constexpr engine::Color kKarmaButton{0.66f, 0.3f, 0.58f, 1.f};
inline constexpr engine::Color kForgeButton{0.55f, 0.42f, 0.3f, 1.f};
inline constexpr engine::Color kEmeraldButton{0.16f, 0.55f, 0.32f, 1.f};
}  // namespace palette

inline constexpr float kStripY = -590.f;  // bottom strip of buttons

// Button `slot` (0 to 3, left to right) of the main screen's bottom strip.
Rect MainStripButton(int slot);

// The top of a shop panel is the shop's tab bar; below it a panel shows its
// own amount at this height.
inline constexpr float kPanelAmountY = 512.f;

// Where a panel puts its page buttons, with the page number between them.
struct FrameLayout {
  float stripY = kStripY;
};

// The canvas of one panel: backdrop, the strip with the page buttons and the
// page number, and the operations "<name>.PrevPage"/".NextPage". (The shop's
// tab bar names the panel and its market button closes it.)
engine::GameObject& PanelFrame(engine::Scene& s, engine::GameObject& canvas,
                               const std::string& name, CardPager& pages, FrameLayout layout = {});

// Where a shop card's own texts go: its level line, and "BUY", the price and
// the currency in the right-hand column.
struct CardColumn {
  Rect level;
  Rect buy;
  float buyPx;
  Rect price;
  float pricePx;
  Rect currency;
};

// The level line and the price column of `card` for `item`: the card answers
// a purchase (chime, flash, "Lv N") and its captions go quiet once the item is
// finished. Returns the price label's object, named `priceName`.
engine::GameObject& DressCardPrice(engine::Scene& s, engine::GameObject& card,
                                   const std::string& prefix, const std::string& priceName,
                                   const CardColumn& at, const ShopItem& item, const char* currency,
                                   engine::Color priceColor);

}  // namespace game::build
