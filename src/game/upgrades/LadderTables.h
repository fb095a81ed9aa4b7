#pragma once

#include <array>
#include <span>
#include <string_view>

// The price ladders of the shop items, as data. Every price and gain is a
// single-precision constant; the items widen them where they meet money or
// karma.
namespace game::ladders {

// One level of the per-press ladder: base price and the three gains.
struct ClickLevel {
  float price;
  float money;  // money per press
  float karma;  // karma chance, percentage points
  float ap;     // AP per press
};
extern const std::array<ClickLevel, 51> kClickLadder;

// One level of a karma-store item: base price and the level's value (a
// factor, a number of seconds or a divisor).
struct PriceValue {
  float price;
  float value;
};

// An auto-clicker: its base prices, the multiplier applied in double
// precision, the income added per purchase and the big-number slots.
struct AutoClickerRow {
  std::span<const float> prices;
  double priceMultiplier;
  double gain;
  int priceSlot;
  int gainSlot;  // -1: the gain is written plainly, rounded to one decimal
};
extern const std::array<AutoClickerRow, 8> kAutoClickers;  // UpgradeCPS1..8

// The figure a karma-store purchase changes.
enum class KarmaEffect {
  MoneyPerPress,    // ButtonClicker.PlusTotalClicks *= value
  AutoIncome,       // ButtonClicker.UpgradedCPS *= value
  KarmaPerWin,      // KarmaScript.UpgradedKarma *= value, single precision
  KarmaChance,      // KarmaScript.PlusKarma *= value
  SecondsPerKarma,  // KarmaScript.SecondsToKarma = value
  APPerPress,       // AnvilPointsScript.PlusAnvilPoints *= value
  Emerald,          // DonatScript.TotalEmeralds += value
};

// A karma-store ladder. An empty `levels` never ends: level n costs 10^n
// karma, undiscounted, and its value is 1.
struct KarmaStoreRow {
  std::span<const PriceValue> levels;
  KarmaEffect effect;
  int priceSlot;
  // {0}: the value rounded to one decimal; {1}: the big-number text of the
  // karma per win, written only when `karmaSlot` is not -1.
  std::string_view description;
  int karmaSlot;
};
extern const KarmaStoreRow kButton1, kButton2, kButton3, kButton4, kButton6, kButton7, kButton9;

extern const std::array<PriceValue, 5> kExchangeTimer;  // Button5: price, divisor
extern const std::array<PriceValue, 10> kDiscount;      // Button8: price, factor

}  // namespace game::ladders
