#pragma once

#include "game/core/GameComponent.h"

namespace game {

// Karma-store item selling the store-wide discount.
class Button8 : public engine::Component {
  TF_COMPONENT(Button8)
 public:
  int PlaceUpgrade1 = 1;
  float SaleOnEverything = 1.f;  // store-wide price factor, 1 = full price
  bool UpgradeGetClicked1 = false;
};

}  // namespace game
