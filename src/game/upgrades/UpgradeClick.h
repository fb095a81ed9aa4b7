#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The per-press upgrade ladder: 51 levels bought with money.
class UpgradeClick : public engine::Component {
  TF_COMPONENT(UpgradeClick)
 public:
  int PlaceUpgrade = 1;  // next level to buy; 52 when all are bought
  bool UpgradeGetClicked = false;
};

}  // namespace game
