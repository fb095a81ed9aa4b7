#pragma once

#include "game/core/GameComponent.h"

namespace game {

// In-app purchases.
class PuechaseDollares : public engine::Component {
  TF_COMPONENT(PuechaseDollares)
 public:
};

}  // namespace game
