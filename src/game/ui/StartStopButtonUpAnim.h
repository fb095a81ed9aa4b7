#pragma once

#include "game/core/GameComponent.h"
#include "game/upgrades/UpgradeClick.h"

namespace game {

// Clip hooks of the per-press upgrade button: the standard panel's clips call
// them (as clip events), so the card's pulse follows the panel's slide.
class StartStopButtonUpAnim : public engine::Component {
  TF_COMPONENT(StartStopButtonUpAnim)
 public:
  game::UpgradeClick* UpgradeClick = nullptr;

  void StartAnim() {
    if (UpgradeClick) UpgradeClick->StartDefaultAnim();
  }
  void StopAnim() {
    if (UpgradeClick) UpgradeClick->StopDefaultAnim();
  }

 protected:
  void RegisterOperations() override {
    Operation("StartAnim", [this] { StartAnim(); });
    Operation("StopAnim", [this] { StopAnim(); });
  }
};

}  // namespace game
