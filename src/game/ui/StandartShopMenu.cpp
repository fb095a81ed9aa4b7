/*
 * Adds the upgrade card's pulse and the scroll bar to the shared panel behaviour, keeping both in
 * step with the open and close clips.
 */
#include "game/ui/StandartShopMenu.h"

#include "game/upgrades/UpgradeClick.h"

namespace game {

ShopPanel::Clips3 StandartShopMenu::Clips() const {
  // The third entry stays without a player, and the base loops skip it.
  return {{{StanAnim, "StImageAnim1", "StImageAnim2"},
           {AutoClickAnim, "ACImageAnim1", "ACImageAnim2"}}};
}

void StandartShopMenu::OpenStandartMenu() {
  ShopPanel::OpenStandartMenu();
  if (!UpgradeClick) return;
  // The base call has already toggled the flag, so this reads the new state.
  if (ShopOpenBool) {
    UpgradeClick->StartDefaultAnim();
  } else {
    UpgradeClick->StopDefaultAnim();
  }
}

void StandartShopMenu::AnimPlay() {
  ShopPanel::AnimPlay();
  if (UpgradeClick) UpgradeClick->StartDefaultAnim();
  if (ACScrollBar) ACScrollBar->SetActive(true);
}

void StandartShopMenu::AnimStop() {
  ShopPanel::AnimStop();
  if (UpgradeClick) UpgradeClick->StopDefaultAnim();
  if (ACScrollBar) ACScrollBar->SetActive(false);
}

}  // namespace game
