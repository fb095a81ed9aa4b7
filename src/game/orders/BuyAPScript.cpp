#include "game/orders/BuyAPScript.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/NumberText.h"
#include "game/core/Amounts.h"
#include "game/core/ArrayToText.h"
#include "game/core/ButtonClicker.h"
#include "game/orders/AnvilPointsScript.h"
#include "game/orders/LevelsSwordGenerator.h"
#include "game/premium/DonatScript.h"
#include "game/ui/WidgetText.h"

namespace game {
void BuyAPScript::RegisterOperations() {
  Operation("Set1", [this] { Set1(); });
  Operation("SetMoneyUP", [this] { SetMoneyUP(); });
  Operation("SetMoneyDOWN", [this] { SetMoneyDOWN(); });
  Operation("EmeraldSkipTimer", [this] { EmeraldSkipTimer(); });
  Operation("Min30Shit", [this] { Min30Shit(); });
  Operation("SetToZero", [this] { SetToZero(); });
}

// Squares and cubes of the rating are taken in 64-bit integers and then made
// float; the price limits are float so that high ratings do not overflow.
std::int64_t BuyAPScript::NextRating() const {
  return static_cast<std::int64_t>(LevelsSwordGenerator->PlayerRating) + 1;
}

float BuyAPScript::BasePrice() const {
  const std::int64_t next = NextRating();
  return static_cast<float>(next * next) * 50000.f;
}

void BuyAPScript::Start() {
  SetText(ReqMoneyTxt, ArrayToText::TextInArrays(ReqMoney1, 21));
}

void BuyAPScript::Update(float dt) {
  SetInteractable(buttons[0], TimerSet);
  SetInteractable(buttons[1], TimerSet && DonatScript->TotalEmeralds >= 1);
  if (ApTimerBonus <= 0.f) ApTimerBonus = 1.f;
  TimerRob = IdleBuyTimer1;
  reqMoneyText_.Show(ReqMoneyTxt, "{0} $", ReqMoney1, 21);
  const std::int64_t next = NextRating();
  DoAnvilPoints1 = ReqMoney1 / 50.f * static_cast<float>(next * next * next);
  reqAPText_.Show(ReqAPText, "{0} AP", DoAnvilPoints1, 22);
  imageTime_.Write(
      ImageTime, [this] { return engine::TimeSpanText(TimerRob); }, TimerRob);

  if (TimerSet) {
    SetInteractable(UpButton, false);
    SetInteractable(DownButton, false);
    SetInteractable(MoneyButton1, false);
    // One second off per gathered second; the excess frame time is dropped.
    if (Counter < 1.f) {
      Counter += dt;
    } else if (IdleBuyTimer1 > 0.f) {
      IdleBuyTimer1 -= 1.f;
      TimerRob = IdleBuyTimer1;
      Counter = 0.f;
    } else {
      SetToZero();
    }
    remainTime_.Write(
        RemainTime, [this] { return engine::TimeSpanText(TimerRob); }, TimerRob);
    SetText(RemainAP, ArrayToText::TextInArrays(DoAnvilPoints1, 23));
  } else {
    // At either end of the ladder its button is off, so it looks it.
    SetInteractable(UpButton, CanGoUp());
    SetInteractable(DownButton, CanGoDown());
    SetInteractable(MoneyButton1, Clicker->TotalClicks >= ReqMoney1);
  }
}

void BuyAPScript::Set1() {
  if (!TimerSet) SetTimerToBuy(ReqMoney1, IdleBuyTimer1, DoAnvilPoints1);
}

void BuyAPScript::SetTimerToBuy(float ReqMoney, float IdleBuyTimer, float DoAnvilPoints) {
  if (Clicker->TotalClicks < static_cast<double>(ReqMoney)) return;
  ReqMoney1 = ReqMoney;
  SetText(ReqMoneyTxt, ArrayToText::TextInArrays(ReqMoney, 24));
  DoAnvilPoints1 += DoAnvilPoints;
  SetText(RemainAP, ArrayToText::TextInArrays(DoAnvilPoints1, 25));
  Clicker->TotalClicks -= static_cast<double>(ReqMoney);
  IdleBuyTimer1 = IdleBuyTimer;
  TimerSet = true;
}

void BuyAPScript::SetToZero() {
  SetText(RemainTime, "00:00:00:00");
  if (TimerSet) {
    amounts::Add(AnvilPointsScript->TotalAnvilPoints, static_cast<double>(DoAnvilPoints1));
    amounts::Add(AnvilPointsScript->DeltaAnvilPoints, static_cast<double>(DoAnvilPoints1));
  }
  DoAnvilPoints1 = 0.f;
  ReqMoney1 = BasePrice();
  IdleBuyTimer1 = 1800.f / (ApTimerBonus * static_cast<float>(NextRating()));
  TimerSet = false;
}

bool BuyAPScript::CanGoUp() const {
  const std::int64_t next = NextRating();
  return ReqMoney1 < static_cast<float>(next * next) * 100000000.f;
}

bool BuyAPScript::CanGoDown() const {
  return ReqMoney1 > BasePrice();
}

void BuyAPScript::SetMoneyUP() {
  if (CanGoUp()) {
    ReqMoney1 *= 2.f;
    IdleBuyTimer1 *= 2.f;
  }
}

void BuyAPScript::SetMoneyDOWN() {
  if (CanGoDown()) {
    ReqMoney1 /= 2.f;
    IdleBuyTimer1 /= 2.f;
  }
}

void BuyAPScript::Min30Shit() {
  if (!TimerSet) return;
  const float left = IdleBuyTimer1 - kCutSeconds;
  IdleBuyTimer1 = left <= 0.f ? 0.f : left;
}

// Spends an emerald only when there is one and an exchange runs, so a second
// click delivered in the same frame cannot spend an emerald that is not there.
void BuyAPScript::EmeraldSkipTimer() {
  if (!TimerSet || DonatScript->TotalEmeralds < 1) return;
  DonatScript->TotalEmeralds -= 1;
  Min30Shit();
}

}  // namespace game
