#pragma once

#include <array>
#include <cstdint>

#include "engine/TextInputs.h"
#include "game/core/ArrayToText.h"
#include "game/core/GameComponent.h"

namespace game {

class AnvilPointsScript;
class ButtonClicker;
class DonatScript;
class LevelsSwordGenerator;
class OfflineScript;

// The money-to-AP exchange: a tariff (price, waiting time, AP) scaled by the
// rating, moved up and down by doubling, paid in money; a countdown of one
// second per gathered second of frame time, then the AP are paid to the
// balance and to the order in work. The wait can be cut by 1800 seconds.
class BuyAPScript : public engine::Component {
  TF_COMPONENT(BuyAPScript)
 public:
  game::DonatScript* DonatScript = nullptr;
  game::ButtonClicker* Clicker = nullptr;
  game::AnvilPointsScript* AnvilPointsScript = nullptr;
  game::OfflineScript* Offline = nullptr;  // wired; not used here
  game::LevelsSwordGenerator* LevelsSwordGenerator = nullptr;
  // [0] the free cut, [1] the cut for one emerald.
  std::array<engine::Button*, 2> buttons{};
  engine::Button* MoneyButton1 = nullptr;
  engine::Button* APButton = nullptr;  // wired; nothing touches it
  engine::Button* UpButton = nullptr;
  engine::Button* DownButton = nullptr;
  double TimerRob = 0;  // IdleBuyTimer1 as a time span, in seconds
  engine::Label* RemainTime = nullptr;
  engine::Label* RemainAP = nullptr;
  engine::Label* ReqMoneyTxt = nullptr;
  engine::Label* ReqAPText = nullptr;
  engine::Label* ImageTime = nullptr;
  // A scene without a save starts in the new-game state.
  bool TimerSet = false;         // an exchange is running
  float IdleBuyTimer1 = 1800.f;  // seconds: the tariff's duration, or the time left
  float ApTimerBonus = 1.f;      // divisor of the exchange duration
  float DoAnvilPoints1 = 0.f;
  float ReqMoney1 = 50000.f;
  float Counter = 0.f;  // seconds gathered towards the next one-second tick

  void Start() override;
  void Update(float dt) override;

  void Set1();
  void SetMoneyUP();
  void SetMoneyDOWN();
  void EmeraldSkipTimer();
  void Min30Shit();
  void SetTimerToBuy(float ReqMoney, float IdleBuyTimer, float DoAnvilPoints);
  void SetToZero();

  // The cut of the free and the emerald button, in seconds.
  static constexpr float kCutSeconds = 1800.f;

 protected:
  void RegisterOperations() override;

 private:
  std::int64_t NextRating() const;  // the rating + 1
  float BasePrice() const;          // (r + 1)^2 x 50000
  bool CanGoUp() const;             // below the dearest tariff
  bool CanGoDown() const;           // above the base tariff
  SlotLabel reqMoneyText_, reqAPText_;
  engine::CachedText<double> imageTime_, remainTime_;
};

}  // namespace game
