#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The money-to-AP exchange.
class BuyAPScript : public engine::Component {
  TF_COMPONENT(BuyAPScript)
 public:
  bool TimerSet = false;  // an exchange is running
  float IdleBuyTimer1 = 1800.f;  // seconds
  float ApTimerBonus = 1.f;  // divisor of the exchange duration
  float DoAnvilPoints1 = 0.f;
  float ReqMoney1 = 50000.f;
  float Counter = 0.f;
};

}  // namespace game
