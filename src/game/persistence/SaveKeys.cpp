/*
 * Builds the table that ties each key of the save to a live field of the workshop components. A
 * row carries closures that hold the field by reference, so the components must be set before
 * SaveKeys runs and must outlive the rows. SaveKeys appends four groups, and their order is the
 * order the save writes. The load instead walks kLoadOrder, which names runs by first key and
 * length, so adding or moving a row here means checking those runs as well. SaveKey::Stored and
 * SaveKey::Store then move the texts between a row and the prefs store.
 */
#include "game/persistence/SaveKeys.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/PrefsStore.h"
#include "game/AllComponents.h"

namespace game {
namespace {

using TextForms::Form;

// The text form of each field type.
template <class T>
struct FormOf;
// The primary template has no body, so a field of a type without a specialization does not compile
// in Row or ListItem.
template <>
struct FormOf<int> {
  static constexpr Form kForm = Form::Int;
  static std::string Write(int v) { return TextForms::Int(v); }
  static std::optional<int> Parse(const std::string& t) { return TextForms::ParseInt(t); }
};
template <>
struct FormOf<bool> {
  static constexpr Form kForm = Form::Bool;
  static std::string Write(bool v) { return TextForms::Bool(v); }
  static std::optional<bool> Parse(const std::string& t) { return TextForms::ParseBool(t); }
};
template <>
struct FormOf<double> {
  static constexpr Form kForm = Form::Double;
  static std::string Write(double v) { return TextForms::Double(v); }
  static std::optional<double> Parse(const std::string& t) { return TextForms::ParseDouble(t); }
};
template <>
struct FormOf<float> {
  static constexpr Form kForm = Form::Float;
  static std::string Write(float v) { return TextForms::Float(v); }
  static std::optional<float> Parse(const std::string& t) { return TextForms::ParseFloat(t); }
};
template <>
struct FormOf<std::string> {
  static constexpr Form kForm = Form::Text;
  static std::string Write(const std::string& v) { return v; }
  static std::optional<std::string> Parse(const std::string& t) { return t; }
};

// T and V may differ: TotalEmeralds is parsed as a float and TempTime as an int, and the cast
// converts them to the field's type. Without a parsed value the field is not touched.
template <class T, class V>
bool Assign(T& field, const std::optional<V>& parsed) {
  if (!parsed) return false;
  field = static_cast<T>(*parsed);
  return true;
}

std::function<std::string()> Fixed(std::string text) {
  return [text = std::move(text)] { return text; };
}

// The new-game reset leaves the field alone.
constexpr std::nullopt_t kKept = std::nullopt;

// A field saved in its type's form and read back into itself.
template <class T>
SaveKey Row(std::string key, T& field, std::string fallback,
            std::type_identity_t<std::optional<T>> newGame) {
  using F = FormOf<T>;
  // The last member, readForm, is left out and so copies form. A caller that changes one of them
  // afterwards has to consider the other.
  SaveKey row{std::move(key),
              F::kForm,
              ReadBack::Load,
              Fixed(std::move(fallback)),
              [&field]() -> std::optional<std::string> { return F::Write(field); },
              [&field](const std::string& t) { return Assign(field, F::Parse(t)); },
              {}};
  // Tests whether a value was given, not the value itself: a bool row passed false still gets a
  // reset, and only kKept leaves newGame empty.
  if (newGame) row.newGame = [&field, value = *newGame] { field = value; };
  return row;
}

// Item `index` of an order list. The load puts it into a list of `size`
// items that replaces the slot's list; a new game leaves the slot without
// lists until it draws its next order.
template <class T>
SaveKey ListItem(std::string key, std::vector<T>& list, std::size_t index, std::size_t size,
                 std::string fallback) {
  using F = FormOf<T>;
  return {std::move(key),
          F::kForm,
          ReadBack::Load,
          Fixed(std::move(fallback)),
          [&list, index]() -> std::optional<std::string> {
            // After a new game the list is empty; the save then writes the fallback for this item.
            if (index >= list.size()) return std::nullopt;
            return F::Write(list[index]);
          },
          [&list, index, size](const std::string& t) {
            const std::optional<T> v = F::Parse(t);
            if (!v) return false;
            // The first item that parses sizes the list, and the others fill their own places.
            // Loading "SwordArray12" = 4 into an empty list gives 0, 4, 0. A list that already has
            // the right size keeps its other items, so the order of the rows does not matter. The
            // index must be below size.
            if (list.size() != size) list.assign(size, T{});
            list[index] = *v;
            return true;
          },
          [&list] { list.clear(); }};
}

void OrderRows(std::vector<SaveKey>& keys, WorkshopComponents& c) {
  OrderSlot* slots[3] = {c.LevelsSwordGenerator, c.LevelSwordGenerator2, c.LevelSwordGenerator3};
  // The flag has a different member name in each slot, so the pointers are collected here to let
  // the loop below index them.
  bool* accepted[3] = {&c.LevelsSwordGenerator->Accepted, &c.LevelSwordGenerator2->Accepted2,
                       &c.LevelSwordGenerator3->Accepted3};
  keys.push_back(Row("PlayerRating", c.LevelsSwordGenerator->PlayerRating, "0", 0));
  for (int i = 0; i < 3; ++i)
    keys.push_back(Row(fmt::format("isGenerated{}", i + 1), slots[i]->isGenerated, "false", false));
  for (int i = 0; i < 3; ++i)
    keys.push_back(Row(fmt::format("isDone{}", i + 1), slots[i]->isDone, "false", false));
  for (int i = 0; i < 3; ++i)
    keys.push_back(Row(fmt::format("Accept{}", i + 1), *accepted[i], "false", false));
  for (int i = 0; i < 3; ++i)
    keys.push_back(Row(fmt::format("Started{}", i + 1), slots[i]->StartedWork, "false", false));
  for (int i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) {
      keys.push_back(
          ListItem(fmt::format("SwordArray{}{}", i + 1, j + 1), slots[i]->SwordArray, j, 3, "0"));
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 5; ++j) {
      // The defaults of one slot are 1, 1, 1, 1, 0. The key counts from 1: "SwordSpec25" is the
      // fifth item of the second slot.
      keys.push_back(ListItem(fmt::format("SwordSpec{}{}", i + 1, j + 1), slots[i]->SwordSpec, j, 5,
                              j < 4 ? "1" : "0"));
    }
  }
}

void PlayerRows(std::vector<SaveKey>& keys, WorkshopComponents& c) {
  // The rows refer to the elements themselves, so the container must keep them in place from here
  // on. The first load run counts on 18 of them: 37 order rows and 18 achievements make its 55.
  // With more, the last ones would not be loaded.
  for (std::size_t i = 0; i < c.Achivements->Achivement.size(); ++i) {
    keys.push_back(
        Row(fmt::format("Achivement{}", i + 1), c.Achivements->Achivement[i], "false", false));
  }
  // The anvil parts' prices default to their current value (the scene's price).
  auto priceKey = [](std::string key, AnvilPart& part) {
    SaveKey row = Row(std::move(key), part.APToBuy, "", kKept);
    // Evaluated when the load asks, not when the table is built, so a missing key gives back the
    // price the part has at that moment. The reset is kKept because SaveTable::NewGame sets the
    // price from StartAPToBuy itself.
    row.fallback = [&part] { return TextForms::Float(part.APToBuy); };
    return row;
  };
  keys.push_back(priceKey("AptoBuy1", *c.HEEL));
  keys.push_back(priceKey("AptoBuy2", *c.HORN));
  keys.push_back(priceKey("AptoBuy3", *c.BASE));
  keys.push_back(Row("noads", c.OfflineScript->NoAds, "false", false));
  keys.push_back(Row("playername", c.Tutorial->player.name, "00", kKept));
  // The load runs step around this row and the next; SaveTable::LoadPlayerStats picks them out by
  // this mark.
  keys.back().readBack = ReadBack::PlayerStats;
  keys.push_back(Row("playerlevel", c.Tutorial->player.Level, "0", 0));
  keys.back().readBack = ReadBack::PlayerStats;
  keys.push_back(Row("lvl1anim", c.Tutorial->Lvl1AnimPlay, "false", false));
  keys.push_back(Row("lvl2anim", c.Tutorial->Lvl2AnimPlay, "false", false));
  keys.push_back(Row("lvl3anim", c.Tutorial->Lvl3AnimPlay, "false", false));
  keys.push_back(Row("lvl4anim", c.Tutorial->Lvl4AnimPlay, "false", false));
  keys.push_back(Row("isSet", c.AdToBonus->isSet, "false", false));
  keys.push_back(Row("TimeAll", c.AdToBonus->TimeAll, "0", 0.));
  keys.push_back(Row("FirstStart", c.NastrokiaPers->FirstStart, "true", kKept));
  keys.push_back(Row("SkinInt", c.NastrokiaPers->SkinInt, "0", kKept));
  // Emeralds come back through single precision.
  keys.push_back(Row("TotalEmeralds", c.DonatScript->TotalEmeralds, "0", 0.));
  // Replaces the double parse that Row set up. A stored 16777217 comes back as 16777216, the
  // nearest float.
  keys.back().read = [&f = c.DonatScript->TotalEmeralds](const std::string& t) {
    return Assign(f, TextForms::ParseFloat(t));
  };
  // The save checks its text against readForm, so this has to name the parse that read really
  // uses.
  keys.back().readForm = Form::Float;
  // Beyond the float range the text would read back as infinity.
  keys.back().text = [&f = c.DonatScript->TotalEmeralds]() -> std::optional<std::string> {
    constexpr double kMax = std::numeric_limits<float>::max();
    // NaN is passed on as it is, so that the save refuses it and keeps the stored text. Infinity
    // is clamped like any other large value and is stored as the float maximum.
    return TextForms::Double(std::isnan(f) ? f : std::clamp(f, -kMax, kMax));
  };
}

void WorkshopRows(std::vector<SaveKey>& keys, WorkshopComponents& c) {
  AnvilPointsScript& ap = *c.AnvilPointsScript;
  keys.push_back(Row("collo1", ap.collo1, "0", kKept));
  keys.push_back(Row("collo2", ap.collo2, "0", kKept));
  keys.push_back(Row("HornInt", c.HORN->SpriteRenderInt, "0", 0));
  keys.push_back(Row("BaseInt", c.BASE->SpriteRenderInt, "0", 0));
  keys.push_back(Row("HeelInt", c.HEEL->SpriteRenderInt, "0", 0));
  keys.push_back(Row("WaistInt", c.WAIST->SpriteRenderInt, "0", 0));
  keys.push_back(Row("DeltaAP", ap.DeltaAnvilPoints, "0", 0.));
  keys.push_back(Row("ReqAPLevelUp", ap.ReqAPToLevelUp, "0", 0.));
  keys.push_back(Row("Button8SaleOnEvery", c.Button8->SaleOnEverything, "1", 1.f));
  // Whole seconds only, so the text has no decimal point and reads as an int.
  keys.push_back(Row("Button5TempTime", c.Button5->TempTime, "60", 60.f));
  keys.back().read = [&f = c.Button5->TempTime](const std::string& t) {
    return Assign(f, TextForms::ParseInt(t));
  };
  keys.back().readForm = Form::Int;
  // Written as the int it is read as, so no other float can make a text the
  // load refuses ("12.5", "1E+10").
  keys.back().text = [&f = c.Button5->TempTime]() -> std::optional<std::string> {
    // This text does not parse as an int, so the save keeps the last stored one.
    if (!std::isfinite(f)) return TextForms::Float(f);
    const double whole = std::nearbyint(static_cast<double>(f));
    // The clamp has to come before the cast, since casting a double outside the int range is
    // undefined. It works in double because a float cannot hold 2147483647 exactly. So 1E+10 is
    // written as 2147483647, and 12.5 as 12 in the default rounding mode, which takes halves to
    // the even number.
    return TextForms::Int(static_cast<int>(std::clamp<double>(
        whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
  };
  int* places[9] = {
      &c.Button1->PlaceUpgrade1, &c.Button2->PlaceUpgrade1, &c.Button3->PlaceUpgrade1,
      &c.Button4->PlaceUpgrade1, &c.Button5->PlaceUpgrade1, &c.Button6->PlaceUpgrade1,
      &c.Button7->PlaceUpgrade1, &c.Button8->PlaceUpgrade1, &c.Button9->PlaceUpgrade1};
  for (int i = 0; i < 9; ++i)
    keys.push_back(Row(fmt::format("Button{}Place", i + 1), *places[i], "1", 1));
  keys.push_back(Row("TotalBadKarma", c.BadKarma->TotalBadKarma, "0", 0.));
  HammerLadder* hammers[8] = {c.Ham1, c.Ham2, c.Ham3, c.Ham4, c.Ham5, c.Ham6, c.Ham7, c.Ham8};
  for (int i = 0; i < 8; ++i)
    keys.push_back(Row(fmt::format("Ham{}Press", i + 1), hammers[i]->ButActive, "false", false));
  // This row and "HamLegacy" must directly follow the eight above, as the run from "Ham1Press"
  // takes ten rows.
  keys.push_back(Row("Ham9Press", c.DnUpgGHam->ButActive, "false", false));
  keys.push_back(Row("HamLegacy", c.Ham1->SpriteRenderInt, "0", 0));
  BuyAPScript& ex = *c.BuyAPScript;
  keys.push_back(Row("ReqMoney", ex.ReqMoney1, "50000", 50000.f));
  keys.push_back(Row("TimerSet", ex.TimerSet, "false", false));
  keys.push_back(Row("DoAP", ex.DoAnvilPoints1, "0", 0.f));
  // The two defaults differ: a store without this key loads 0, while a new game starts at 1800.
  keys.push_back(Row("IdleBuyT", ex.IdleBuyTimer1, "0", 1800.f));
  AutoClickerLadder* cps[8] = {c.UpgradeCPS8, c.UpgradeCPS7, c.UpgradeCPS6, c.UpgradeCPS5,
                               c.UpgradeCPS4, c.UpgradeCPS3, c.UpgradeCPS2, c.UpgradeCPS1};
  // Runs downwards, from "CPSUpg8" at i = 0 to "CPSUpg1" at i = 7. The load run starts at
  // "CPSUpg8" and reaches into the next group for "BadMoney", so that row has to stay first in
  // IncomeRows.
  for (int i = 0; i < 8; ++i)
    keys.push_back(Row(fmt::format("CPSUpg{}", 8 - i), cps[i]->PlaceUpgrade1, "1", 1));
}

void IncomeRows(std::vector<SaveKey>& keys, WorkshopComponents& c) {
  ButtonClicker& bc = *c.ButtonClicker;
  keys.push_back(Row("BadMoney", bc.BadMoney, "1", 1.));
  keys.push_back(Row("THumanC", bc.TotalHumanClicks, "0", 0.));
  keys.push_back(Row("PlusTotalClicks", bc.PlusTotalClicks, "1", 1.));
  keys.push_back(Row("ClicksPerUpgrade", bc.UpgradedCPS, "0", 0.));
  keys.push_back(Row("CurrentMoney", bc.TotalClicks, "0", 0.));
  // Shares its field with "ClicksPerUpgrade", whose row already resets it, hence kKept. The load
  // does read this row, but earlier, so its value lasts only if the text of "ClicksPerUpgrade"
  // does not parse.
  keys.push_back(Row("CPSOffline", bc.UpgradedCPS, "0", kKept));
  keys.back().readBack = ReadBack::Alias;  // "ClicksPerUpgrade" is read last
  KarmaScript& ks = *c.KarmaScript;
  keys.push_back(Row("CurKarma", ks.TotalKarma, "0", 0.));
  keys.push_back(Row("PlusKarma", ks.PlusKarma, "0", 0.));
  keys.push_back(Row("SecondsToKarma", ks.SecondsToKarma, "0", 0.f));
  keys.push_back(Row("UpgradedKarma", ks.UpgradedKarma, "1", 1.f));
  keys.push_back(Row("CurAP", c.AnvilPointsScript->TotalAnvilPoints, "0", 0.));
  keys.push_back(Row("PlusAP", c.AnvilPointsScript->PlusAnvilPoints, "0", 0.));
  keys.push_back(Row("UpdateMoney", c.UpgradeClick->PlaceUpgrade, "1", 1));
  // Both are set because readForm already took the old form when Row built the row.
  keys.back().form = keys.back().readForm = Form::IntEntry;
  keys.push_back(
      Row("OfflineProgressCheck", c.OfflineScript->OfflineProgressCheck, "false", false));
  // The moment of the save, written by the save itself; no default.
  keys.push_back({"OfflineTime",
                  Form::TimeStamp,
                  ReadBack::OfflineComputation,
                  Fixed(""),
                  [] { return std::optional<std::string>(); },
                  {},
                  {},
                  Form::TimeStamp});
}

// The load's order: runs of rows of the save table, each from its first key.
struct LoadRun {
  const char* first;
  std::size_t rows;
};
// The runs cover 124 of the 127 rows, each once. Left out are "playername" and "playerlevel",
// which are restored later, and "OfflineTime", whose read is empty and would throw if called. The
// run from "THumanC" includes "ClicksPerUpgrade" and must stay behind "CPSOffline". A row inserted
// inside a run pushes the run's last row out unless its count grows too.
constexpr LoadRun kLoadOrder[] = {
    {"PlayerRating", 55},  // orders and achievements
    {"lvl1anim", 3},
    {"noads", 1},
    {"lvl4anim", 1},
    {"isSet", 5},
    {"collo2", 1},
    {"AptoBuy1", 3},
    {"collo1", 1},
    {"WaistInt", 1},
    {"HornInt", 1},
    {"HeelInt", 1},
    {"BaseInt", 1},
    {"DeltaAP", 2},
    {"Button8SaleOnEvery", 12},  // with Button1Place to Button9Place and TotalBadKarma
    {"Ham1Press", 10},
    {"ReqMoney", 2},
    {"IdleBuyT", 1},
    {"DoAP", 1},
    {"CPSUpg8", 9},  // to CPSUpg1, then BadMoney
    {"CPSOffline", 1},
    {"THumanC", 4},
    {"CurKarma", 2},
    {"UpgradedKarma", 1},
    {"SecondsToKarma", 1},
    {"CurAP", 4},
};

}  // namespace

std::string SaveKey::Stored(const engine::PrefsStore& store, const std::string& otherwise) const {
  if (form == TextForms::Form::IntEntry) {
    // The default goes in as a number and comes out as text again, so "1" stays "1", but an
    // `otherwise` that is no int comes back as "0".
    return TextForms::Int(store.GetInt(key, TextForms::ParseInt(otherwise).value_or(0)));
  }
  return store.GetString(key, otherwise);
}

void SaveKey::Store(engine::PrefsStore& store, const std::string& text) const {
  if (form == TextForms::Form::IntEntry) {
    // SaveTable::Save has checked the text before it gets here, so the 0 concerns other callers.
    store.SetInt(key, TextForms::ParseInt(text).value_or(0));
  } else {
    store.SetString(key, text);
  }
}

// The pointer leads into `keys` and is void once that vector reallocates or is destroyed; the same
// holds for the pointers LoadSequence returns.
const SaveKey* FindKey(const std::vector<SaveKey>& keys, const std::string& key) {
  for (const SaveKey& k : keys) {
    if (k.key == key) return &k;
  }
  return nullptr;
}

std::vector<const SaveKey*> LoadSequence(const std::vector<SaveKey>& keys) {
  std::vector<const SaveKey*> sequence;
  for (const LoadRun& run : kLoadOrder) {
    const SaveKey* first = FindKey(keys, run.first);
    // A run whose first key is not in the table is skipped whole.
    if (!first) continue;
    // The subtraction is valid because FindKey returns an element of this same vector.
    const auto at = static_cast<std::size_t>(first - keys.data());
    for (std::size_t i = at; i < at + run.rows && i < keys.size(); ++i)
      sequence.push_back(&keys[i]);
  }
  return sequence;
}

std::vector<SaveKey> SaveKeys(WorkshopComponents& c) {
  std::vector<SaveKey> keys;
  // 37 order, 33 player, 42 workshop and 15 income rows, given 18 achievements. It only saves
  // reallocations; another count still works here.
  keys.reserve(127);
  OrderRows(keys, c);
  PlayerRows(keys, c);
  WorkshopRows(keys, c);
  IncomeRows(keys, c);
  return keys;
}

}  // namespace game
