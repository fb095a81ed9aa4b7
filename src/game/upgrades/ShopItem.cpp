#include "game/upgrades/ShopItem.h"

namespace game {

void SetBuyable(engine::GameObject* button, bool interactable) {
  if (!button) return;
  button->AddButton().interactable = interactable;
  button->alpha = interactable ? 1.f : 0.5f;
}

}  // namespace game
