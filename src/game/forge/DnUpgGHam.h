#pragma once

#include "game/forge/HammerCard.h"

namespace game {

class DonatScript;
class Ham1;

// The emerald hammer: bought once with emeralds, it adds 1 to the AP per
// press and then multiplies it by 100. Affordability takes the full price,
// the charge the discounted one. Buying leaves the drawn hammer alone; the
// equip button, shown once bought, makes the smith hold it (index 9).
class DnUpgGHam : public HammerCard {
  TF_COMPONENT(DnUpgGHam)
 public:
  DnUpgGHam() : HammerCard("{0}", kPriceSlot) {}

  game::DonatScript* DonatScript = nullptr;
  game::Ham1* HamLegacy = nullptr;  // owner of the drawn-hammer index
  engine::GameObject* EquipBut = nullptr;

  void SetSpriteNine();

  double Price(int level) const override;

  static constexpr int kPriceSlot = 90;
  static constexpr int kIndex = 9;

 protected:
  void RegisterOperations() override;
  void BeforeStep() override;
  double& Wallet() override;
  void Show(int level) override;
  double Charge(int level, double price) const override;
  void Apply(int level) override;
};

}  // namespace game
