#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The emerald wallet: every part that grants or spends emeralds changes
// TotalEmeralds directly; this component only shows it in the shop.
class DonatScript : public engine::Component {
  TF_COMPONENT(DonatScript)
 public:
  engine::Label* InShop = nullptr;
  engine::Label* InHeader = nullptr;  // the wallet button of the main screen
  double TotalEmeralds = 0;           // saved, read back at single precision

  void Update(float dt) override;

  static constexpr int kInShopSlot = 59;
};

}  // namespace game
