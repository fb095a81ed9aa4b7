/*
 * Reads the order, exchange and rating components each frame and turns their state into cues on
 * the main screen. Update compares the rating with the last one seen, and a rise calls Celebrate,
 * which only resets the age and restarts the coins. StepCelebration then runs in the same Update
 * and derives the scale and alpha from that age.
 */
#include "game/ui/OrderCues.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/orders/AnvilPointsScript.h"
#include "game/orders/BuyAPScript.h"
#include "game/orders/LevelsMenu.h"
#include "game/orders/LevelsSwordGenerator.h"

namespace game {

void OrderCues::Update(float dt) {
  // The first test keeps a requirement of 0, which stands for no order, from counting as met.
  const bool ready = AP->ReqAPToLevelUp > 0 && AP->DeltaAnvilPoints >= AP->ReqAPToLevelUp;
  if (Badge) Badge->SetActive(ready);
  pulse_ = ready ? std::fmod(pulse_ + dt, kPulseSeconds) : 0.f;
  if (OrdersButton) {
    const float s =
        1.f + 0.05f * std::sin(pulse_ / kPulseSeconds * 2.f * std::numbers::pi_v<float>);
    OrdersButton->transform.scale = {s, s};
  }
  if (NoOrdersCover) NoOrdersCover->SetActive(AP->ReqAPToLevelUp <= 0);
  const bool running = Exchange->TimerSet;
  // Rounded up, so 61.2 s left reads 1:02 and 0:00 does not show before the time is used up.
  const int left = running ? static_cast<int>(std::ceil(Exchange->IdleBuyTimer1)) : 0;
  countdown_.Write(
      Countdown,
      [&] { return running ? fmt::format("{0}:{1:02}", left / 60, left % 60) : std::string(); },
      running, left);

  // A negative seenRating_ marks the first frame, so the rating found then becomes the baseline
  // without a celebration.
  if (seenRating_ >= 0 && Rating->PlayerRating > seenRating_) Celebrate();
  seenRating_ = Rating->PlayerRating;
  StepCelebration(dt);
}

void OrderCues::Celebrate() {
  celebrationAge_ = 0.f;
  if (Coins) {
    Coins->age = 0.f;
    Coins->playing = true;
    Coins->seed = Coins->seed * 1664525u + 1013904223u;
  }
}

void OrderCues::StepCelebration(float dt) {
  if (!Celebration) return;
  Celebration->SetActive(celebrating());
  if (!celebrating()) return;
  if (Camera) {
    Celebration->transform.position.x = Camera->transform.position.x;
    Celebration->transform.position.y = Camera->transform.position.y;
  }
  // grow climbs from 0.6 to 1.1 at u = 0.12 and settles at 1 by 0.2; alpha is 0.5 at u = 0.835.
  const float u = celebrationAge_ / kCelebrationSeconds;
  // Springs in, holds, fades out over the last third.
  const float grow =
      u < 0.12f ? 0.6f + 0.5f * (u / 0.12f) : (u < 0.2f ? 1.1f - (u - 0.12f) * 1.25f : 1.f);
  Celebration->alpha = u < 0.67f ? 1.f : std::max(0.f, 1.f - (u - 0.67f) / 0.33f);
  if (CelebrationTitle) {
    CelebrationTitle->transform.scale = {grow, grow};
    // The panel's title may be rewritten later in the frame of the hand-in.
    if (CelebrationTitle->label() && Menu && Menu->CurLevel)
      CelebrationTitle->label()->text = Menu->CurLevel->text;
  }
  celebrationAge_ += dt;
}

}  // namespace game
