#include "game/upgrades/KarmaStoreLadder.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/NumberText.h"
#include "game/core/ArrayToText.h"
#include "game/core/ButtonClicker.h"
#include "game/core/KarmaScript.h"
#include "game/orders/AnvilPointsScript.h"
#include "game/premium/DonatScript.h"
#include "game/upgrades/Button8.h"
#include "game/upgrades/ShopItem.h"

namespace game {

void KarmaStoreLadder::RegisterOperations() {
  Operation("ButtonPress1", [this] { ButtonPress1(); });
}

void KarmaStoreLadder::Update(float) {
  const int count = static_cast<int>(row_.levels.size());
  if (count == 0) {
    // Open-ended: 10^level karma, no discount.
    SetUpgrade1(std::pow(10.0, PlaceUpgrade1), 1.f, 1);
  } else if (PlaceUpgrade1 >= 1 && PlaceUpgrade1 <= count) {
    const ladders::PriceValue& level = row_.levels[PlaceUpgrade1 - 1];
    const float price = Button8->SaleOnEverything * level.price;
    SetUpgrade1(static_cast<double>(price), level.value, 1);
  } else if (PlaceUpgrade1 == count + 1) {
    if (MoneyText) MoneyText->text = "MAXIMUM";
    if (DescriptionText) DescriptionText->text = "MAXIMUM";
  }
}

void KarmaStoreLadder::ButtonPress1() {
  UpgradeGetClicked1 = true;
}

void KarmaStoreLadder::SetUpgrade1(double MoneyText1, float DescriptionText1, int PlaceUpgrade1In) {
  if (MoneyText) MoneyText->text = ArrayToText::TextInArrays(MoneyText1, row_.priceSlot);
  if (DescriptionText) {
    const std::string value =
        engine::GeneralDouble(engine::RoundHalfEven(static_cast<double>(DescriptionText1), 1));
    const std::string karma =
        row_.karmaSlot < 0 ? std::string()
                           : ArrayToText::TextInArrays(KarmaScript->UpgradedKarma, row_.karmaSlot);
    DescriptionText->text = fmt::format(fmt::runtime(row_.description), value, karma);
  }
  engine::GameObject* button = &gameObject();
  if (MoneyText1 <= KarmaScript->TotalKarma) {
    SetBuyable(button, true);
    if (TakeKeptPress(UpgradeGetClicked1, PlaceUpgrade1, PlaceUpgrade1In, KarmaScript->TotalKarma,
                      MoneyText1)) {
      Apply(DescriptionText1);
    }
  } else {
    SetBuyable(button, false);
  }
}

void KarmaStoreLadder::Apply(float value) {
  const double wide = static_cast<double>(value);
  switch (row_.effect) {
    case ladders::KarmaEffect::MoneyPerPress:
      Clicker->PlusTotalClicks *= wide;
      break;
    case ladders::KarmaEffect::AutoIncome:
      Clicker->UpgradedCPS *= wide;
      break;
    case ladders::KarmaEffect::KarmaPerWin:
      KarmaScript->UpgradedKarma *= value;
      break;
    case ladders::KarmaEffect::KarmaChance:
      KarmaScript->PlusKarma *= wide;
      break;
    case ladders::KarmaEffect::SecondsPerKarma:
      KarmaScript->SecondsToKarma = value;
      break;
    case ladders::KarmaEffect::APPerPress:
      AnvilPointsScript->PlusAnvilPoints *= wide;
      break;
    case ladders::KarmaEffect::Emerald:
      DonatScript->TotalEmeralds += wide;
      break;
  }
}

}  // namespace game
