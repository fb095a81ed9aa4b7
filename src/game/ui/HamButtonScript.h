#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The hammer panel.
class HamButtonScript : public engine::Component {
  TF_COMPONENT(HamButtonScript)
 public:
  bool ShopOpenBool = false;
};

}  // namespace game
