#pragma once

#include "engine/GameObject.h"

namespace game {

// Sets the buy button of a shop card. A card that cannot be bought now is
// dimmed to half alpha, its colours kept, unless it shows why on its own.
void SetBuyable(engine::GameObject* button, bool interactable, bool dimmed);
inline void SetBuyable(engine::GameObject* button, bool interactable) {
  SetBuyable(button, interactable, !interactable);
}

}  // namespace game
