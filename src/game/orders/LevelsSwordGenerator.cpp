#include "game/orders/LevelsSwordGenerator.h"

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

}  // namespace game
