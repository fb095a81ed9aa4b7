/*
 * Sells the store-wide discount level by level for karma. A press is merely noted; the next Update
 * hands it to ShopItem::Step, which calls Price and Show, then Apply once the wallet covers the
 * level.
 */
#include "game/upgrades/Button8.h"

#include <fmt/format.h>

#include "engine/NumberText.h"
#include "game/core/ArrayToText.h"
#include "game/core/KarmaScript.h"
#include "game/upgrades/LadderTables.h"

namespace game {

void Button8::RegisterOperations() {
  Operation("ButtonPress1", [this] { ButtonPress1(); });
}

void Button8::Update(float) {
  Step(PlaceUpgrade1, UpgradeGetClicked1, KarmaScript->TotalKarma);
}

void Button8::ButtonPress1() {
  UpgradeGetClicked1 = true;
}

double Button8::Price(int level) const {
  // With level 1 owned, level 2 asks 5000 * 0.9 = 4500.
  return static_cast<double>(SaleOnEverything * ladders::kDiscount[level - 1].price);
}

void Button8::Show(int level) {
  const ladders::PriceValue& row = ladders::kDiscount[level - 1];
  if (MoneyText) MoneyText->text = ArrayToText::TextInArrays(Price(level), 19);
  if (DescriptionText) {
    descriptionText_.Write(
        DescriptionText,
        [&] {
          // Rounding first drops the noise of widening a float: factor 0.9 gives 100 - 90, shown
          // as "-10% ALL".
          const double off = 100 - engine::RoundHalfEven(static_cast<double>(row.value), 2) * 100;
          return fmt::format("-{0}% ALL", engine::GeneralDouble(off));
        },
        level);
  }
}

void Button8::ShowFinished() {
  if (MoneyText) MoneyText->text = "MAXIMUM";
  if (DescriptionText) DescriptionText->text = "MAXIMUM";
}

void Button8::Apply(int level) {
  // Replaces the factor instead of compounding it: after level 2 it is 0.8, not 0.9 * 0.8.
  SaleOnEverything = ladders::kDiscount[level - 1].value;
}

}  // namespace game
