#pragma once

#include <string>

#include "game/core/GameComponent.h"

namespace game {

class ShopItem;

// Scene glue for a shop card: once its item is finished the card stops
// offering itself, so the "BUY" caption and the currency go quiet.
class ShopCardLook : public engine::Component {
  TF_COMPONENT(ShopCardLook)
 public:
  const ShopItem* item = nullptr;
  engine::Label* buy = nullptr;
  engine::Label* currency = nullptr;
  std::string buyText;
  std::string currencyText;

  void Update(float dt) override;
};

}  // namespace game
