#pragma once

#include "game/core/GameComponent.h"

namespace game {

class KarmaScript;

// Karma-store item selling the store-wide discount. It holds the price factor
// every ladder, hammer and anvil part multiplies its price by, and prices its
// own levels with the factor already bought.
class Button8 : public engine::Component {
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
  // Price, the level's factor, levels to advance.
  void SetUpgrade1(float MoneyText1, float DescriptionText1, int PlaceUpgrade1In);

 protected:
  void RegisterOperations() override;
};

}  // namespace game
