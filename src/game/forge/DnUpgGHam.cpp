/*
 * Adapts the hammer card to a purchase paid in emeralds. Buying raises the AP per press but does
 * not touch the drawn hammer; that changes only through SetSpriteNine, whose button BeforeStep
 * reveals once ButActive is set.
 */
#include "game/forge/DnUpgGHam.h"

#include "game/forge/HammerLadder.h"
#include "game/orders/AnvilPointsScript.h"
#include "game/premium/DonatScript.h"
#include "game/services/AdToBonus.h"

namespace game {

void DnUpgGHam::RegisterOperations() {
  // Keeps the base card's own operations registered beside the new one.
  HammerCard::RegisterOperations();
  Operation("SetSpriteNine", [this] { SetSpriteNine(); });
}

void DnUpgGHam::SetSpriteNine() {
  HamLegacy->SpriteRenderInt = kIndex;
}

// Nothing hides the equip button again in a running game.
void DnUpgGHam::BeforeStep() {
  if (ButActive && EquipBut) EquipBut->SetActive(true);
}

double& DnUpgGHam::Wallet() {
  return DonatScript->TotalEmeralds;
}

double DnUpgGHam::Price(int) const {
  return static_cast<double>(APToBuy);
}

void DnUpgGHam::Show(int) {
  ShowPrice();
}

double DnUpgGHam::Charge(int, double) const {
  return Discounted();
}

void DnUpgGHam::Apply(int) {
  UnInteractBut();
  // Adding 1 first makes even 0 AP per press worth 100; 4 becomes 500.
  ApplyBought(AdToBonus, AnvilPointsScript->PlusAnvilPoints,
              [](double perPress) { return (perPress + 1) * 100; });
}

}  // namespace game
