#pragma once

#include <string>

#include "game/core/GameComponent.h"

namespace game {

// Scene glue for a shop card: once its item reads "MAX" or "MAXIMUM" the card
// stops offering itself, so the "BUY" caption and the currency go quiet.
class ShopCardLook : public engine::Component {
  TF_COMPONENT(ShopCardLook)
 public:
  engine::Label* price = nullptr;
  engine::Label* buy = nullptr;
  engine::Label* currency = nullptr;
  std::string buyText;
  std::string currencyText;

  void Update(float dt) override;
};

}  // namespace game
