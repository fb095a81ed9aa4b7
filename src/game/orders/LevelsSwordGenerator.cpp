#include "game/orders/LevelsSwordGenerator.h"

#include <initializer_list>

namespace game {
namespace {

constexpr unsigned Steps(std::initializer_list<int> steps) {
  unsigned bits = 0;
  for (int s : steps) bits |= 1u << s;
  return bits;
}

// The differences between the three order slots.
constexpr OrderSlotConfig kSlots[] = {
    {1, 40, 42, true, Steps({1, 2, 3, 4, 5, 6, 7, 8})},
    {2, 43, 44, false, Steps({1, 2, 3, 4, 7, 8})},
    {3, 45, 46, false, Steps({2, 3, 7, 8})},
};

}  // namespace

LevelsSwordGenerator::LevelsSwordGenerator() : OrderSlot(kSlots[0]) {
  isFirst = true;
}
LevelSwordGenerator2::LevelSwordGenerator2() : OrderSlot(kSlots[1]) {}
LevelSwordGenerator3::LevelSwordGenerator3() : OrderSlot(kSlots[2]) {}

}  // namespace game
