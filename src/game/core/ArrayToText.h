#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

// Big-number text for every amount the player sees. Each caller owns a slot
// that remembers the power of 1000 used last time; a call formats with the
// remembered power first and moves the memory afterwards, so a label that is
// refreshed every frame settles within a frame or two.
class ArrayToText {
 public:
  static constexpr int kSlots = 317;
  static constexpr int kLevels = 20;
  static const std::array<std::string_view, kLevels> ArrayNumb;
  static std::array<int, kSlots> ArrayCounter;

  static std::string TextInArrays(double value, int slot);

  // Back to a program start: every slot at level 0.
  static void Reset();
};

}  // namespace game
