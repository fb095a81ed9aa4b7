#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The market button and the switching of the shop panels.
class ShopMenu : public engine::Component {
  TF_COMPONENT(ShopMenu)
 public:
  bool ButtonClose = true;  // the shop is closed
};

}  // namespace game
