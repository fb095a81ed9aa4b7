/*
 * Runs a karma-paid ladder whose prices, texts and effect all come from one table row. Update
 * passes the level, the noted press and the karma total by reference to ShopItem::Step, which
 * advances the level and takes the price before it calls Apply. Apply then changes the one figure
 * the row's effect names.
 */
#include "game/upgrades/KarmaStoreLadder.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/NumberText.h"
#include "game/core/ArrayToText.h"
#include "game/core/ButtonClicker.h"
#include "game/core/KarmaScript.h"
#include "game/orders/AnvilPointsScript.h"
#include "game/premium/DonatScript.h"
#include "game/services/AdToBonus.h"
#include "game/upgrades/Button8.h"

namespace game {

void KarmaStoreLadder::RegisterOperations() {
  Operation("ButtonPress1", [this] { ButtonPress1(); });
}

void KarmaStoreLadder::Update(float) {
  Step(PlaceUpgrade1, UpgradeGetClicked1, KarmaScript->TotalKarma);
}

void KarmaStoreLadder::ButtonPress1() {
  UpgradeGetClicked1 = true;
}

// Open-ended: 10^level karma, no discount; the tabled levels are single
// precision.
double KarmaStoreLadder::Price(int level) const {
  // Level 1 costs 10 and level 2 costs 100. For tabled rows the index needs a level from 1 to
  // levels.size(); Step checks that through Where before it asks for a price.
  if (row_.levels.empty()) return std::pow(10.0, level);
  return static_cast<double>(Button8->SaleOnEverything * row_.levels[level - 1].price);
}

float KarmaStoreLadder::Value(int level) const {
  return row_.levels.empty() ? 1.f : row_.levels[level - 1].value;
}

void KarmaStoreLadder::Show(int level) {
  if (MoneyText) MoneyText->text = ArrayToText::TextInArrays(Price(level), row_.priceSlot);
  if (DescriptionText) {
    static const std::string none;
    const std::string& karma =
        row_.karmaSlot < 0 ? none
                           : ArrayToText::TextInArrays(KarmaScript->UpgradedKarma, row_.karmaSlot);
    // The karma text is requested above, before its stamp is read, so a change in karma per win
    // also rebuilds the description while the level stays the same.
    if (descriptionInputs_.Changed(level, ArrayToText::Stamp(row_.karmaSlot))) {
      const std::string value =
          engine::GeneralDouble(engine::RoundHalfEven(static_cast<double>(Value(level)), 1));
      DescriptionText->text = fmt::format(fmt::runtime(row_.description), value, karma);
    }
  }
}

void KarmaStoreLadder::ShowFinished() {
  if (MoneyText) MoneyText->text = "MAXIMUM";
  if (DescriptionText) DescriptionText->text = "MAXIMUM";
  // The label was written past the cache; without this, a return to the level last shown would
  // leave "MAXIMUM" standing.
  descriptionInputs_.Forget();
}

void KarmaStoreLadder::Apply(int level) {
  const float value = Value(level);
  const double wide = static_cast<double>(value);
  const auto times = [wide](double v) { return v * wide; };
  switch (row_.effect) {
    case ladders::KarmaEffect::MoneyPerPress:
      ApplyBought(AdToBonus, Clicker->PlusTotalClicks, times);
      break;
    case ladders::KarmaEffect::AutoIncome:
      ApplyBought(AdToBonus, Clicker->UpgradedCPS, times);
      break;
    case ladders::KarmaEffect::KarmaPerWin:
      // Multiplies in single precision, unlike `times`, which works in double.
      ApplyBought(AdToBonus, KarmaScript->UpgradedKarma, [value](float v) { return v * value; });
      break;
    case ladders::KarmaEffect::KarmaChance:
      ApplyBought(AdToBonus, KarmaScript->PlusKarma, times);
      break;
    case ladders::KarmaEffect::SecondsPerKarma:
      // Set, not scaled: level 2 leaves 200 seconds whatever level 1 had set.
      KarmaScript->SecondsToKarma = value;
      break;
    case ladders::KarmaEffect::APPerPress:
      ApplyBought(AdToBonus, AnvilPointsScript->PlusAnvilPoints, times);
      break;
    case ladders::KarmaEffect::Emerald:
      DonatScript->TotalEmeralds += wide;
      break;
  }
}

}  // namespace game
