#pragma once

#include "game/core/GameComponent.h"

namespace game {

class UpgradeClick;

// The standard shop panel: shown or hidden by the shop menu; the per-press
// upgrade card pulses while it is open.
class StandartShopMenu : public engine::Component {
  TF_COMPONENT(StandartShopMenu)
 public:
  bool ShopOpenBool = false;
  engine::Canvas* Panel = nullptr;
  game::UpgradeClick* UpgradeClick = nullptr;

  void SetOpen(bool open);
  bool IsOpen() const { return Panel && Panel->enabled; }
};

}  // namespace game
