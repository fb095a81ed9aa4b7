#include "game/core/IdleProduction.h"

#include "engine/NumberText.h"
#include "game/core/Amounts.h"
#include "game/core/ButtonClicker.h"
#include "game/core/KarmaScript.h"

namespace game {

IdlePay PayIdleProduction(ButtonClicker& clicker, KarmaScript& karma, float seconds) {
  IdlePay pay;
  const float s = karma.SecondsToKarma;
  if (s > 0.f && s <= seconds) {
    const float periods = seconds / s;  // single precision, as the karma timer counts
    pay.karma = engine::RoundHalfEven(static_cast<double>(periods), 1) *
                static_cast<double>(karma.UpgradedKarma);
    amounts::Add(karma.TotalKarma, *pay.karma);
  }
  pay.money = engine::RoundHalfEven(clicker.UpgradedCPS * static_cast<double>(seconds), 1);
  amounts::Add(clicker.TotalClicks, pay.money);
  return pay;
}

}  // namespace game
