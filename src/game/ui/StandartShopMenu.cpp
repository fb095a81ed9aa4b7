#include "game/ui/StandartShopMenu.h"

#include "game/upgrades/UpgradeClick.h"

namespace game {

void StandartShopMenu::SetOpen(bool open) {
  const bool wasOpen = IsOpen();
  if (Panel) Panel->enabled = open;
  ShopOpenBool = open;
  if (open && !wasOpen) UpgradeClick->StartDefaultAnim();
  if (!open && wasOpen) UpgradeClick->StopDefaultAnim();
}

}  // namespace game
