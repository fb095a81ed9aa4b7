/*
 * Sells automatic income level by level for money, with prices and gain taken from one table row.
 * Each frame Update hands Step the next level, the press flag and the money held; the overrides
 * here supply the price, the texts and the effect of a purchase.
 */
#include "game/upgrades/AutoClickerLadder.h"

#include <fmt/format.h>

#include "engine/NumberText.h"
#include "game/core/ArrayToText.h"
#include "game/core/ButtonClicker.h"
#include "game/services/AdToBonus.h"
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
double AutoClickerLadder::Price(int level) const {
  // Levels count from 1 and the table from 0, so level must lie within 1 to 20.
  const float discounted = Button8->SaleOnEverything * row_.prices[level - 1];
  return static_cast<double>(discounted) * row_.priceMultiplier;
}

void AutoClickerLadder::Show(int level) {
  if (MoneyText) moneyText_.Show(MoneyText, "{0}$", Price(level), row_.priceSlot);
  if (DescriptionText) {
    if (row_.gainSlot >= 0) {
      gainText_.Show(DescriptionText, "+ {0} Click Per Second", row_.gain, row_.gainSlot);
    } else if (!gainShown_) {
      DescriptionText->text = fmt::format(
          "+ {0} Click Per Second", engine::GeneralDouble(engine::RoundHalfEven(row_.gain, 1)));
      gainShown_ = true;
    }
  }
}

void AutoClickerLadder::ShowFinished() {
  if (MoneyText) MoneyText->text = "MAX";
  if (DescriptionText) DescriptionText->text = "MAXIMUM";
  moneyText_.Forget();
  gainText_.Forget();
  gainShown_ = false;
}

void AutoClickerLadder::Apply(int) {
  // Rounded to one decimal just as the slotless description shows it, so the amount added matches
  // that text.
  const double gain = engine::RoundHalfEven(row_.gain, 1);
  ApplyBought(AdToBonus, Clicker->UpgradedCPS, [gain](double v) { return v + gain; });
}

void AutoClickerLadder::SetLive(bool interactable, bool dimmed) {
  SetBuyable(CurrObj1, interactable, dimmed);
}

}  // namespace game
