#include "game/ui/ShopCardLook.h"

namespace game {

void ShopCardLook::Update(float) {
  if (!price) return;
  const bool finished = price->text == "MAX" || price->text == "MAXIMUM";
  if (buy) buy->text = finished ? "" : buyText;
  if (currency) currency->text = finished ? "" : currencyText;
}

}  // namespace game
