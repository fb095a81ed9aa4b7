#pragma once

#include <optional>

namespace game {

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

}  // namespace game
