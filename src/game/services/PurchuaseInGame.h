#pragma once

#include "game/core/GameComponent.h"

namespace game {

// Emerald grants of the in-app purchases.
class PurchuaseInGame : public engine::Component {
  TF_COMPONENT(PurchuaseInGame)
 public:
};

}  // namespace game
