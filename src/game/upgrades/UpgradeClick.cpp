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
  Step(PlaceUpgrade, UpgradeGetClicked, Clicker->TotalClicks);
}

void UpgradeClick::ButtonPress() {
  UpgradeGetClicked = true;
}

double UpgradeClick::Offer(int level) {
  const ladders::ClickLevel& row = ladders::kClickLadder[level - 1];
  const double price = static_cast<double>(Button8->SaleOnEverything * row.price);
  if (MoneyText) MoneyText->text = fmt::format("{0}$", ArrayToText::TextInArrays(price, 61));
  if (row.money != 0.f && DescriptionText) {
    DescriptionText->text = Description(row.money, row.karma, row.ap, 30, 32);
  }
  return price;
}

void UpgradeClick::ShowFinished() {
  if (MoneyText) MoneyText->text = "MAX";
  if (DescriptionText) DescriptionText->text.clear();
}

ShopItem::Refusal UpgradeClick::Refuse(int level) {
  if (level != kHammerLevel || Ham1->SpriteRenderInt > 0) return Refusal::None;
  if (DescriptionText) DescriptionText->text = "You need at least Stone Hammer";
  return Refusal::Dimmed;
}

void UpgradeClick::Apply(int level) {
  const ladders::ClickLevel& row = ladders::kClickLadder[level - 1];
  // The hammer level writes its gain once more, with its own slots.
  if (level == kHammerLevel && DescriptionText) {
    DescriptionText->text = Description(row.money, row.karma, row.ap, 36, 38);
  }
  Clicker->PlusTotalClicks += static_cast<double>(row.money);
  if (row.karma != 0.f) Karma->PlusKarma += static_cast<double>(row.karma);
  if (row.ap != 0.f) AP->PlusAnvilPoints += static_cast<double>(row.ap);
}

void UpgradeClick::SetLive(bool interactable, bool dimmed) {
  SetBuyable(CurrObj1, interactable, dimmed);
}

void UpgradeClick::StartDefaultAnim() {
  if (ButtonAnim) ButtonAnim->Play("UpgradeButton");
}

void UpgradeClick::StopDefaultAnim() {
  if (ButtonAnim) ButtonAnim->Play("UpgradeButtonDefault");
}

}  // namespace game
