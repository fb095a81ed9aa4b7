#pragma once

#include "game/ui/ShopPanel.h"

namespace game {

class UpgradeClick;
class UpgradeCPS1;

// Panel 1, the standard shop: the per-press upgrade and the auto-clickers.
// The per-press upgrade card pulses while the panel is open.
class StandartShopMenu : public ShopPanel {
  TF_COMPONENT(StandartShopMenu)
 public:
  engine::AnimationPlayer* StanAnim = nullptr;
  engine::AnimationPlayer* AutoClickAnim = nullptr;
  game::UpgradeClick* UpgradeClick = nullptr;
  game::UpgradeCPS1* UpCPS1 = nullptr;  // not acted on
  engine::GameObject* ACScrollBar = nullptr;

  void OpenStandartMenu() override;
  void AnimPlay() override;
  void AnimStop() override;

 protected:
  int Number() const override { return 1; }
  Clips3 Clips() const override;
};

}  // namespace game
