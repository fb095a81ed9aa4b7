#pragma once

#include "engine/TextInputs.h"
#include "game/core/GameComponent.h"

namespace game {

class AnvilPointsScript;
class BuyAPScript;
class LevelsMenu;
class LevelsSwordGenerator;

// The orders speak up on the main screen: a badge and a gentle pulse on the
// ORDERS button while the order in work stands at 100 %, a short celebration
// when one is handed in (a burst of coins and the new rating title, large),
// a neutral bar while there is no order, and the exchange's countdown beside
// the AP balance. Looks only; it reads the components and changes none.
class OrderCues : public engine::Component {
  TF_COMPONENT(OrderCues)
 public:
  const AnvilPointsScript* AP = nullptr;
  const BuyAPScript* Exchange = nullptr;
  const LevelsSwordGenerator* Rating = nullptr;  // slot 1 holds the rating
  const LevelsMenu* Menu = nullptr;              // its label shows the rating title
  engine::GameObject* OrdersButton = nullptr;
  engine::GameObject* Badge = nullptr;
  engine::GameObject* NoOrdersCover = nullptr;  // over the bar while there is no order
  engine::Label* Countdown = nullptr;
  engine::GameObject* Celebration = nullptr;       // shown for kCelebrationSeconds
  const engine::GameObject* Camera = nullptr;      // the celebration stands where it looks
  engine::GameObject* CelebrationTitle = nullptr;  // carries a label
  engine::ParticleSystem* Coins = nullptr;

  static constexpr float kPulseSeconds = 1.1f;
  static constexpr float kCelebrationSeconds = 2.2f;

  void Update(float dt) override;
  bool celebrating() const { return celebrationAge_ < kCelebrationSeconds; }

 private:
  engine::CachedText<bool, int> countdown_;
  void Celebrate();
  void StepCelebration(float dt);

  int seenRating_ = -1;  // -1 until the first frame, after the save is loaded
  float pulse_ = 0.f;
  float celebrationAge_ = kCelebrationSeconds;
};

}  // namespace game
