#pragma once

#include "game/core/GameComponent.h"

namespace game {

// One time warp offered for emeralds.
class TimeWarpButton {};

// Time warps: one to three days of production at once.
class DnUpgTimeWarps : public engine::Component {
  TF_COMPONENT(DnUpgTimeWarps)
 public:
};

}  // namespace game
