#pragma once

#include <string>

#include "game/core/GameComponent.h"

namespace game {

class ShopItem;

// Scene glue for a shop card: once its item is finished the card stops
// offering itself, so the "BUY" caption and the currency go quiet. A card
// sold once shows its OWNED mark in the place of "BUY" instead.
class ShopCardLook : public engine::Component {
  TF_COMPONENT(ShopCardLook)
 public:
  const ShopItem* item = nullptr;
  engine::Label* buy = nullptr;
  engine::Label* currency = nullptr;
  std::string buyText;
  std::string currencyText;
  engine::GameObject* owned = nullptr;       // the OWNED mark; null: not sold once
  engine::GameObject* buyCaption = nullptr;  // the object of `buy`, hidden under the mark

  void Update(float dt) override;
};

}  // namespace game
