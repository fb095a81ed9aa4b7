/*
 * Lays out the parts that shop panels have in common, and the button places of the main screen's
 * bottom strip. PanelFrame gives a canvas its backdrop and page controls and ties them to a
 * CardPager, while DressCardPrice adds the level and price texts to one card. Both hand label
 * pointers to components that update the texts later, so several labels start out empty.
 */
#include "game/scene/ShopFrame.h"

#include "game/ui/CardFeedback.h"
#include "game/ui/CardPager.h"
#include "game/ui/ShopCardLook.h"

namespace game::build {

Rect MainStripButton(int slot) {
  constexpr float kWidth = 164.f;
  constexpr float kGap = 12.f;
  // Subtracting 1.5 centres four slots on x = 0 with a step of 176: slots 0 to 3 land at -264,
  // -88, 88 and 264.
  const float x = (static_cast<float>(slot) - 1.5f) * (kWidth + kGap);
  return {x, kStripY, kWidth, 80.f};
}

engine::GameObject& PanelFrame(engine::Scene& s, engine::GameObject& canvas,
                               const std::string& name, CardPager& pages, FrameLayout layout) {
  Panel(s, name + "Backdrop", &canvas, kFullCanvas, palette::kBackdrop, "");
  pages.prev = ButtonObject(s, name + "PrevPage", &canvas, {-230.f, layout.stripY, 210.f, 80.f},
                            "\u25B2 PREV", name + ".PrevPage", palette::kButtonAlt)
                   .button();
  pages.next = ButtonObject(s, name + "NextPage", &canvas, {230.f, layout.stripY, 210.f, 80.f},
                            "NEXT \u25BC", name + ".NextPage", palette::kButtonAlt)
                   .button();
  pages.pageText = Text(s, name + "PageText", &canvas, {0.f, layout.stripY, 200.f, 36.f}, "1 / 1",
                        28.f, palette::kHint)
                       .label();
  // The operations hold the pager by reference, so it must live as long as they can be called. The
  // forge panel meets this by keeping its pager on the panel's canvas.
  s.RegisterOperation(name + ".PrevPage", [&pages] { pages.PrevPage(); });
  s.RegisterOperation(name + ".NextPage", [&pages] { pages.NextPage(); });
  return canvas;
}

engine::GameObject& DressCardPrice(engine::Scene& s, engine::GameObject& card,
                                   const std::string& prefix, const std::string& priceName,
                                   const CardColumn& at, const ShopItem& item, const char* currency,
                                   engine::Color priceColor) {
  CardFeedback& feedback = card.AddComponent<CardFeedback>();
  // Both components keep the item's address, so the item must outlive the card.
  feedback.item = &item;
  feedback.level = Text(s, prefix + ".Level", &card, at.level, "", kSmallText, palette::kGold,
                        engine::TextAlign::Left, true)
                       .label();
  ShopCardLook& look = card.AddComponent<ShopCardLook>();
  look.item = &item;
  look.buyText = "BUY";
  look.currencyText = currency;
  look.buy = Text(s, prefix + ".Buy", &card, at.buy, look.buyText, at.buyPx, palette::kText,
                  engine::TextAlign::Center, true)
                 .label();
  // The price starts empty; the caller stores this label in the item's own price field.
  engine::GameObject& price = Text(s, priceName, &card, at.price, "", at.pricePx, priceColor,
                                   engine::TextAlign::Center, true);
  look.currency =
      Text(s, prefix + ".Currency", &card, at.currency, currency, kSmallText, palette::kHint)
          .label();
  return price;
}

}  // namespace game::build
