/*
 * Treats a card that is bought once as a ladder with a single level. Each Update passes the level,
 * the press flag and the wallet to the inherited Step and reads the bought state back from the
 * level. PressBut buys nothing itself, it only raises the flag for a later Update.
 */
#include "game/forge/HammerCard.h"

#include "engine/NumberText.h"
#include "game/core/ArrayToText.h"
#include "game/ui/WidgetText.h"
#include "game/upgrades/Button8.h"

namespace game {

void HammerCard::RegisterOperations() {
  Operation("PressBut", [this] { PressBut(); });
}

void HammerCard::Update(float) {
  BeforeStep();
  // Sold once: level 1 is for sale, level 2 is bought.
  int level = ButActive ? 2 : 1;
  Step(level, isPressed, Wallet());
  ButActive = level > 1;
}

void HammerCard::PressBut() {
  isPressed = true;
}

double HammerCard::Discounted() const {
  const float price = APToBuy * Button8->SaleOnEverything;
  return static_cast<double>(price);
}

// Only the label is rounded: 12.34 reads 12.3, while HammerLadder::Price returns the unrounded
// value.
void HammerCard::ShowPrice() {
  priceText_.Show(APMoney, priceFormat_, engine::RoundHalfEven(Discounted(), 1), priceSlot_);
}

void HammerCard::ShowFinished() {
  ShowPrice();
  UnInteractBut();
}

void HammerCard::SetLive(bool interactable, bool) {
  if (!interactable) {
    UnInteractBut();
    return;
  }
  SetInteractable(HamButton, true);
  SetAlpha(1.f);
}

void HammerCard::UnInteractBut() {
  SetAlpha(0.5f);
  SetInteractable(HamButton, false);
}

void HammerCard::SetAlpha(float alpha) {
  if (HamImg) HamImg->color.a = alpha;
  if (APMoney) APMoney->color.a = alpha;
  if (engine::Label* name = NameLabel()) name->color.a = alpha;
}

}  // namespace game
