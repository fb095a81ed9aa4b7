#pragma once

#include <optional>

namespace game {

class AdToBonus;
class BuyAPScript;
class ButtonClicker;
class KarmaScript;

// What the workshop makes by itself in `seconds` (time away, a time warp),
// paid at once: karma for the whole karma periods in it (counted in single
// precision, to one decimal halves-to-even) and the automatic money (to one
// decimal halves-to-even). No karma when no period fits.
struct IdlePay {
  std::optional<double> karma;
  double money = 0;
};
IdlePay PayIdleProduction(ButtonClicker& clicker, KarmaScript& karma, float seconds);

// `seconds` passing at once (time away, a time warp): a running exchange and
// the x2 bonus count them down, never below zero, and the production is paid.
struct IdleRun {
  std::optional<float> exchangeAP;  // the AP of an exchange that ran out
  bool bonusEnded = false;
  IdlePay pay;
};
IdleRun RunIdle(BuyAPScript& exchange, AdToBonus& bonus, ButtonClicker& clicker, KarmaScript& karma,
                float seconds);

}  // namespace game
