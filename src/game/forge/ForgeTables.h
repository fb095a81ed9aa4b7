#pragma once

#include <array>
#include <string_view>

// The hammers and the anvil parts, as data: what each member of the two
// families differs by. Prices are scene values (settings), not listed here.
namespace game::forge {

// A hammer bought with AP: the first one adds to the AP per press, every
// later one multiplies it.
struct HammerRow {
  std::string_view name;
  int priceSlot;  // big-number slot of the price label
  int index;      // the drawn hammer once bought
  bool adds;      // + amount, else x amount
  double amount;
};
extern const std::array<HammerRow, 8> kHammers;  // Ham1..Ham8

// An anvil part: levels 1..levels are for sale; each multiplies the AP per
// press, and the next price grows by `growth` (1: a fixed price).
struct AnvilPartRow {
  std::string_view name;
  std::string_view sheet;  // resource path, one picture per level
  std::string_view field;  // the part's object on the anvil, "Waist" ...
  int priceSlot;
  int levels;
  double factor;
  float growth;
};
extern const AnvilPartRow kWaist, kBase, kHorn, kHeel;

}  // namespace game::forge
