/*
 * A press here stops the standard panel if it is open and, open or not, disables obj1's collider;
 * Update shows Area only while ButtonClose is false.
 */
#include "game/ui/BoxOutColliderScript.h"

#include "game/ui/ShopMenu.h"
#include "game/ui/StandartShopMenu.h"

namespace game {

void BoxOutColliderScript::OnPress() {
  if (StandartShop && StandartShop->ShopOpenBool) {
    StandartShop->AnimStop();
    StandartShop->ShopOpenBool = false;
  }
  if (obj1 && obj1->collider()) obj1->collider()->enabled = false;
}

void BoxOutColliderScript::Update(float) {
  if (Area && ShopMenu) Area->enabled = !ShopMenu->ButtonClose;
}

}  // namespace game
