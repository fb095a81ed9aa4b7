/*
 * Sells blocks of production time for emeralds. A click pays through Buy, Mathematic runs the idle
 * production for the offer's seconds, and the results go to three labels before the panel's clip
 * plays.
 */
#include "game/premium/DnUpgTimeWarps.h"

#include "engine/Animation.h"
#include "engine/NumberText.h"
#include "game/core/Amounts.h"
#include "game/core/ArrayToText.h"
#include "game/core/ButtonClicker.h"
#include "game/core/IdleProduction.h"
#include "game/core/KarmaScript.h"
#include "game/orders/BuyAPScript.h"
#include "game/premium/DonatScript.h"
#include "game/services/AdToBonus.h"
#include "game/ui/WidgetText.h"

namespace game {

void TimeWarpButton::SetTexts(engine::GameObject* TestButton) {
  const std::string days = engine::GeneralFloat(WarpTime / 86400.f);
  // The limit lies between one day and two: 86400 s gives "1 Day", 172800 s gives "2 Days".
  WriteTexts(TestButton, days + (WarpTime > 90000.f ? " Days" : " Day"));
}

void DnUpgTimeWarps::RegisterOperations() {
  Operation("ClickOnButton1", [this] { ClickOnButton1(); });
  Operation("ClickOnButton2", [this] { ClickOnButton2(); });
  Operation("ClickOnButton3", [this] { ClickOnButton3(); });
  Operation("ReverseAnim", [this] { ReverseAnim(); });
}

void DnUpgTimeWarps::Start() {
  but1.SetTexts(button1);
  but2.SetTexts(button2);
  but3.SetTexts(button3);
}

void DnUpgTimeWarps::Update(float) {
  const double emeralds = DonatScript->TotalEmeralds;
  but1.SetInteract(button1, emeralds);
  but2.SetInteract(button2, emeralds);
  but3.SetInteract(button3, emeralds);
}

// A refused payment returns before any time is advanced.
void DnUpgTimeWarps::Buy(const TimeWarpButton& offer) {
  if (!Spend(DonatScript->TotalEmeralds, offer.money)) return;
  Mathematic(offer.WarpTime);
}

// Runs a warp of Time seconds without charging for it; the price is taken in Buy.
void DnUpgTimeWarps::Mathematic(float Time) {
  // The panel shows this warp's result, not what an earlier warp left.
  TempAnvilPoints = 0;
  // The exchange and karma results are optional and are copied only when present, so both fields
  // must start from 0.
  TempaKarma = 0;

  const IdleRun run = RunIdle(*BuyAPScript, *AdToBonus, *ButtonClicker, *KarmaScript, Time);
  if (run.exchangeAP) TempAnvilPoints = static_cast<double>(*run.exchangeAP);
  // Resets the timer text when the x2 bonus ran out within the warp.
  if (run.bonusEnded) SetText(AdToBonus->TimerImage, "00:00:00:00");
  if (run.pay.karma) TempaKarma = *run.pay.karma;
  // Assigned on every warp, so it needs no reset above.
  TempaCPS = run.pay.money;

  // Repeated so each slot settles on its power of 1000 at once.
  for (int i = 0; i < 10; ++i) {
    SetText(MoneyAfter, ArrayToText::TextInArrays(TempaCPS, kMoneySlot) + " $");
    SetText(KarmaAfter, ArrayToText::TextInArrays(TempaKarma, kKarmaSlot) + " Karma");
    SetText(APAfter, ArrayToText::TextInArrays(TempAnvilPoints, kAPSlot) + " AP");
  }
  if (Animation1) Animation1->Play("TimeWarp1");
}

void DnUpgTimeWarps::ReverseAnim() {
  if (Animation1) Animation1->Play("TimeWarp2");
}

}  // namespace game
