#pragma once

#include "engine/TextInputs.h"
#include "game/upgrades/LadderTables.h"
#include "game/upgrades/ShopItem.h"

namespace game {

class AdToBonus;
class AnvilPointsScript;
class Button8;
class ButtonClicker;
class DonatScript;
class KarmaScript;

// Karma-store ladders bought with karma. Each purchase multiplies or sets one
// income figure of another component (or, for Button9, buys an emerald at a
// price that grows tenfold per level). The members differ only by their
// table row; each reads the references its row's effect needs. The buy
// button is the one on the component's own object.
class KarmaStoreLadder : public ShopItem {
 public:
  explicit KarmaStoreLadder(const ladders::KarmaStoreRow& row) : row_(row) {}

  game::ButtonClicker* Clicker = nullptr;
  game::KarmaScript* KarmaScript = nullptr;
  game::Button8* Button8 = nullptr;  // SaleOnEverything multiplies every price
  game::AnvilPointsScript* AnvilPointsScript = nullptr;
  game::DonatScript* DonatScript = nullptr;
  game::AdToBonus* AdToBonus = nullptr;  // purchases made during the x2 bonus
  engine::Label* MoneyText = nullptr;
  engine::Label* DescriptionText = nullptr;
  int PlaceUpgrade1 = 1;  // next level to buy
  bool UpgradeGetClicked1 = false;

  void Update(float dt) override;

  void ButtonPress1();

  double Price(int level) const override;

 protected:
  void RegisterOperations() override;
  int Levels() const override { return static_cast<int>(row_.levels.size()); }
  void Show(int level) override;
  void ShowFinished() override;
  void Apply(int level) override;

 private:
  engine::TextInputs<int, unsigned> descriptionInputs_;
  float Value(int level) const;
  const ladders::KarmaStoreRow& row_;
};

#define TF_KARMA_LADDER(Name)                      \
  class Name final : public KarmaStoreLadder {     \
    TF_COMPONENT(Name)                             \
   public:                                         \
    Name() : KarmaStoreLadder(ladders::k##Name) {} \
  };

TF_KARMA_LADDER(Button1)
TF_KARMA_LADDER(Button2)
TF_KARMA_LADDER(Button3)
TF_KARMA_LADDER(Button4)
TF_KARMA_LADDER(Button6)
TF_KARMA_LADDER(Button7)
TF_KARMA_LADDER(Button9)
#undef TF_KARMA_LADDER

}  // namespace game
