#pragma once

#include "game/core/GameComponent.h"

namespace game {

// Anvil points (AP) and the order progress bar.
class AnvilPointsScript : public engine::Component {
  TF_COMPONENT(AnvilPointsScript)
 public:
  double TotalAnvilPoints = 0;
  double PlusAnvilPoints = 0;  // AP per press
  double DeltaAnvilPoints = 0;  // AP earned towards the order in work
  double ReqAPToLevelUp = 0;  // AP the order in work needs; 0: no order
  double PrecentAP = 0;
  float collo1 = 0.f;
  float collo2 = 0.f;
};

}  // namespace game
