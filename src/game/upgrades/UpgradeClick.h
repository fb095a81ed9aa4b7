#pragma once

#include "engine/TextInputs.h"
#include "game/core/ArrayToText.h"
#include "game/upgrades/ShopItem.h"

namespace game {

class AdToBonus;
class AnvilPointsScript;
class Button8;
class ButtonClicker;
class Ham1;
class KarmaScript;

// The per-press upgrade ladder: 51 levels bought with money. Each level raises
// the money per press, from level 5 on the karma chance and from level 14 on
// the AP per press; level 14 also needs the first hammer. The shop step runs
// it every frame.
class UpgradeClick : public ShopItem {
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
  game::AdToBonus* AdToBonus = nullptr;  // purchases made during the x2 bonus
  engine::Label* DescriptionText = nullptr;
  int PlaceUpgrade = 1;  // next level to buy; 52 when all are bought
  bool UpgradeGetClicked = false;

  static constexpr int kLevels = 51;
  static constexpr int kHammerLevel = 14;

  void Start() override;
  void Update(float dt) override;

  void ButtonPress();
  void StartDefaultAnim();
  void StopDefaultAnim();

  double Price(int level) const override;

 protected:
  void RegisterOperations() override;
  int Levels() const override { return kLevels; }
  void Show(int level) override;
  void ShowFinished() override;
  Refusal Refusing(int level) const override;
  void ShowRefusal(int level, Refusal refusal) override;
  void Apply(int level) override;
  void SetLive(bool interactable, bool dimmed) override;

 public:
  using DescriptionInputs = engine::TextInputs<int, unsigned, unsigned>;

 private:
  SlotLabel moneyText_;
  DescriptionInputs descriptionInputs_;
};

}  // namespace game
