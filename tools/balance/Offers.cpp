/*
 * Holds the fixed table of things to buy and maps an offer's kind and index to the scene component
 * behind it. QuoteOf copies that component's level and price, while MoneyGain and APFactor work
 * out what a purchase is worth from the game's own tables and current values. Nothing is cached
 * between calls, so after a scene restart the caller only has to pass the new components. An
 * offer's index is used directly as an array subscript, so the table rows and the component arrays
 * must keep the same order.
 */
#include "tools/balance/Offers.h"

#include <array>
#include <cmath>

#include "game/AllComponents.h"
#include "game/forge/ForgeTables.h"
#include "game/upgrades/LadderTables.h"

namespace tools::balance {
namespace {

// The table pairs each tab with one currency: kShop with money, kForge with AP, kKarma with karma
// and kEmeralds with emeralds.
constexpr std::string_view kShop = "OpenShopButton";
constexpr std::string_view kForge = "OpenHamButton";
constexpr std::string_view kKarma = "OpenKarmaButton";
constexpr std::string_view kEmeralds = "OpenEmeraldButton";

// clang-format off
constexpr Offer kOffers[] = {
    {"per-tap upgrade", Kind::UpgradeClick, 0, Currency::Money, kShop, "UpgradeClick.CurrObj1"},
    {"auto-clicker 1", Kind::AutoClicker, 0, Currency::Money, kShop, "UpgradeCPS1.CurrObj1"},
    {"auto-clicker 2", Kind::AutoClicker, 1, Currency::Money, kShop, "UpgradeCPS2.CurrObj1"},
    {"auto-clicker 3", Kind::AutoClicker, 2, Currency::Money, kShop, "UpgradeCPS3.CurrObj1"},
    {"auto-clicker 4", Kind::AutoClicker, 3, Currency::Money, kShop, "UpgradeCPS4.CurrObj1"},
    {"auto-clicker 5", Kind::AutoClicker, 4, Currency::Money, kShop, "UpgradeCPS5.CurrObj1"},
    {"auto-clicker 6", Kind::AutoClicker, 5, Currency::Money, kShop, "UpgradeCPS6.CurrObj1"},
    {"auto-clicker 7", Kind::AutoClicker, 6, Currency::Money, kShop, "UpgradeCPS7.CurrObj1"},
    {"auto-clicker 8", Kind::AutoClicker, 7, Currency::Money, kShop, "UpgradeCPS8.CurrObj1"},
    {"karma: money per tap", Kind::KarmaLadder, 0, Currency::Karma, kKarma, "Button1"},
    {"karma: auto income", Kind::KarmaLadder, 1, Currency::Karma, kKarma, "Button2"},
    {"karma: karma per win", Kind::KarmaLadder, 2, Currency::Karma, kKarma, "Button3"},
    {"karma: karma chance", Kind::KarmaLadder, 3, Currency::Karma, kKarma, "Button4"},
    {"karma: exchange time", Kind::KarmaLadder, 4, Currency::Karma, kKarma, "Button5"},
    {"karma: karma by time", Kind::KarmaLadder, 5, Currency::Karma, kKarma, "Button6"},
    {"karma: AP per tap", Kind::KarmaLadder, 6, Currency::Karma, kKarma, "Button7"},
    {"karma: discount", Kind::KarmaLadder, 7, Currency::Karma, kKarma, "Button8"},
    {"karma: emerald", Kind::KarmaLadder, 8, Currency::Karma, kKarma, "Button9"},
    {"Stone Hammer", Kind::Hammer, 0, Currency::AP, kForge, "Ham1.HamButton"},
    {"Copper Hammer", Kind::Hammer, 1, Currency::AP, kForge, "Ham2.HamButton"},
    {"Iron Hammer", Kind::Hammer, 2, Currency::AP, kForge, "Ham3.HamButton"},
    {"Gold Hammer", Kind::Hammer, 3, Currency::AP, kForge, "Ham4.HamButton"},
    {"Holy Hammer", Kind::Hammer, 4, Currency::AP, kForge, "Ham5.HamButton"},
    {"Dark Hammer", Kind::Hammer, 5, Currency::AP, kForge, "Ham6.HamButton"},
    {"Diamond Hammer", Kind::Hammer, 6, Currency::AP, kForge, "Ham7.HamButton"},
    {"Omega Hammer", Kind::Hammer, 7, Currency::AP, kForge, "Ham8.HamButton"},
    {"WAIST", Kind::AnvilPart, 0, Currency::AP, kForge, "WAIST"},
    {"BASE", Kind::AnvilPart, 1, Currency::AP, kForge, "BASE"},
    {"HORN", Kind::AnvilPart, 2, Currency::AP, kForge, "HORN"},
    {"HEEL", Kind::AnvilPart, 3, Currency::AP, kForge, "HEEL"},
    {"emerald tap boost x4", Kind::TapBoost, 0, Currency::Emeralds, kEmeralds, "DnUpg1"},
    {"emerald tap boost x16", Kind::TapBoost, 1, Currency::Emeralds, kEmeralds, "DnUpg2"},
    {"emerald tap boost x32", Kind::TapBoost, 2, Currency::Emeralds, kEmeralds, "DnUpg3"},
    {"emerald hammer", Kind::EmeraldHammer, 0, Currency::Emeralds, kEmeralds, "DnUpgGHam.HamButton"},
};
// clang-format on

std::array<game::AutoClickerLadder*, 8> AutoClickers(const game::WorkshopComponents& c) {
  // Index 0 is UpgradeCPS1, so "auto-clicker 8" is slot 7. The same index picks the row of
  // kAutoClickers in MoneyGain.
  return {c.UpgradeCPS1, c.UpgradeCPS2, c.UpgradeCPS3, c.UpgradeCPS4,
          c.UpgradeCPS5, c.UpgradeCPS6, c.UpgradeCPS7, c.UpgradeCPS8};
}
std::array<game::HammerCard*, 8> Hammers(const game::WorkshopComponents& c) {
  // Must follow the row order of game::forge::kHammers, because APFactor uses the same index
  // there.
  return {c.Ham1, c.Ham2, c.Ham3, c.Ham4, c.Ham5, c.Ham6, c.Ham7, c.Ham8};
}
std::array<game::AnvilPart*, 4> Parts(const game::WorkshopComponents& c) {
  // If this order and the table's differed, the quote would come from one part while the offer's
  // button named another.
  return {c.WAIST, c.BASE, c.HORN, c.HEEL};
}
std::array<game::DnUpg*, 3> TapBoosts(const game::WorkshopComponents& c) {
  return {c.DnUpg1, c.DnUpg2, c.DnUpg3};
}
// Button5 and Button8 are ladders of their own type; all nine are shop items.
std::array<const game::ShopItem*, 9> KarmaLadders(const game::WorkshopComponents& c) {
  return {c.Button1, c.Button2, c.Button3, c.Button4, c.Button5,
          c.Button6, c.Button7, c.Button8, c.Button9};
}

}  // namespace

std::span<const Offer> Offers() {
  // The table has static storage, so pointers to its rows stay valid for the whole run.
  return kOffers;
}

// The card's own quote, as the item's last step left it: the price it
// charges and whether a press would buy it now.
Quote QuoteOf(const Offer& offer, const game::WorkshopComponents& c) {
  // A new Kind needs its own case below; without one, item would still be null when its quote is
  // read.
  const game::ShopItem* item = nullptr;
  switch (offer.kind) {
    case Kind::UpgradeClick:
      item = c.UpgradeClick;
      break;
    case Kind::AutoClicker:
      item = AutoClickers(c)[offer.index];
      break;
    case Kind::KarmaLadder:
      item = KarmaLadders(c)[offer.index];
      break;
    case Kind::Hammer:
      item = Hammers(c)[offer.index];
      break;
    case Kind::AnvilPart:
      item = Parts(c)[offer.index];
      break;
    case Kind::TapBoost:
      item = TapBoosts(c)[offer.index];
      break;
    case Kind::EmeraldHammer:
      item = c.DnUpgGHam;
      break;
  }
  const game::ShopQuote& q = item->Quote();
  // The result is a copy, so it does not follow a later purchase; ask again after buying.
  return {.level = q.level, .price = q.price, .affordable = q.affordable, .finished = q.finished};
}

// The unit depends on the kind: money per tap for UpgradeClick, money per second for AutoClicker.
// The two can't be compared until the tap rate is taken into account.
double MoneyGain(const Offer& offer, int level, const game::WorkshopComponents& c) {
  // Levels count from 1, so level 1 reads row 0. A level past kLevels skips the lookup and ends at
  // the 0 below.
  if (offer.kind == Kind::UpgradeClick && level <= game::UpgradeClick::kLevels) {
    return static_cast<double>(game::ladders::kClickLadder[level - 1].money) *
           c.ButtonClicker->BadMoney;
  }
  if (offer.kind == Kind::AutoClicker) {
    // The gain is paid once per SecondsToCPS seconds: a gain of 3 every 2 seconds counts as 1.5.
    // The cast keeps that fraction, and level plays no part.
    return game::ladders::kAutoClickers[offer.index].gain /
           static_cast<double>(c.ButtonClicker->SecondsToCPS);
  }
  // For other kinds 0 means that no figure is given here, not that the purchase is worthless: a
  // TapBoost also ends up here.
  return 0;
}

// The result is the new AP per tap divided by the present one, so 1 means no change.
double APFactor(const Offer& offer, const game::WorkshopComponents& c) {
  const double perTap = c.AnvilPointsScript->PlusAnvilPoints;
  switch (offer.kind) {
    case Kind::Hammer: {
      const auto& row = game::forge::kHammers[offer.index];
      // Adding 1 to 4 AP per tap gives 5 / 4 = 1.25. From zero there is no ratio to take, so a
      // huge factor stands in for it and puts the offer far ahead.
      if (row.adds) return perTap > 0 ? (perTap + row.amount) / perTap : 1e9;
      // Multiplying zero still leaves zero, so a multiplying hammer counts as no gain until some
      // AP per tap exists.
      return perTap > 0 ? row.amount : 1;
    }
    case Kind::AnvilPart:
      return perTap > 0 ? Parts(c)[offer.index]->row().factor : 1;
    case Kind::EmeraldHammer:
      // The 1 is added before the multiplication: 4 AP per tap becomes 500, a factor of 125.
      return perTap > 0 ? (perTap + 1) * 100 / perTap : 1e9;
    default:
      return 1;
  }
}

}  // namespace tools::balance
