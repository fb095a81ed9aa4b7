/*
 * Runs a timed doubling of income values that live in three other components. Grant adds time and
 * doubles the values if no bonus is running. Update takes whole seconds off TimeAll and, once none
 * are left, halves the values and clears isSet, the flag both use to pair one doubling with one
 * halving.
 */
#include "game/services/AdToBonus.h"

#include "engine/NumberText.h"
#include "game/AllComponents.h"

namespace game {

void AdToBonus::RegisterOperations() {
  Operation("SetMultiply", [this] { SetMultiply(); });
  Operation("UnSetMultiply", [this] { UnSetMultiply(); });
  Operation("GetTime", [this] { GetTime(); });
}

void AdToBonus::Start() {
  if (TimerImage) TimerImage->text = "00:00:00:00";
}

void AdToBonus::Update(float dt) {
  timerText_.Write(
      TimerImage, [this] { return engine::TimeSpanText(Timer); }, Timer);
  if (TimeAll <= 0) {
    if (isSet) {
      UnSetMultiply();
      isSet = false;
      Timer = 0;
    }
    return;
  }
  if (!isSet) return;
  if (Counter < 1.f) {
    Counter += dt;
  } else {
    TimeAll -= 1;
    Timer = TimeAll;
    Counter = 0.f;
  }
}

void AdToBonus::Scale(float factor) {
  ButtonClicker->UpgradedCPS *= factor;
  ButtonClicker->PlusTotalClicks *= factor;
  KarmaScript->PlusKarma *= factor;
  KarmaScript->UpgradedKarma *= factor;  // single precision
  AnvilPointsScript->PlusAnvilPoints *= factor;
}

void AdToBonus::SetMultiply() {
  Scale(2.f);
}

void AdToBonus::UnSetMultiply() {
  Scale(0.5f);
}

void AdToBonus::GetTime() {
  Grant();
}

void AdToBonus::Grant() {
  // A grant during a running bonus only extends it: 14400 + 14400 gives 28800 seconds, still at x2
  // and not x4.
  TimeAll += _TimePerAd;
  if (!isSet) {
    SetMultiply();
    isSet = true;
  }
}

}  // namespace game
