/*
 * Fits an anvil part into the shared shop step. ButtonClick only raises a flag; the next Update
 * draws the current level, passes level, flag and AP total to Step, and stores the level back.
 * Sheet, name, factor and growth come from the part's row, so the parts share this code.
 */
#include "game/forge/AnvilPart.h"

#include <fmt/format.h>

#include "engine/Resources.h"
#include "game/core/ArrayToText.h"
#include "game/orders/AnvilPointsScript.h"
#include "game/services/AdToBonus.h"
#include "game/ui/WidgetText.h"
#include "game/upgrades/Button8.h"

namespace game {

void AnvilPart::RegisterOperations() {
  Operation("ButtonClick", [this] { ButtonClick(); });
}

void AnvilPart::Start() {
  if (engine::Resources* res = scene().services().resources) {
    AnvlilPartSprites = res->LoadAll(std::string(row_.sheet));
  }
  SetText(UpgName, std::string(row_.name));
}

void AnvilPart::Update(float) {
  const std::size_t picture = static_cast<std::size_t>(SpriteRenderInt);
  // A level with no picture in the sheet keeps the sprite drawn before.
  if (Part && SpriteRenderInt >= 0 && picture < AnvlilPartSprites.size()) {
    Part->AddSpriteRenderer().sprite = AnvlilPartSprites[picture];
  }
  // The shop step counts from 1: level n is the purchase from part level n - 1.
  int level = SpriteRenderInt + 1;
  Step(level, isPressed, AnvilPointsScript->TotalAnvilPoints);
  SpriteRenderInt = level - 1;
}

void AnvilPart::ButtonClick() {
  isPressed = true;
}

// Every level past the top is finished, the golden ones included.
ShopItem::Place AnvilPart::Where(int level) const {
  return level > Levels() ? Place::Finished : Place::OnSale;
}

double AnvilPart::Price(int) const {
  return static_cast<double>(APToBuy);
}

void AnvilPart::Show(int) {
  moneyText_.Show(UpgMoney, "{0} AP", APToBuy, row_.priceSlot);
}

double AnvilPart::Charge(int, double) const {
  const float charge = APToBuy * Button8->SaleOnEverything;
  return static_cast<double>(charge);
}

void AnvilPart::ShowFinished() {
  SetText(UpgMoney, "MAXIMUM");
  // The label was overwritten behind the cache; without this, a price unchanged since its last
  // showing would not be written again.
  moneyText_.Forget();
  SetLive(false, false);
}

void AnvilPart::Apply(int) {
  ApplyBought(AdToBonus, AnvilPointsScript->PlusAnvilPoints,
              [this](double perPress) { return perPress * row_.factor; });
  // The price compounds and is not derived from the level, so SpriteRenderInt and APToBuy must be
  // changed together. With a growth of 2, a price of 100 becomes 200, then 400.
  APToBuy *= row_.growth;
}

void AnvilPart::SetLive(bool interactable, bool) {
  SetInteractable(&gameObject(), interactable);
}

}  // namespace game
