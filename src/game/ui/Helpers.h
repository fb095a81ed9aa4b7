#pragma once

#include "game/core/GameComponent.h"

namespace game {

// Help panels.
class Helpers : public engine::Component {
  TF_COMPONENT(Helpers)
 public:
};

}  // namespace game
