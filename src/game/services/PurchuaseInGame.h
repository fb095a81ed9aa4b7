#pragma once

#include "engine/PurchaseService.h"
#include "engine/StaticEvent.h"
#include "game/core/GameComponent.h"

namespace game {

class DonatScript;

// Turns a bought emerald pack into emeralds in the wallet.
class PurchuaseInGame : public engine::Component {
  TF_COMPONENT(PurchuaseInGame)
 public:
  game::DonatScript* DonatScript = nullptr;

  // Leaves the static event with the scene, so a later scene is not paid twice.
  ~PurchuaseInGame() override;
  void Start() override;

 private:
  void PuechaseDollares_OnPurchaseConsumable(const engine::PurchaseEvent& purchase);

  engine::StaticEvent<const engine::PurchaseEvent&>::Token subscription_ = 0;
};

}  // namespace game
