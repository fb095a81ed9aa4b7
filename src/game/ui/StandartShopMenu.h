#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The standard shop panel.
class StandartShopMenu : public engine::Component {
  TF_COMPONENT(StandartShopMenu)
 public:
  bool ShopOpenBool = false;
};

}  // namespace game
