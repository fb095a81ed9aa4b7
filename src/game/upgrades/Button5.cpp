/*
 * Sells levels that shorten the exchange timer, paid for with karma. A purchase divides the
 * displayed minutes in TempTime and multiplies ApTimerBonus by the same table value, each rounded
 * to one decimal. While the exchange timer runs, purchases are refused and both labels say so in
 * another colour.
 */
#include "game/upgrades/Button5.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/NumberText.h"
#include "game/core/ArrayToText.h"
#include "game/core/KarmaScript.h"
#include "game/orders/BuyAPScript.h"
#include "game/upgrades/Button8.h"
#include "game/upgrades/LadderTables.h"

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
  // The original colours are kept so that ShowRefusal can put them back once the timer stops.
  if (DescriptionText) Desc1 = DescriptionText->color;
  if (MoneyText) Money1 = MoneyText->color;
}

void Button5::Update(float) {
  // Must run before Step: a level bought earlier in this frame would already be in the bonus and
  // be replayed a second time.
  if (!bonusRestored_) {
    bonusRestored_ = true;
    RestoreTimerBonus();
  }
  Step(PlaceUpgrade1, UpgradeGetClicked1, KarmaScript->TotalKarma);
}

void Button5::ButtonPress1() {
  UpgradeGetClicked1 = true;
}

double Button5::Shortened(int level) const {
  const float divisor = ladders::kExchangeTimer[level - 1].value;
  // With TempTime 60 and a table value of 1.5 this gives 40; from 40 the same value gives 26.7.
  return engine::RoundHalfEven(static_cast<double>(TempTime / divisor), 1);
}

double Button5::Price(int level) const {
  return static_cast<double>(Button8->SaleOnEverything * ladders::kExchangeTimer[level - 1].price);
}

void Button5::Show(int level) {
  if (MoneyText) MoneyText->text = ArrayToText::TextInArrays(Price(level), 16);
  if (DescriptionText) {
    const double shortened = Shortened(level);
    descriptionText_.Write(
        DescriptionText,
        [&] {
          return fmt::format("{0}m -> {1}m", engine::GeneralFloat(TempTime),
                             engine::GeneralDouble(shortened));
        },
        TempTime, shortened);
  }
}

void Button5::ShowFinished() {
  if (MoneyText) MoneyText->text = "MAXIMUM";
  if (DescriptionText) DescriptionText->text = "MAXIMUM";
}

ShopItem::Refusal Button5::Refusing(int) const {
  return BuyAPScript->TimerSet ? Refusal::Explained : Refusal::None;
}

void Button5::ShowRefusal(int, Refusal refusal) {
  if (refusal != Refusal::None) {
    if (DescriptionText) {
      DescriptionText->text = "TIMER IS";
      DescriptionText->color = kRunningColor;
    }
    if (MoneyText) {
      MoneyText->text = "!RUNNING!";
      MoneyText->color = kRunningColor;
    }
    return;
  }
  if (DescriptionText) DescriptionText->color = Desc1;
  if (MoneyText) MoneyText->color = Money1;
}

void Button5::Apply(int level) {
  // The rounded result is stored, so the next level divides the figure the player saw, not the
  // exact quotient.
  TempTime = static_cast<float>(Shortened(level));
  BuyAPScript->ApTimerBonus =
      Faster(BuyAPScript->ApTimerBonus, ladders::kExchangeTimer[level - 1].value);
}

// The exchange's timer bonus is not saved while the levels bought are, so a
// new run would sell the speed-up again without giving it back. The first
// frame comes after the load and replays the levels bought onto the bonus.
void Button5::RestoreTimerBonus() {
  // PlaceUpgrade1 is the next level to buy, so 1 means none bought; the clamp bounds the replay
  // for values out of range.
  const int bought = std::clamp(PlaceUpgrade1 - 1, 0, kLevels);
  if (bought == 0) return;
  // A bonus of zero would stay zero through every multiplication, so the replay then starts from
  // 1.
  float bonus = BuyAPScript->ApTimerBonus > 0.f ? BuyAPScript->ApTimerBonus : 1.f;
  // Rounds after each level as Apply does. Three values of 1.4 give 1.4, 2.0 and 2.8, while
  // rounding the whole product, 2.744, once would give 2.7.
  for (int i = 0; i < bought; ++i) bonus = Faster(bonus, ladders::kExchangeTimer[i].value);
  BuyAPScript->ApTimerBonus = bonus;
}

}  // namespace game
