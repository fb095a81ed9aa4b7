#include "game/ui/ShopMenu.h"

#include "game/orders/LevelsMenu.h"
#include "game/ui/HamButtonScript.h"
#include "game/ui/DonatButtonScript.h"
#include "game/ui/KarmaButtonScript.h"
#include "game/ui/StandartShopMenu.h"

namespace game {

void ShopMenu::Show(Open open) {
  StandartShopMenu->SetOpen(open == Open::Standard);
  HamButtonScript->SetOpen(open == Open::Hammers);
  KarmaButtonScript->SetOpen(open == Open::Karma);
  DonatButtonScript->SetOpen(open == Open::Emerald);
  if (AnvilCollider) AnvilCollider->enabled = open == Open::None;
  ButtonClose = open == Open::None;
}

void ShopMenu::CloseTopPanel() {
  if (StandartShopMenu->IsOpen() || HamButtonScript->IsOpen() || KarmaButtonScript->IsOpen() ||
      DonatButtonScript->IsOpen()) {
    Show(Open::None);
  }
}

void ShopMenu::Back() {
  CloseTopPanel();
  LevelsMenu->CloseIfOpen();
}

}  // namespace game
