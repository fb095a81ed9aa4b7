#pragma once

#include "game/core/GameComponent.h"

namespace game {

// Code entry.
class Passwords : public engine::Component {
  TF_COMPONENT(Passwords)
 public:
};

}  // namespace game
