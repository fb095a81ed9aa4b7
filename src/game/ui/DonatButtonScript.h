#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The emerald panel.
class DonatButtonScript : public engine::Component {
  TF_COMPONENT(DonatButtonScript)
 public:
  bool ShopOpenBool = false;
};

}  // namespace game
