#pragma once

#include <span>
#include <string_view>

#include "game/core/SceneComponents.h"

// What the balance bot can buy: one row per shop card, and one small adapter
// that reads a card's level and price from its item's own quote, never from
// its labels; everything else asks it.
namespace tools::balance {

enum class Currency { Money, Karma, AP, Emeralds };

// The kind of card, which also says what a purchase does.
enum class Kind {
  UpgradeClick,   // adds to the money per tap
  AutoClicker,    // adds to the money per second; UpgradeCPS1..8, index 0..7
  KarmaLadder,    // bought with karma; Button1..9, index 0..8
  Hammer,         // multiplies the AP per tap (the stone hammer adds 1); Ham1..8, index 0..7
  AnvilPart,      // multiplies the AP per tap; WAIST, BASE, HORN, HEEL, index 0..3
  TapBoost,       // multiplies the money per tap; DnUpg1..3, index 0..2
  EmeraldHammer,  // +1 AP per tap, then x100
};

struct Offer {
  std::string_view name;  // as the milestone table prints it
  Kind kind;
  int index;
  Currency currency;
  std::string_view tab;     // the shop tab that shows the card
  std::string_view button;  // the object a finger taps to buy
};

std::span<const Offer> Offers();

// The card's next level (1 for a card bought once), the price the wallet
// takes, whether a press would buy it now, and whether nothing is left to buy.
struct Quote {
  int level = 1;
  double price = 0;
  bool affordable = false;
  bool finished = false;
};
Quote QuoteOf(const Offer& offer, const game::WorkshopComponents& c);

// What one purchase of `offer` at `level` adds: money per tap, money per
// second, or the factor on the AP per tap (1: nothing).
double MoneyGain(const Offer& offer, int level, const game::WorkshopComponents& c);
double APFactor(const Offer& offer, const game::WorkshopComponents& c);

}  // namespace tools::balance
