/*
 * Settles a stretch of elapsed time in one call instead of frame by frame. RunIdle first takes the
 * seconds off a running exchange and bonus, then has PayIdleProduction add karma and money
 * straight to the live totals. The returned record reports amounts already credited, so adding
 * them again would pay twice; only exchangeAP is still to be paid.
 */
#include "game/core/IdleProduction.h"

#include "engine/NumberText.h"
#include "game/core/Amounts.h"
#include "game/core/ButtonClicker.h"
#include "game/core/KarmaScript.h"
#include "game/orders/BuyAPScript.h"
#include "game/services/AdToBonus.h"

namespace game {

IdlePay PayIdleProduction(ButtonClicker& clicker, KarmaScript& karma, float seconds) {
  IdlePay pay;
  const float s = karma.SecondsToKarma;
  if (s > 0.f && s <= seconds) {
    const float periods = seconds / s;  // single precision, as the karma timer counts
    // With 90 seconds and a period of 40, 2.25 periods round to 2.2, and that many times
    // UpgradedKarma is paid.
    pay.karma = engine::RoundHalfEven(static_cast<double>(periods), 1) *
                static_cast<double>(karma.UpgradedKarma);
    amounts::Add(karma.TotalKarma, *pay.karma);
  }
  pay.money = engine::RoundHalfEven(clicker.UpgradedCPS * static_cast<double>(seconds), 1);
  amounts::Add(clicker.TotalClicks, pay.money);
  return pay;
}

IdleRun RunIdle(BuyAPScript& exchange, AdToBonus& bonus, ButtonClicker& clicker, KarmaScript& karma,
                float seconds) {
  IdleRun run;
  if (exchange.TimerSet) {
    exchange.IdleBuyTimer1 -= seconds;
    if (exchange.IdleBuyTimer1 < 0.f) {
      exchange.IdleBuyTimer1 = 0.f;
      run.exchangeAP = exchange.DoAnvilPoints1;  // paid on the exchange's own tick
    }
  }
  if (bonus.isSet) {
    bonus.TimeAll -= seconds;
    if (bonus.TimeAll < 0) {
      bonus.TimeAll = 0;  // the bonus ends in its own next step
      run.bonusEnded = true;
    }
  }
  run.pay = PayIdleProduction(clicker, karma, seconds);
  return run;
}

}  // namespace game
