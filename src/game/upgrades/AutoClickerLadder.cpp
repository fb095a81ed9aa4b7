#include "game/upgrades/AutoClickerLadder.h"

#include <fmt/format.h>

#include "engine/NumberText.h"
#include "game/core/ArrayToText.h"
#include "game/core/ButtonClicker.h"
#include "game/upgrades/Button8.h"
#include "game/upgrades/ShopItem.h"

namespace game {

void AutoClickerLadder::RegisterOperations() {
  Operation("ButtonPress1", [this] { ButtonPress1(); });
}

void AutoClickerLadder::Update(float) {
  if (PlaceUpgrade1 >= 1 && PlaceUpgrade1 <= kLevels) {
    const float price = Button8->SaleOnEverything * row_.prices[PlaceUpgrade1 - 1];
    SetUpgrade1(static_cast<double>(price), row_.gain, 1);
  } else if (PlaceUpgrade1 == kLevels + 1) {
    if (MoneyText) MoneyText->text = "MAX";
    if (DescriptionText) DescriptionText->text = "MAXIMUM";
  }
}

void AutoClickerLadder::ButtonPress1() {
  UpgradeGetClicked1 = true;
}

void AutoClickerLadder::SetUpgrade1(double MoneyText1, double DescriptionText1,
                                    int PlaceUpgrade1In) {
  const double price = MoneyText1 * row_.priceMultiplier;
  if (MoneyText) {
    MoneyText->text = fmt::format("{0}$", ArrayToText::TextInArrays(price, row_.priceSlot));
  }
  if (DescriptionText) {
    const std::string gain = row_.gainSlot < 0
                                 ? engine::GeneralDouble(engine::RoundHalfEven(DescriptionText1, 1))
                                 : ArrayToText::TextInArrays(DescriptionText1, row_.gainSlot);
    DescriptionText->text = fmt::format("+ {0} Click Per Second", gain);
  }
  if (Clicker->TotalClicks < price) {
    SetBuyable(CurrObj1, false);
    return;
  }
  SetBuyable(CurrObj1, true);
  if (!TakeKeptPress(UpgradeGetClicked1, PlaceUpgrade1, PlaceUpgrade1In, Clicker->TotalClicks,
                     price)) {
    return;
  }
  Clicker->UpgradedCPS += engine::RoundHalfEven(DescriptionText1, 1);
}

}  // namespace game
