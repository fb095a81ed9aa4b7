#pragma once

#include "game/core/GameComponent.h"
#include "game/premium/EmeraldOffer.h"

namespace game {

class AdToBonus;
class DonatScript;
class KarmaScript;

// One karma boost offered for emeralds: `multiply` on UpgradedKarma.
class KarmaUpgButton : public EmeraldOfferButton {
 public:
  KarmaUpgButton(double m, float wt) : EmeraldOfferButton(m), multiply(wt) {}

  float multiply;

  void SetTexts(engine::GameObject* TestButton);
};

// Karma boosts for emeralds: two fixed offers bought any number of times;
// the boosts live on in KarmaScript.UpgradedKarma.
class DnUpgKarma : public engine::Component {
  TF_COMPONENT(DnUpgKarma)
 public:
  game::KarmaScript* KarmaScript = nullptr;
  game::DonatScript* DonatScript = nullptr;
  game::AdToBonus* AdToBonus = nullptr;  // purchases made during the x2 bonus
  KarmaUpgButton but1{20, 2.f};
  KarmaUpgButton but2{50, 8.f};
  engine::GameObject* button1 = nullptr;  // labels: price, then factor
  engine::GameObject* button2 = nullptr;

  void Start() override;
  void Update(float dt) override;
  void ClickOnButton1() { Buy(but1); }
  void ClickOnButton2() { Buy(but2); }

 protected:
  void RegisterOperations() override;

 private:
  void Buy(const KarmaUpgButton& offer);
};

}  // namespace game
