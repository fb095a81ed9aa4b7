#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The hammer panel: shown or hidden by the shop menu.
class HamButtonScript : public engine::Component {
  TF_COMPONENT(HamButtonScript)
 public:
  bool ShopOpenBool = false;
  engine::Canvas* Panel = nullptr;

  void SetOpen(bool open) {
    if (Panel) Panel->enabled = open;
    ShopOpenBool = open;
  }
  bool IsOpen() const { return Panel && Panel->enabled; }
};

}  // namespace game
