#pragma once

#include <string>

#include "game/core/GameComponent.h"

namespace game {

// Character setup and first start.
class NastrokiaPers : public engine::Component {
  TF_COMPONENT(NastrokiaPers)
 public:
  bool FirstStart = false;  // a missing store entry counts as true
  int SkinInt = 0;
  std::string PlayerName = "00";
};

}  // namespace game
