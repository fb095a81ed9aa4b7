#pragma once

#include "game/core/GameComponent.h"

namespace game {

class AnvilPointsScript;
class Button8;
class ButtonClicker;
class Ham1;
class KarmaScript;

// The per-press upgrade ladder: 51 levels bought with money. Each level raises
// the money per press, from level 5 on the karma chance and from level 14 on
// the AP per press. Every frame shows the next level's price and gain and
// enables the button only when it is affordable; a press is kept until a
// frame in which the level can be paid.
class UpgradeClick : public engine::Component {
  TF_COMPONENT(UpgradeClick)
 public:
  game::ButtonClicker* Clicker = nullptr;
  game::Button8* Button8 = nullptr;        // SaleOnEverything multiplies every price
  game::Ham1* Ham1 = nullptr;              // level 14 needs the first hammer
  engine::GameObject* CurrObj1 = nullptr;  // the purchase button
  engine::AnimationPlayer* ButtonAnim = nullptr;
  engine::Label* MoneyText = nullptr;
  game::KarmaScript* Karma = nullptr;
  game::AnvilPointsScript* AP = nullptr;
  engine::Label* DescriptionText = nullptr;
  int PlaceUpgrade = 1;  // next level to buy; 52 when all are bought
  bool UpgradeGetClicked = false;

  static constexpr int kLevels = 51;
  static constexpr int kHammerLevel = 14;

  void Start() override;
  void Update(float dt) override;

  void ButtonPress();
  // Price, money per press, karma chance (percent) and AP per press gained,
  // levels to advance.
  void SetUpgrade(double MoneyText1, float DescriptionText1, float DescriptionText2,
                  float DescriptionText3, int PlaceUpgrade1);
  void StartDefaultAnim();
  void StopDefaultAnim();

 protected:
  void RegisterOperations() override;
};

}  // namespace game
