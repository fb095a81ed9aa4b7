#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The emerald panel: shown or hidden by the shop menu.
class DonatButtonScript : public engine::Component {
  TF_COMPONENT(DonatButtonScript)
 public:
  bool ShopOpenBool = false;
  engine::Canvas* Panel = nullptr;

  void SetOpen(bool open) {
    if (Panel) Panel->enabled = open;
  }
  bool IsOpen() const { return Panel && Panel->enabled; }
};

}  // namespace game
