#pragma once

#include "game/core/GameComponent.h"

namespace game {

// Clip hooks of the per-press upgrade button.
class StartStopButtonUpAnim : public engine::Component {
  TF_COMPONENT(StartStopButtonUpAnim)
 public:
};

}  // namespace game
