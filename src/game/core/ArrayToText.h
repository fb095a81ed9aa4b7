#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/TextInputs.h"

namespace engine {
struct Label;
}

namespace game {

// Big-number text for every amount the player sees. Each caller owns a slot
// that remembers the power of 1000 used last time; a call formats with the
// remembered power first and moves the memory afterwards, so a label that is
// refreshed every frame settles within a frame or two. A slot also keeps its
// last text with the value and power it came from, so a label refreshed every
// frame with an unchanged amount costs a comparison, not a new text.
class ArrayToText {
 public:
  static constexpr int kSlots = 317;
  static constexpr int kLevels = 20;
  static const std::array<std::string_view, kLevels> ArrayNumb;
  static std::array<int, kSlots> ArrayCounter;

  // The text stays valid until the next call for the same slot.
  static const std::string& TextInArrays(double value, int slot);

  // Moves each time the slot's text is built again, so a caller that wraps
  // the text ("{0}$") rebuilds its own only when this moved.
  static unsigned Stamp(int slot);

  // Back to a program start: every slot at level 0.
  static void Reset();
};

// A label made of one slot's text in a fixed frame ("{0}$", "{0} AP"). The
// slot is fed on every call, so it settles as always; the label's text is
// built again only when the slot's text was, or after Forget.
class SlotLabel {
 public:
  void Show(engine::Label* label, std::string_view format, double value, int slot);
  void Forget() { text_.Forget(); }

 private:
  engine::CachedText<int, unsigned> text_;
};

}  // namespace game
