#include "game/upgrades/Button5.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/NumberText.h"
#include "game/core/ArrayToText.h"
#include "game/core/KarmaScript.h"
#include "game/orders/BuyAPScript.h"
#include "game/upgrades/Button8.h"
#include "game/upgrades/LadderTables.h"
#include "game/upgrades/ShopItem.h"

namespace game {
namespace {

// One level's speed-up of the exchange timer, rounded to one decimal.
float Faster(float bonus, float divisor) {
  return static_cast<float>(engine::RoundHalfEven(static_cast<double>(bonus * divisor), 1));
}

}  // namespace

void Button5::RegisterOperations() {
  Operation("ButtonPress1", [this] { ButtonPress1(); });
}

void Button5::Start() {
  if (DescriptionText) Desc1 = DescriptionText->color;
  if (MoneyText) Money1 = MoneyText->color;
}

void Button5::Update(float) {
  if (!bonusRestored_) {
    bonusRestored_ = true;
    RestoreTimerBonus();
  }
  if (PlaceUpgrade1 >= 1 && PlaceUpgrade1 <= kLevels) {
    const ladders::PriceValue& level = ladders::kExchangeTimer[PlaceUpgrade1 - 1];
    SetUpgrade1(Button8->SaleOnEverything * level.price, level.value, 1);
  } else if (PlaceUpgrade1 == kLevels + 1) {
    if (MoneyText) MoneyText->text = "MAXIMUM";
    if (DescriptionText) DescriptionText->text = "MAXIMUM";
  }
}

void Button5::ButtonPress1() {
  UpgradeGetClicked1 = true;
}

void Button5::SetUpgrade1(float MoneyText1, float DescriptionText1, int PlaceUpgrade1In) {
  const double price = static_cast<double>(MoneyText1);
  const double shortened =
      engine::RoundHalfEven(static_cast<double>(TempTime / DescriptionText1), 1);
  if (MoneyText) MoneyText->text = ArrayToText::TextInArrays(price, 16);
  if (DescriptionText) {
    DescriptionText->text = fmt::format("{0}m -> {1}m", engine::GeneralFloat(TempTime),
                                        engine::GeneralDouble(shortened));
  }
  engine::GameObject* button = &gameObject();
  if (price > KarmaScript->TotalKarma) {
    SetBuyable(button, false);
    return;
  }
  if (BuyAPScript->TimerSet) {
    if (DescriptionText) {
      DescriptionText->text = "TIMER IS";
      DescriptionText->color = kRunningColor;
    }
    if (MoneyText) {
      MoneyText->text = "!RUNNING!";
      MoneyText->color = kRunningColor;
    }
    // Affordable but refused: the red labels say why, so the card is not dimmed.
    SetBuyable(button, false, false);
    return;
  }
  if (DescriptionText) DescriptionText->color = Desc1;
  if (MoneyText) MoneyText->color = Money1;
  SetBuyable(button, true);
  if (!TakeKeptPress(UpgradeGetClicked1, PlaceUpgrade1, PlaceUpgrade1In, KarmaScript->TotalKarma,
                     price)) {
    return;
  }
  TempTime = static_cast<float>(shortened);
  BuyAPScript->ApTimerBonus = Faster(BuyAPScript->ApTimerBonus, DescriptionText1);
}

// The exchange's timer bonus is not saved while the levels bought are, so a
// new run would sell the speed-up again without giving it back. The first
// frame comes after the load and replays the levels bought onto the bonus.
void Button5::RestoreTimerBonus() {
  const int bought = std::clamp(PlaceUpgrade1 - 1, 0, kLevels);
  if (bought == 0) return;
  float bonus = BuyAPScript->ApTimerBonus > 0.f ? BuyAPScript->ApTimerBonus : 1.f;
  for (int i = 0; i < bought; ++i) bonus = Faster(bonus, ladders::kExchangeTimer[i].value);
  BuyAPScript->ApTimerBonus = bonus;
}

}  // namespace game
