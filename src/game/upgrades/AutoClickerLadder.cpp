#include "game/upgrades/AutoClickerLadder.h"

#include <fmt/format.h>

#include "engine/NumberText.h"
#include "game/core/ArrayToText.h"
#include "game/core/ButtonClicker.h"
#include "game/upgrades/Button8.h"

namespace game {

void AutoClickerLadder::RegisterOperations() {
  Operation("ButtonPress1", [this] { ButtonPress1(); });
}

void AutoClickerLadder::Update(float) {
  Step(PlaceUpgrade1, UpgradeGetClicked1, Clicker->TotalClicks);
}

void AutoClickerLadder::ButtonPress1() {
  UpgradeGetClicked1 = true;
}

// The discounted base price is single precision; the multiplier is applied
// after widening.
double AutoClickerLadder::Offer(int level) {
  const float discounted = Button8->SaleOnEverything * row_.prices[level - 1];
  const double price = static_cast<double>(discounted) * row_.priceMultiplier;
  if (MoneyText) {
    MoneyText->text = fmt::format("{0}$", ArrayToText::TextInArrays(price, row_.priceSlot));
  }
  if (DescriptionText) {
    const std::string gain = row_.gainSlot < 0
                                 ? engine::GeneralDouble(engine::RoundHalfEven(row_.gain, 1))
                                 : ArrayToText::TextInArrays(row_.gain, row_.gainSlot);
    DescriptionText->text = fmt::format("+ {0} Click Per Second", gain);
  }
  return price;
}

void AutoClickerLadder::ShowFinished() {
  if (MoneyText) MoneyText->text = "MAX";
  if (DescriptionText) DescriptionText->text = "MAXIMUM";
}

void AutoClickerLadder::Apply(int) {
  Clicker->UpgradedCPS += engine::RoundHalfEven(row_.gain, 1);
}

void AutoClickerLadder::SetLive(bool interactable, bool dimmed) {
  SetBuyable(CurrObj1, interactable, dimmed);
}

}  // namespace game
