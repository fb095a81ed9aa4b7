#pragma once

#include "engine/TextInputs.h"
#include "engine/Types.h"
#include "game/upgrades/ShopItem.h"

namespace game {

class Button8;
class BuyAPScript;
class KarmaScript;

// Karma-store item that shortens the money-to-AP exchange timer. It cannot
// be bought while an exchange runs; then its labels turn translucent red
// until a frame in which it is affordable again with no exchange running.
// The speed-up of the levels bought is given back at the start of each run.
class Button5 : public ShopItem {
  TF_COMPONENT(Button5)
 public:
  game::Button8* Button8 = nullptr;  // SaleOnEverything multiplies the price
  game::KarmaScript* KarmaScript = nullptr;
  game::BuyAPScript* BuyAPScript = nullptr;  // reads TimerSet, writes ApTimerBonus
  engine::Label* MoneyText = nullptr;
  engine::Label* DescriptionText = nullptr;
  engine::Color Desc1;    // DescriptionText's colour at start
  engine::Color Money1;   // MoneyText's colour at start
  float TempTime = 60.f;  // timer length shown to the player, in minutes
  int PlaceUpgrade1 = 1;
  bool UpgradeGetClicked1 = false;

  static constexpr int kLevels = 5;
  static constexpr engine::Color kRunningColor{1.f, 0.05f, 0.04f, 0.5f};

  void Start() override;
  void Update(float dt) override;

  void ButtonPress1();

  double Price(int level) const override;

 protected:
  void RegisterOperations() override;
  int Levels() const override { return kLevels; }
  void Show(int level) override;
  void ShowFinished() override;
  Refusal Refusing(int level) const override;
  void ShowRefusal(int level, Refusal refusal) override;
  void Apply(int level) override;

 private:
  // The timer length after `level`, in minutes, rounded to one decimal.
  double Shortened(int level) const;
  void RestoreTimerBonus();
  bool bonusRestored_ = false;
  engine::CachedText<float, double> descriptionText_;
};

}  // namespace game
