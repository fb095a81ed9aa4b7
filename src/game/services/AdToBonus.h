#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The x2 bonus timer.
class AdToBonus : public engine::Component {
  TF_COMPONENT(AdToBonus)
 public:
  bool isSet = false;
  engine::Label* TimerImage = nullptr;  // the bonus time left
  double TimeAll = 0;                   // seconds of bonus left
};

}  // namespace game
