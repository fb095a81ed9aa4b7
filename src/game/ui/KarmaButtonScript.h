#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The karma panel: shown or hidden by the shop menu.
class KarmaButtonScript : public engine::Component {
  TF_COMPONENT(KarmaButtonScript)
 public:
  bool ShopOpenBool = false;
  engine::Canvas* Panel = nullptr;

  void SetOpen(bool open) {
    if (Panel) Panel->enabled = open;
  }
  bool IsOpen() const { return Panel && Panel->enabled; }
};

}  // namespace game
