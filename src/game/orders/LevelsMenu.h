#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The orders panel and the rating title.
class LevelsMenu : public engine::Component {
  TF_COMPONENT(LevelsMenu)
 public:
  int WhichIsFirst = 1;
  bool isOpen = false;
};

}  // namespace game
