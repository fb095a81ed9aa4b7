/*
 * Sells two karma boosts for emeralds. Start writes the button texts once, since price and factor
 * are fixed, and Update keeps each button's state in step with the wallet.
 */
#include "game/premium/DnUpgKarma.h"

#include "engine/NumberText.h"
#include "game/core/KarmaScript.h"
#include "game/premium/DonatScript.h"
#include "game/services/AdToBonus.h"

namespace game {

void KarmaUpgButton::SetTexts(engine::GameObject* TestButton) {
  WriteTexts(TestButton, engine::GeneralFloat(multiply) + "x");
}

void DnUpgKarma::RegisterOperations() {
  Operation("ClickOnButton1", [this] { ClickOnButton1(); });
  Operation("ClickOnButton2", [this] { ClickOnButton2(); });
}

void DnUpgKarma::Start() {
  but1.SetTexts(button1);
  but2.SetTexts(button2);
}

void DnUpgKarma::Update(float) {
  but1.SetInteract(button1, DonatScript->TotalEmeralds);
  but2.SetInteract(button2, DonatScript->TotalEmeralds);
}

// Payment comes first: when Spend refuses, the boost is left untouched. The button state alone is
// not relied on, as it dates from the last Update.
void DnUpgKarma::Buy(const KarmaUpgButton& offer) {
  if (!Spend(DonatScript->TotalEmeralds, offer.money)) return;
  const float multiply = offer.multiply;
  ApplyBought(AdToBonus, KarmaScript->UpgradedKarma, [multiply](float v) { return v * multiply; });
}

}  // namespace game
