#pragma once

#include <string>

#include "game/core/GameComponent.h"

namespace game {

class ButtonClicker;

// The tapping-rate meter: counts presses over a fixed window and shows the
// income rate (automatic income per tick plus the presses of the window).
class ClicksPerSecond : public engine::Component {
  TF_COMPONENT(ClicksPerSecond)
 public:
  game::ButtonClicker* ButtonClicker = nullptr;
  float CPS = 0.f;      // presses counted in the last completed window
  float Seconds = 1.f;  // window length, a scene value
  float Counter = 0.f;
  bool CPSBool = false;  // a window is running
  engine::Label* TextCPS = nullptr;

  void Start() override;
  void Update(float dt) override;
};

// The meter's caption, on one line: what its number adds up, for an income
// tick of `tickSeconds` and a window of `windowSeconds`. It is not money per
// second: a tap counts one, whatever it earns.
std::string RateMeterCaption(float tickSeconds, float windowSeconds);

}  // namespace game
