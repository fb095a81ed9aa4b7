#include "game/ui/ShopCardLook.h"

#include "game/upgrades/ShopItem.h"

namespace game {

void ShopCardLook::Update(float) {
  if (!item) return;
  const bool finished = item->finished();
  if (buy) buy->text = finished ? "" : buyText;
  if (currency) currency->text = finished ? "" : currencyText;
}

}  // namespace game
