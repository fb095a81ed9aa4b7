/*
 * Gives the AP hammers their price, wallet and effect, and draws the held hammer. A purchase on
 * any card writes its index into Ham1, whose BeforeStep draws from it in each Update, so HamLegacy
 * must be set before a purchase.
 */
#include "game/forge/HammerLadder.h"

#include "engine/Resources.h"
#include "game/orders/AnvilPointsScript.h"
#include "game/services/AdToBonus.h"
#include "game/ui/WidgetText.h"

namespace game {
namespace {

void Draw(engine::GameObject* object, const std::vector<const engine::Sprite*>& sheet, int index) {
  // An empty list fails this test for every index, so nothing is drawn until Start has loaded the
  // sheets.
  if (!object || index < 0 || static_cast<std::size_t>(index) >= sheet.size()) return;
  object->AddSpriteRenderer().sprite = sheet[static_cast<std::size_t>(index)];
}

}  // namespace

HammerLadder::HammerLadder(const forge::HammerRow& row)
    : HammerCard("{0} AP", row.priceSlot), row_(row) {}

void HammerLadder::Start() {
  SetText(HamName, std::string(row_.name));
}

double& HammerLadder::Wallet() {
  return AnvilPointsScript->TotalAnvilPoints;
}

double HammerLadder::Price(int) const {
  return Discounted();
}

void HammerLadder::Show(int) {
  ShowPrice();
}

void HammerLadder::Apply(int) {
  UnInteractBut();
  // The latest purchase decides the picture, not the rank: Copper bought after Gold draws index 2.
  HamLegacy->SpriteRenderInt = row_.index;
  // With 3 AP per press, Stone gives 3 + 1 = 4, and Iron then gives 4 x 20 = 80.
  ApplyBought(AdToBonus, AnvilPointsScript->PlusAnvilPoints, [this](double perPress) {
    return row_.adds ? perPress + row_.amount : perPress * row_.amount;
  });
}

void Ham1::Start() {
  HammerLadder::Start();
  if (engine::Resources* res = scene().services().resources) {
    Hamsprites = res->LoadAll(kHeadSheet);
    Sticksprites = res->LoadAll(kHandleSheet);
  }
}

// The drawn hammer follows the index every frame, whatever the card shows.
void Ham1::BeforeStep() {
  Draw(HamSprite, Hamsprites, SpriteRenderInt);
  Draw(StickSprite, Sticksprites, SpriteRenderInt);
}

}  // namespace game
