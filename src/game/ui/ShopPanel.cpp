/*
 * Runs one panel's open state: the tab toggles ShopOpenBool, plays the matching clips and, on
 * opening, has the menu close the other panels. Refresh derives the canvas and the tab colour from
 * that flag, the clips and the menu's ButtonClose.
 */
#include "game/ui/ShopPanel.h"

#include "game/ui/ShopMenu.h"

namespace game {

void ShopPanel::RegisterOperations() {
  Operation("OpenStandartMenu", [this] { OpenStandartMenu(); });
}

void ShopPanel::OpenStandartMenu() {
  // Whatever the outside area did, a tab brings the market button back.
  if (ShopMenu) ShopMenu->MarketButtonBack();
  if (ShopOpenBool) {
    ShopOpenBool = false;
    AnimStop();
    Refresh();
    return;
  }
  ShopOpenBool = true;
  AnimPlay();
  if (ShopMenu) ShopMenu->CloseExceptOne(Number());
  Refresh();
}

void ShopPanel::AnimPlay() {
  for (const Clip& c : Clips()) {
    if (c.player) c.player->Play(c.open);
  }
}

void ShopPanel::AnimStop() {
  for (const Clip& c : Clips()) {
    if (c.player) c.player->Play(c.close);
  }
}

bool ShopPanel::Sliding() const {
  for (const Clip& c : Clips()) {
    if (c.player && c.player->isPlaying()) return true;
  }
  return false;
}

void ShopPanel::Refresh() {
  const bool shopOpen = ShopMenu && !ShopMenu->ButtonClose;
  // Sliding keeps the canvas drawn until the close clip ends. Without a ShopMenu the shop counts
  // as closed.
  if (Panel) Panel->enabled = Sliding() || (ShopOpenBool && shopOpen);
  if (Tab && Tab->image()) Tab->image()->color = ShopOpenBool ? openTabColor : tabColor;
}

}  // namespace game
