#pragma once

#include "engine/GameObject.h"

namespace game {

// Sets the buy button of a shop card. A card that cannot be bought now is
// dimmed to half alpha, its colours kept.
void SetBuyable(engine::GameObject* button, bool interactable);

}  // namespace game
