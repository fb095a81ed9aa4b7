#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The emerald hammer.
class DnUpgGHam : public engine::Component {
  TF_COMPONENT(DnUpgGHam)
 public:
  bool ButActive = false;
};

}  // namespace game
