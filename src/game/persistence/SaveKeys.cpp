#include "game/persistence/SaveKeys.h"

#include <fmt/format.h>

#include "game/scene/WorkshopComponents.h"

namespace game {
namespace {

using TextForms::Form;

SaveKey IntKey(std::string key, const int& field, std::string fallback = "0") {
  return {std::move(key), Form::Int, std::move(fallback),
          [&field] { return TextForms::Int(field); }};
}
SaveKey BoolKey(std::string key, const bool& field, std::string fallback = "false") {
  return {std::move(key), Form::Bool, std::move(fallback),
          [&field] { return TextForms::Bool(field); }};
}
SaveKey DoubleKey(std::string key, const double& field, std::string fallback = "0") {
  return {std::move(key), Form::Double, std::move(fallback),
          [&field] { return TextForms::Double(field); }};
}
SaveKey FloatKey(std::string key, const float& field, std::string fallback = "0") {
  return {std::move(key), Form::Float, std::move(fallback),
          [&field] { return TextForms::Float(field); }};
}

template <class T>
SaveKey ListItemKey(std::string key, Form form, const std::vector<T>& list, std::size_t index,
                    std::string fallback) {
  return {std::move(key), form, std::move(fallback),
          [&list, index, form]() -> std::optional<std::string> {
            if (index >= list.size()) return std::nullopt;
            if (form == Form::Int) return TextForms::Int(static_cast<int>(list[index]));
            return TextForms::Double(static_cast<double>(list[index]));
          }};
}

}  // namespace

std::vector<SaveKey> SaveKeys(WorkshopComponents& c) {
  std::vector<SaveKey> keys;
  OrderSlot* slots[3] = {c.LevelsSwordGenerator, c.LevelSwordGenerator2, c.LevelSwordGenerator3};
  const bool* accepted[3] = {&c.LevelsSwordGenerator->Accepted, &c.LevelSwordGenerator2->Accepted2,
                             &c.LevelSwordGenerator3->Accepted3};

  keys.push_back(IntKey("PlayerRating", c.LevelsSwordGenerator->PlayerRating));
  for (int i = 0; i < 3; ++i)
    keys.push_back(BoolKey(fmt::format("isGenerated{}", i + 1), slots[i]->isGenerated));
  for (int i = 0; i < 3; ++i)
    keys.push_back(BoolKey(fmt::format("isDone{}", i + 1), slots[i]->isDone));
  for (int i = 0; i < 3; ++i) keys.push_back(BoolKey(fmt::format("Accept{}", i + 1), *accepted[i]));
  for (int i = 0; i < 3; ++i)
    keys.push_back(BoolKey(fmt::format("Started{}", i + 1), slots[i]->StartedWork));
  for (int i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) {
      keys.push_back(ListItemKey(fmt::format("SwordArray{}{}", i + 1, j + 1), Form::Int,
                                 slots[i]->SwordArray, j, "0"));
    }
  }
  for (int i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 5; ++j) {
      keys.push_back(ListItemKey(fmt::format("SwordSpec{}{}", i + 1, j + 1), Form::Double,
                                 slots[i]->SwordSpec, j, j < 4 ? "1" : "0"));
    }
  }
  for (std::size_t i = 0; i < c.Achivements->Achivement.size(); ++i) {
    keys.push_back(BoolKey(fmt::format("Achivement{}", i + 1), c.Achivements->Achivement[i]));
  }
  // The anvil parts' prices default to their current value (the scene's price).
  auto priceKey = [](std::string key, AnvilPart& part) {
    return SaveKey{std::move(key), Form::Float, "",
                   [&part] { return TextForms::Float(part.APToBuy); }};
  };
  keys.push_back(priceKey("AptoBuy1", *c.HEEL));
  keys.push_back(priceKey("AptoBuy2", *c.HORN));
  keys.push_back(priceKey("AptoBuy3", *c.BASE));
  keys.push_back(BoolKey("noads", c.OfflineScript->NoAds));
  keys.push_back({"playername", Form::Text, "00", [&c] { return c.Tutorial->player.name; }});
  keys.push_back(IntKey("playerlevel", c.Tutorial->player.Level));
  keys.push_back(BoolKey("lvl1anim", c.Tutorial->Lvl1AnimPlay));
  keys.push_back(BoolKey("lvl2anim", c.Tutorial->Lvl2AnimPlay));
  keys.push_back(BoolKey("lvl3anim", c.Tutorial->Lvl3AnimPlay));
  keys.push_back(BoolKey("lvl4anim", c.Tutorial->Lvl4AnimPlay));
  keys.push_back(BoolKey("isSet", c.AdToBonus->isSet));
  keys.push_back(DoubleKey("TimeAll", c.AdToBonus->TimeAll));
  keys.push_back(BoolKey("FirstStart", c.NastrokiaPers->FirstStart, "true"));
  keys.push_back(IntKey("SkinInt", c.NastrokiaPers->SkinInt));
  keys.push_back(DoubleKey("TotalEmeralds", c.DonatScript->TotalEmeralds));
  keys.push_back(FloatKey("collo1", c.AnvilPointsScript->collo1));
  keys.push_back(FloatKey("collo2", c.AnvilPointsScript->collo2));
  keys.push_back(IntKey("HornInt", c.HORN->SpriteRenderInt));
  keys.push_back(IntKey("BaseInt", c.BASE->SpriteRenderInt));
  keys.push_back(IntKey("HeelInt", c.HEEL->SpriteRenderInt));
  keys.push_back(IntKey("WaistInt", c.WAIST->SpriteRenderInt));
  keys.push_back(DoubleKey("DeltaAP", c.AnvilPointsScript->DeltaAnvilPoints));
  keys.push_back(DoubleKey("ReqAPLevelUp", c.AnvilPointsScript->ReqAPToLevelUp));
  keys.push_back(FloatKey("Button8SaleOnEvery", c.Button8->SaleOnEverything, "1"));
  keys.push_back(FloatKey("Button5TempTime", c.Button5->TempTime, "60"));
  const int* places[9] = {
      &c.Button1->PlaceUpgrade1, &c.Button2->PlaceUpgrade1, &c.Button3->PlaceUpgrade1,
      &c.Button4->PlaceUpgrade1, &c.Button5->PlaceUpgrade1, &c.Button6->PlaceUpgrade1,
      &c.Button7->PlaceUpgrade1, &c.Button8->PlaceUpgrade1, &c.Button9->PlaceUpgrade1};
  for (int i = 0; i < 9; ++i)
    keys.push_back(IntKey(fmt::format("Button{}Place", i + 1), *places[i], "1"));
  keys.push_back(DoubleKey("TotalBadKarma", c.BadKarma->TotalBadKarma));
  HammerLadder* hammers[8] = {c.Ham1, c.Ham2, c.Ham3, c.Ham4, c.Ham5, c.Ham6, c.Ham7, c.Ham8};
  for (int i = 0; i < 8; ++i)
    keys.push_back(BoolKey(fmt::format("Ham{}Press", i + 1), hammers[i]->ButActive));
  keys.push_back(BoolKey("Ham9Press", c.DnUpgGHam->ButActive));
  keys.push_back(IntKey("HamLegacy", c.Ham1->SpriteRenderInt));
  keys.push_back(FloatKey("ReqMoney", c.BuyAPScript->ReqMoney1, "50000"));
  keys.push_back(BoolKey("TimerSet", c.BuyAPScript->TimerSet));
  keys.push_back(FloatKey("DoAP", c.BuyAPScript->DoAnvilPoints1));
  keys.push_back(FloatKey("IdleBuyT", c.BuyAPScript->IdleBuyTimer1));
  AutoClickerLadder* cps[8] = {c.UpgradeCPS8, c.UpgradeCPS7, c.UpgradeCPS6, c.UpgradeCPS5,
                               c.UpgradeCPS4, c.UpgradeCPS3, c.UpgradeCPS2, c.UpgradeCPS1};
  for (int i = 0; i < 8; ++i)
    keys.push_back(IntKey(fmt::format("CPSUpg{}", 8 - i), cps[i]->PlaceUpgrade1, "1"));
  ButtonClicker& bc = *c.ButtonClicker;
  keys.push_back(DoubleKey("BadMoney", bc.BadMoney, "1"));
  keys.push_back(DoubleKey("THumanC", bc.TotalHumanClicks));
  keys.push_back(DoubleKey("PlusTotalClicks", bc.PlusTotalClicks, "1"));
  keys.push_back(DoubleKey("ClicksPerUpgrade", bc.UpgradedCPS));
  keys.push_back(DoubleKey("CurrentMoney", bc.TotalClicks));
  keys.push_back(DoubleKey("CPSOffline", bc.UpgradedCPS));
  KarmaScript& ks = *c.KarmaScript;
  keys.push_back(DoubleKey("CurKarma", ks.TotalKarma));
  keys.push_back(DoubleKey("PlusKarma", ks.PlusKarma));
  keys.push_back(FloatKey("SecondsToKarma", ks.SecondsToKarma));
  keys.push_back(FloatKey("UpgradedKarma", ks.UpgradedKarma, "1"));
  keys.push_back(DoubleKey("CurAP", c.AnvilPointsScript->TotalAnvilPoints));
  keys.push_back(DoubleKey("PlusAP", c.AnvilPointsScript->PlusAnvilPoints));
  keys.push_back({"UpdateMoney", Form::IntEntry, "1",
                  [&c] { return TextForms::Int(c.UpgradeClick->PlaceUpgrade); }});
  keys.push_back(BoolKey("OfflineProgressCheck", c.OfflineScript->OfflineProgressCheck));
  return keys;
}

}  // namespace game
