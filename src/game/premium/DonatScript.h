#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The emerald wallet.
class DonatScript : public engine::Component {
  TF_COMPONENT(DonatScript)
 public:
  double TotalEmeralds = 0;
  engine::Label* InShop = nullptr;  // the balance in the shop
};

}  // namespace game
