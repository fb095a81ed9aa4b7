/*
 * Credits emerald packs by listening to the consumable event of PuechaseDollares from Start until
 * destruction. The bought product's id is looked up in kPacks and the matching amount is added to
 * TotalEmeralds.
 */
#include "game/services/PurchuaseInGame.h"

#include "game/premium/DonatScript.h"
#include "game/services/PuechaseDollares.h"

namespace game {
namespace {

struct EmeraldPack {
  const char* product;
  double emeralds;
};
constexpr EmeraldPack kPacks[] = {
    {"emeralds_purchase1", 10},
    {"emeralds_purchase2", 70},
    {"emeralds_purchase3", 170},
    {"emeralds_purchase4", 450},
};

}  // namespace

PurchuaseInGame::~PurchuaseInGame() {
  // Zero stands for no subscription, as when Start never ran.
  if (subscription_) PuechaseDollares::OnPurchaseConsumable.Unsubscribe(subscription_);
}

void PurchuaseInGame::Start() {
  subscription_ = PuechaseDollares::OnPurchaseConsumable.Subscribe(
      [this](const engine::PurchaseEvent& e) { PuechaseDollares_OnPurchaseConsumable(e); });
}

void PurchuaseInGame::PuechaseDollares_OnPurchaseConsumable(const engine::PurchaseEvent& purchase) {
  for (const EmeraldPack& pack : kPacks) {
    // With 30 emeralds, emeralds_purchase2 leaves 100; an id without a row adds nothing.
    if (purchase.product.definitionId == pack.product) DonatScript->TotalEmeralds += pack.emeralds;
  }
}

}  // namespace game
