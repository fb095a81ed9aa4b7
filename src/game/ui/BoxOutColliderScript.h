#pragma once

#include "game/core/GameComponent.h"

namespace game {

class ShopMenu;
class StandartShopMenu;

// The area around the shop: a press there closes the standard panel and
// takes presses off the market button (`obj1`) until the standard panel's
// closing clip ends or a tab is pressed.
class BoxOutColliderScript : public engine::Component {
  TF_COMPONENT(BoxOutColliderScript)
 public:
  game::ShopMenu* ShopMenu = nullptr;
  engine::GameObject* obj1 = nullptr;           // the market button
  engine::GameObject* ClickerButton = nullptr;  // not acted on
  game::StandartShopMenu* StandartShop = nullptr;
  engine::GameObject* PremiumShop = nullptr;  // not acted on
  // Scene extra: the area's canvas, drawn while the shop is open.
  engine::Canvas* Area = nullptr;

  void OnPress() override;
  void Update(float dt) override;
};

}  // namespace game
