#pragma once

#include <array>

#include "game/core/GameComponent.h"

namespace game {

// The eighteen achievements.
class Achivements : public engine::Component {
  TF_COMPONENT(Achivements)
 public:
  std::array<bool, 18> Achivement{};  // Achivement1 to Achivement18
  void GobletCheck() {}
};

}  // namespace game
