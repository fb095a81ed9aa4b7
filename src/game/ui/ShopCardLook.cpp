/*
 * Asks the item for a quote every frame and blanks or restores the card's captions by its finished
 * flag, so an item that stops being finished gets them back.
 */
#include "game/ui/ShopCardLook.h"

#include "game/upgrades/ShopItem.h"

namespace game {

namespace {
// Compared first: an unchanged caption costs no copy.
void Show(engine::Label* label, std::string_view text) {
  if (label && label->text != text) label->text = text;
}
}  // namespace

void ShopCardLook::Update(float) {
  if (!item) return;
  const bool finished = item->Quote().finished;
  Show(buy, finished ? std::string_view() : std::string_view(buyText));
  Show(currency, finished ? std::string_view() : std::string_view(currencyText));
  // The swap needs a mark to show; without one buyCaption is left alone.
  if (owned) {
    owned->SetActive(finished);
    if (buyCaption) buyCaption->SetActive(!finished);
  }
}

}  // namespace game
