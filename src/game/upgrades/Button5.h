#pragma once

#include "game/core/GameComponent.h"

namespace game {

// Karma-store item that shortens the money-to-AP exchange timer.
class Button5 : public engine::Component {
  TF_COMPONENT(Button5)
 public:
  float TempTime = 60.f;  // timer length shown to the player, in minutes
  int PlaceUpgrade1 = 1;
  bool UpgradeGetClicked1 = false;
};

}  // namespace game
