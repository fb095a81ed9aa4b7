#pragma once

#include "game/core/ArrayToText.h"
#include "game/upgrades/LadderTables.h"
#include "game/upgrades/ShopItem.h"

namespace game {

class Button8;
class AdToBonus;
class ButtonClicker;

// Automatic-income ladders: eight shop items of 20 levels each, bought with
// money. Each purchase adds a fixed amount to the money paid per automatic
// tick. The members differ only by their table row.
class AutoClickerLadder : public ShopItem {
 public:
  explicit AutoClickerLadder(const ladders::AutoClickerRow& row) : row_(row) {}

  game::ButtonClicker* Clicker = nullptr;
  game::AdToBonus* AdToBonus = nullptr;  // purchases made during the x2 bonus
  game::Button8* Button8 = nullptr;      // SaleOnEverything multiplies every price
  engine::Label* MoneyText = nullptr;
  engine::Label* DescriptionText = nullptr;
  int PlaceUpgrade1 = 1;                   // next level to buy; 21 when all are bought
  engine::GameObject* CurrObj1 = nullptr;  // the purchase button
  bool UpgradeGetClicked1 = false;

  static constexpr int kLevels = 20;

  void Update(float dt) override;

  void ButtonPress1();

  double Price(int level) const override;

 protected:
  void RegisterOperations() override;
  int Levels() const override { return kLevels; }
  void Show(int level) override;
  void ShowFinished() override;
  void Apply(int level) override;
  void SetLive(bool interactable, bool dimmed) override;

 private:
  const ladders::AutoClickerRow& row_;
  SlotLabel moneyText_;
  SlotLabel gainText_;
  bool gainShown_ = false;  // a gain without a slot is one constant text
};

#define TF_AUTO_CLICKER(Name, Index)                             \
  class Name final : public AutoClickerLadder {                  \
    TF_COMPONENT(Name)                                           \
   public:                                                       \
    Name() : AutoClickerLadder(ladders::kAutoClickers[Index]) {} \
  };

TF_AUTO_CLICKER(UpgradeCPS1, 0)
TF_AUTO_CLICKER(UpgradeCPS2, 1)
TF_AUTO_CLICKER(UpgradeCPS3, 2)
TF_AUTO_CLICKER(UpgradeCPS4, 3)
TF_AUTO_CLICKER(UpgradeCPS5, 4)
TF_AUTO_CLICKER(UpgradeCPS6, 5)
TF_AUTO_CLICKER(UpgradeCPS7, 6)
TF_AUTO_CLICKER(UpgradeCPS8, 7)
#undef TF_AUTO_CLICKER

}  // namespace game
