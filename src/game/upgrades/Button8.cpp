#include "game/upgrades/Button8.h"

#include <fmt/format.h>

#include "engine/NumberText.h"
#include "game/core/ArrayToText.h"
#include "game/core/KarmaScript.h"
#include "game/upgrades/LadderTables.h"
#include "game/upgrades/ShopItem.h"

namespace game {

void Button8::RegisterOperations() {
  Operation("ButtonPress1", [this] { ButtonPress1(); });
}

void Button8::Update(float) {
  if (PlaceUpgrade1 >= 1 && PlaceUpgrade1 <= kLevels) {
    const ladders::PriceValue& level = ladders::kDiscount[PlaceUpgrade1 - 1];
    SetUpgrade1(SaleOnEverything * level.price, level.value, 1);
  } else if (PlaceUpgrade1 == kLevels + 1) {
    if (MoneyText) MoneyText->text = "MAXIMUM";
    if (DescriptionText) DescriptionText->text = "MAXIMUM";
  }
}

void Button8::ButtonPress1() {
  UpgradeGetClicked1 = true;
}

void Button8::SetUpgrade1(float MoneyText1, float DescriptionText1, int PlaceUpgrade1In) {
  const double price = static_cast<double>(MoneyText1);
  if (MoneyText) MoneyText->text = ArrayToText::TextInArrays(price, 19);
  if (DescriptionText) {
    const double off = 100 - engine::RoundHalfEven(static_cast<double>(DescriptionText1), 2) * 100;
    DescriptionText->text = fmt::format("-{0}% ALL", engine::GeneralDouble(off));
  }
  if (price <= KarmaScript->TotalKarma) {
    SetBuyable(&gameObject(), true);
    if (TakeKeptPress(UpgradeGetClicked1, PlaceUpgrade1, PlaceUpgrade1In, KarmaScript->TotalKarma,
                      price)) {
      SaleOnEverything = DescriptionText1;
    }
  } else {
    SetBuyable(&gameObject(), false);
  }
}

}  // namespace game
