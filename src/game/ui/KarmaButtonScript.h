#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The karma panel.
class KarmaButtonScript : public engine::Component {
  TF_COMPONENT(KarmaButtonScript)
 public:
  bool ShopOpenBool = false;
};

}  // namespace game
