#pragma once

#include "engine/TextInputs.h"
#include "game/upgrades/ShopItem.h"

namespace game {

class KarmaScript;

// Karma-store item selling the store-wide discount. It holds the price factor
// every ladder, hammer and anvil part multiplies its price by, and prices its
// own levels with the factor already bought.
class Button8 : public ShopItem {
  TF_COMPONENT(Button8)
 public:
  game::KarmaScript* KarmaScript = nullptr;
  engine::Label* MoneyText = nullptr;
  engine::Label* DescriptionText = nullptr;
  int PlaceUpgrade1 = 1;
  float SaleOnEverything = 1.f;  // store-wide price factor, 1 = full price
  bool UpgradeGetClicked1 = false;

  static constexpr int kLevels = 10;

  void Update(float dt) override;

  void ButtonPress1();

  double Price(int level) const override;

 protected:
  void RegisterOperations() override;
  int Levels() const override { return kLevels; }
  void Show(int level) override;
  void ShowFinished() override;
  void Apply(int level) override;

 private:
  engine::CachedText<int> descriptionText_;
};

}  // namespace game
