#include "game/upgrades/ShopItem.h"

namespace game {

void SetBuyable(engine::GameObject* button, bool interactable, bool dimmed) {
  if (!button) return;
  engine::Button& b = button->AddButton();
  b.interactable = interactable;
  b.greyWhenDisabled = false;  // the card's own alpha tells, its colours stay
  button->alpha = dimmed ? 0.5f : 1.f;
}

bool TakeKeptPress(bool& pressed, int& level, int steps, double& wallet, double price) {
  if (!pressed) return false;
  level += steps;
  wallet -= price;
  pressed = false;
  return true;
}

}  // namespace game
