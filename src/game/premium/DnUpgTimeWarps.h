#pragma once

#include "game/core/GameComponent.h"
#include "game/premium/EmeraldOffer.h"

namespace engine {
class AnimationPlayer;
}

namespace game {

class AdToBonus;
class BuyAPScript;
class ButtonClicker;
class DonatScript;
class KarmaScript;

// One time warp offered for emeralds: `WarpTime` seconds of production.
class TimeWarpButton : public EmeraldOfferButton {
 public:
  TimeWarpButton(double m, float wt) : EmeraldOfferButton(m), WarpTime(wt) {}

  float WarpTime;  // seconds

  void SetTexts(engine::GameObject* TestButton);
};

// Time warps: one to three days of production at once. The running exchange
// and x2 bonus timers advance by the same time; a result panel brought in by
// a clip shows what the warp earned.
class DnUpgTimeWarps : public engine::Component {
  TF_COMPONENT(DnUpgTimeWarps)
 public:
  engine::AnimationPlayer* Animation1 = nullptr;  // the result panel's clips
  game::ButtonClicker* ButtonClicker = nullptr;
  game::KarmaScript* KarmaScript = nullptr;
  game::BuyAPScript* BuyAPScript = nullptr;
  game::AdToBonus* AdToBonus = nullptr;
  game::DonatScript* DonatScript = nullptr;
  TimeWarpButton but1{10, 86400.f};
  TimeWarpButton but2{15, 172800.f};
  TimeWarpButton but3{20, 259200.f};
  engine::GameObject* button1 = nullptr;  // labels: price, then length
  engine::GameObject* button2 = nullptr;
  engine::GameObject* button3 = nullptr;
  double TempAnvilPoints = 0;  // results of the last warp
  double TempaKarma = 0;
  double TempaCPS = 0;
  engine::Label* MoneyAfter = nullptr;
  engine::Label* KarmaAfter = nullptr;
  engine::Label* APAfter = nullptr;

  void Start() override;
  void Update(float dt) override;
  void ClickOnButton1() { Buy(but1); }
  void ClickOnButton2() { Buy(but2); }
  void ClickOnButton3() { Buy(but3); }
  void Mathematic(float Time);
  void ReverseAnim();

  static constexpr int kMoneySlot = 74;
  static constexpr int kKarmaSlot = 75;
  static constexpr int kAPSlot = 76;

 protected:
  void RegisterOperations() override;

 private:
  void Buy(const TimeWarpButton& offer);
};

}  // namespace game
