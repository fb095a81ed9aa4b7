#pragma once

#include "engine/GameObject.h"

namespace game {

// Sets the buy button of a shop card. A card that cannot be bought now is
// dimmed to half alpha, its colours kept, unless it shows why on its own.
void SetBuyable(engine::GameObject* button, bool interactable, bool dimmed);
inline void SetBuyable(engine::GameObject* button, bool interactable) {
  SetBuyable(button, interactable, !interactable);
}

// Turns a kept press into a purchase: advances the level by `steps` and pays
// `price` from `wallet`. Without a kept press nothing happens and it returns
// false, so the caller applies its gain only after a purchase.
bool TakeKeptPress(bool& pressed, int& level, int steps, double& wallet, double price);

}  // namespace game
