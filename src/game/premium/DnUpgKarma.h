#pragma once

#include "game/core/GameComponent.h"

namespace game {

// One karma boost offered for emeralds.
class KarmaUpgButton {};

// Karma boosts for emeralds.
class DnUpgKarma : public engine::Component {
  TF_COMPONENT(DnUpgKarma)
 public:
};

}  // namespace game
