#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The bad-karma sacrifice.
class BadKarma : public engine::Component {
  TF_COMPONENT(BadKarma)
 public:
  double TotalBadKarma = 0;
};

}  // namespace game
