#pragma once

#include <type_traits>

#include "engine/TextInputs.h"
#include "game/core/GameComponent.h"

namespace game {

class ButtonClicker;
class KarmaScript;
class AnvilPointsScript;

// The x2 bonus: four hours of doubled income per rewarded video. The five
// income values are doubled in place while it runs (and saved doubled); what
// a purchase changes in them meanwhile goes through ApplyBought below.
class AdToBonus : public engine::Component {
  TF_COMPONENT(AdToBonus)
 public:
  game::ButtonClicker* ButtonClicker = nullptr;
  game::KarmaScript* KarmaScript = nullptr;
  game::AnvilPointsScript* AnvilPointsScript = nullptr;
  double Timer = 0;  // seconds as shown; moves only on the one-second ticks
  engine::Label* TimerImage = nullptr;
  double TimeAll = 0;   // seconds of bonus left
  float Counter = 0.f;  // seconds gathered towards the next tick
  bool isSet = false;

  void Start() override;
  void Update(float dt) override;

  void SetMultiply();
  void UnSetMultiply();
  // One bonus period without a video.
  void GetTime();
  // One bonus period: the time, and the doubling if it was not running.
  void Grant();

 protected:
  void RegisterOperations() override;

 private:
  // The five income values times `factor` (2 and 0.5 are exact in both precisions).
  void Scale(float factor);

  double _TimePerAd = 14400;
  engine::CachedText<double> timerText_;
};

// A purchase's effect on one of the five values the bonus doubles. While the
// bonus runs the value stands doubled, so the effect is worked on the value as
// it would stand without the bonus and the result doubled again: the halving
// at the end leaves exactly what was bought. The value keeps its precision.
template <class T, class Effect>
void ApplyBought(const AdToBonus* bonus, T& value, Effect effect) {
  static_assert(std::is_same_v<std::invoke_result_t<Effect, T>, T>);
  if (bonus && bonus->isSet) {
    value = effect(value / 2) * 2;
  } else {
    value = effect(value);
  }
}

}  // namespace game
