/*
 * Sells the per-press upgrades for money, one level per noted press. Update hands the level, the
 * press and the money total to ShopItem::Step, which shows the level, asks Refusing once the money
 * suffices, and calls Apply after payment. The description label has three writers, Show,
 * ShowRefusal and Apply, so the cached inputs must be forgotten whenever a text other than Show's
 * is put there.
 */
#include "game/upgrades/UpgradeClick.h"

#include <fmt/format.h>

#include "engine/NumberText.h"
#include "game/core/ArrayToText.h"
#include "game/core/ButtonClicker.h"
#include "game/core/KarmaScript.h"
#include "game/forge/HammerLadder.h"
#include "game/orders/AnvilPointsScript.h"
#include "game/services/AdToBonus.h"
#include "game/upgrades/Button8.h"
#include "game/upgrades/LadderTables.h"

namespace game {
namespace {

// The gain of a level in one, two or three lines, by which gains it has. The
// slots are fed on every call, so they settle as they always did; the text is
// built again only when the level or a slot's text moved.
void Describe(engine::Label& label, UpgradeClick::DescriptionInputs& inputs, int level, float money,
              float karma, float ap, int moneySlot, int apSlot) {
  // Karma is tested before AP, so a row with AP but no karma would lose its AP line; the table has
  // no such row. Levels 1 to 4 end here.
  if (karma == 0.f) {
    const std::string& m = ArrayToText::TextInArrays(money, 35);
    if (inputs.Changed(level, ArrayToText::Stamp(35), 0)) {
      label.text = fmt::format(" +{0} per click", m);
    }
    return;
  }
  if (ap == 0.f) {
    const std::string& m = ArrayToText::TextInArrays(money, 33);
    // Karma has no stamp of its own; the level stands for it. The unused third input stays 0.
    // Level 5 takes this branch, and so does level 16, whose AP gain is zero again.
    if (inputs.Changed(level, ArrayToText::Stamp(33), 0)) {
      label.text = fmt::format(" +{0} per click \n +{1}% Karma", m, engine::GeneralFloat(karma));
    }
    return;
  }
  // Both texts are requested before their stamps are compared, so the check sees the current ones.
  // Level 14 is the first to get here.
  const std::string& m = ArrayToText::TextInArrays(money, moneySlot);
  const std::string& a = ArrayToText::TextInArrays(ap, apSlot);
  if (inputs.Changed(level, ArrayToText::Stamp(moneySlot), ArrayToText::Stamp(apSlot))) {
    label.text = fmt::format(" +{0} per click \n +{1}% Karma \n +{2} AP per click", m,
                             engine::GeneralFloat(karma), a);
  }
}

}  // namespace

void UpgradeClick::RegisterOperations() {
  Operation("ButtonPress", [this] { ButtonPress(); });
  Operation("StartDefaultAnim", [this] { StartDefaultAnim(); });
  Operation("StopDefaultAnim", [this] { StopDefaultAnim(); });
}

void UpgradeClick::Start() {
  PlaceUpgrade = 1;
}

void UpgradeClick::Update(float) {
  Step(PlaceUpgrade, UpgradeGetClicked, Clicker->TotalClicks);
}

void UpgradeClick::ButtonPress() {
  // Kept until Step can sell: a press made while the level is too dear or refused buys it later,
  // and several presses before that count as one.
  UpgradeGetClicked = true;
}

double UpgradeClick::Price(int level) const {
  // Multiplied in single precision, then widened: level 1 at factor 0.9 asks 45.
  return static_cast<double>(Button8->SaleOnEverything * ladders::kClickLadder[level - 1].price);
}

void UpgradeClick::Show(int level) {
  const ladders::ClickLevel& row = ladders::kClickLadder[level - 1];
  moneyText_.Show(MoneyText, "{0}$", Price(level), 61);
  if (row.money != 0.f && DescriptionText) {
    Describe(*DescriptionText, descriptionInputs_, level, row.money, row.karma, row.ap, 30, 32);
  }
}

void UpgradeClick::ShowFinished() {
  if (MoneyText) MoneyText->text = "MAX";
  if (DescriptionText) DescriptionText->text.clear();
  // Both labels were written directly, so the caches are dropped to make a level back on sale
  // write its texts again.
  moneyText_.Forget();
  descriptionInputs_.Forget();
}

ShopItem::Refusal UpgradeClick::Refusing(int level) const {
  // Ham1 is read at level 14 alone, thanks to the short circuit; the other levels are never
  // refused.
  return level == kHammerLevel && Ham1->SpriteRenderInt <= 0 ? Refusal::Dimmed : Refusal::None;
}

void UpgradeClick::ShowRefusal(int, Refusal refusal) {
  if (refusal == Refusal::None) return;
  if (DescriptionText) DescriptionText->text = "You need at least Stone Hammer";
  // Show runs earlier in the same step and would skip an unchanged level. Forgetting makes it
  // write the gain again next frame, so the hint vanishes once the hammer is there or the money no
  // longer suffices.
  descriptionInputs_.Forget();
}

void UpgradeClick::Apply(int level) {
  const ladders::ClickLevel& row = ladders::kClickLadder[level - 1];
  // The hammer level writes its gain once more, with its own slots.
  if (level == kHammerLevel && DescriptionText) {
    descriptionInputs_.Forget();  // other slots: their stamps say nothing about 30 and 32
    // Step has already advanced the level, but this still describes level 14; the next step
    // replaces it with level 15.
    Describe(*DescriptionText, descriptionInputs_, level, row.money, row.karma, row.ap, 36, 38);
    descriptionInputs_.Forget();
  }
  // Gains are added, not multiplied: level 14 brings 3 money, 0.3 karma chance and 1 AP. The float
  // is widened before the sum, which stays in double.
  const auto add = [](float gain) {
    return [gain](double v) { return v + static_cast<double>(gain); };
  };
  ApplyBought(AdToBonus, Clicker->PlusTotalClicks, add(row.money));
  if (row.karma != 0.f) ApplyBought(AdToBonus, Karma->PlusKarma, add(row.karma));
  if (row.ap != 0.f) ApplyBought(AdToBonus, AP->PlusAnvilPoints, add(row.ap));
}

void UpgradeClick::SetLive(bool interactable, bool dimmed) {
  // The button is a separate object here, not the component's own as in the base class. SetBuyable
  // ignores a null one.
  SetBuyable(CurrObj1, interactable, dimmed);
}

void UpgradeClick::StartDefaultAnim() {
  if (ButtonAnim) ButtonAnim->Play("UpgradeButton");
}

void UpgradeClick::StopDefaultAnim() {
  if (ButtonAnim) ButtonAnim->Play("UpgradeButtonDefault");
}

}  // namespace game
