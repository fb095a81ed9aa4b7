#include "game/upgrades/UpgradeClick.h"

#include <fmt/format.h>

#include "engine/NumberText.h"
#include "game/core/ArrayToText.h"
#include "game/core/ButtonClicker.h"
#include "game/core/KarmaScript.h"
#include "game/forge/HammerLadder.h"
#include "game/orders/AnvilPointsScript.h"
#include "game/upgrades/Button8.h"
#include "game/upgrades/LadderTables.h"
#include "game/upgrades/ShopItem.h"

namespace game {
namespace {

// The gain of a level in one, two or three lines, by which gains it has.
std::string Description(float money, float karma, float ap, int moneySlot, int apSlot) {
  if (karma == 0.f) return fmt::format(" +{0} per click", ArrayToText::TextInArrays(money, 35));
  if (ap == 0.f) {
    return fmt::format(" +{0} per click \n +{1}% Karma", ArrayToText::TextInArrays(money, 33),
                       engine::GeneralFloat(karma));
  }
  return fmt::format(" +{0} per click \n +{1}% Karma \n +{2} AP per click",
                     ArrayToText::TextInArrays(money, moneySlot), engine::GeneralFloat(karma),
                     ArrayToText::TextInArrays(ap, apSlot));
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
  if (PlaceUpgrade >= 1 && PlaceUpgrade <= kLevels) {
    const ladders::ClickLevel& level = ladders::kClickLadder[PlaceUpgrade - 1];
    const float price = Button8->SaleOnEverything * level.price;
    SetUpgrade(static_cast<double>(price), level.money, level.karma, level.ap, 1);
  } else if (PlaceUpgrade == kLevels + 1) {
    if (MoneyText) MoneyText->text = "MAX";
    if (DescriptionText) DescriptionText->text.clear();
  }
}

void UpgradeClick::ButtonPress() {
  UpgradeGetClicked = true;
}

void UpgradeClick::SetUpgrade(double MoneyText1, float DescriptionText1, float DescriptionText2,
                              float DescriptionText3, int PlaceUpgrade1) {
  if (MoneyText) MoneyText->text = fmt::format("{0}$", ArrayToText::TextInArrays(MoneyText1, 61));
  if (DescriptionText1 != 0.f && DescriptionText) {
    DescriptionText->text =
        Description(DescriptionText1, DescriptionText2, DescriptionText3, 30, 32);
  }
  if (Clicker->TotalClicks < MoneyText1) {
    SetBuyable(CurrObj1, false);
    return;
  }
  SetBuyable(CurrObj1, true);
  const bool hammerLevel = PlaceUpgrade == kHammerLevel;
  if (hammerLevel && Ham1->SpriteRenderInt <= 0) {
    if (DescriptionText) DescriptionText->text = "You need at least Stone Hammer";
    SetBuyable(CurrObj1, false);
    return;
  }
  if (!TakeKeptPress(UpgradeGetClicked, PlaceUpgrade, PlaceUpgrade1, Clicker->TotalClicks,
                     MoneyText1)) {
    return;
  }
  // The hammer level writes its gain once more, with its own slots.
  if (hammerLevel && DescriptionText) {
    DescriptionText->text =
        Description(DescriptionText1, DescriptionText2, DescriptionText3, 36, 38);
  }
  Clicker->PlusTotalClicks += static_cast<double>(DescriptionText1);
  if (DescriptionText2 != 0.f) Karma->PlusKarma += static_cast<double>(DescriptionText2);
  if (DescriptionText3 != 0.f) AP->PlusAnvilPoints += static_cast<double>(DescriptionText3);
}

void UpgradeClick::StartDefaultAnim() {
  if (ButtonAnim) ButtonAnim->Play("UpgradeButton");
}

void UpgradeClick::StopDefaultAnim() {
  if (ButtonAnim) ButtonAnim->Play("UpgradeButtonDefault");
}

}  // namespace game
