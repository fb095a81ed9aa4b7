/*
 * Sets up the three order slots from one table and lets slot 1 handle accepting and finishing for
 * all of them. Both actions work on the slot that WhichBut selects, so it must name the intended
 * order before either runs.
 */
#include "game/orders/LevelsSwordGenerator.h"

#include "game/orders/AnvilPointsScript.h"
#include "game/ui/WidgetText.h"

namespace game {
namespace {

using Steps = OrderSlotConfig::StartSteps;

// The differences between the three order slots.
constexpr OrderSlotConfig kSlots[] = {
    {1, 40, 42, true, Steps{true, true, true, true, true, true, true, true}},
    {2, 43, 44, false, Steps{true, true, true, true, false, false, true, true}},
    {3, 45, 46, false, Steps{false, true, true, false, false, false, true, true}},
};

}  // namespace

LevelsSwordGenerator::LevelsSwordGenerator() : OrderSlot(kSlots[0]) {
  isFirst = true;
}
LevelSwordGenerator2::LevelSwordGenerator2() : OrderSlot(kSlots[1]) {}
LevelSwordGenerator3::LevelSwordGenerator3() : OrderSlot(kSlots[2]) {}

// --- slot 1's duties for the whole list

void LevelsSwordGenerator::PressAccept() {
  // AP can arrive with no order in work, as from BuyAPScript::SetToZero, and would otherwise count
  // towards this order.
  AnvilPointsScript->DeltaAnvilPoints = 0;
  if (OrderSlot* slot = Slot(WhichBut)) slot->AcceptedFlag() = true;
  RecordButtonPositions();
}

void LevelsSwordGenerator::PressDone() {
  SetInteractable(AcceptButton, false);
  if (OrderSlot* slot = Slot(WhichBut)) {
    // With both counters zeroed below, a slot still in work would pass the 0 >= 0 test in
    // AnvilPointsScript::Update.
    slot->StartedWork = false;
    slot->Mathing();
    AnvilPointsScript->DeltaAnvilPoints = 0;
    AnvilPointsScript->ReqAPToLevelUp = 0;
  }
  SetShown(DoneButton, false);
  ClearShownSwords();
  ClearDetailLabels();
}

void LevelsSwordGenerator::RegisterOperations() {
  OrderSlot::RegisterOperations();
  Operation("PressAccept", [this] { PressAccept(); });
  Operation("PressDone", [this] { PressDone(); });
}

}  // namespace game
