#pragma once

#include "game/core/GameComponent.h"

namespace game {

// Automatic-income ladders: eight shop items of 20 levels each.
class AutoClickerLadder : public engine::Component {
 public:
  int PlaceUpgrade1 = 1;  // next level to buy; 21 when all are bought
  bool UpgradeGetClicked1 = false;
};

class UpgradeCPS1 final : public AutoClickerLadder {
  TF_COMPONENT(UpgradeCPS1)
};

class UpgradeCPS2 final : public AutoClickerLadder {
  TF_COMPONENT(UpgradeCPS2)
};

class UpgradeCPS3 final : public AutoClickerLadder {
  TF_COMPONENT(UpgradeCPS3)
};

class UpgradeCPS4 final : public AutoClickerLadder {
  TF_COMPONENT(UpgradeCPS4)
};

class UpgradeCPS5 final : public AutoClickerLadder {
  TF_COMPONENT(UpgradeCPS5)
};

class UpgradeCPS6 final : public AutoClickerLadder {
  TF_COMPONENT(UpgradeCPS6)
};

class UpgradeCPS7 final : public AutoClickerLadder {
  TF_COMPONENT(UpgradeCPS7)
};

class UpgradeCPS8 final : public AutoClickerLadder {
  TF_COMPONENT(UpgradeCPS8)
};

}  // namespace game
