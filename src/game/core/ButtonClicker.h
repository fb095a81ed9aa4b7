#pragma once

#include "game/core/GameComponent.h"

namespace game {

class AnvilPointsScript;
class ClicksPerSecond;
class DonatScript;
class KarmaScript;
class LevelsSwordGenerator;
class OfflineScript;

// The anvil: money, money per press and automatic income. A press earns
// money, AP and a karma roll; every frame the money labels are refreshed, the
// automatic tick is paid when due, the tapping rate drives the smith's
// animator and the emerald-for-money button is shown or hidden.
class ButtonClicker : public engine::Component {
  TF_COMPONENT(ButtonClicker)
 public:
  game::DonatScript* DonatScript = nullptr;
  engine::GameObject* ShopMenu = nullptr;    // its audio source is the button sound
  engine::GameObject* MainCamera = nullptr;  // its audio source plays the music
  engine::GameObject* PlusButton = nullptr;  // emerald-for-money button
  engine::GameObject* objAnim = nullptr;     // receives "CPS" and "CPSMulti"
  game::LevelsSwordGenerator* LevelsSwordGenerator = nullptr;
  game::KarmaScript* KarmaScript = nullptr;
  game::OfflineScript* OfflineScript = nullptr;
  engine::GameObject* ParticleSystem = nullptr;  // particle template
  engine::Label* MachineScore = nullptr;
  engine::Label* InShopTxt = nullptr;
  double TotalClicks = 0;    // money
  float Counter = 0.f;       // seconds gathered towards the next automatic tick
  float SecondsToCPS = 1.f;  // tick length, a scene value
  double PlusTotalClicks = 1;
  double BadMoney = 1;
  double UpgradedCPS = 0;  // money per automatic tick
  engine::Animator* Animator = nullptr;
  float FloatTotalClicks = 0.f;  // presses counted in the current rate window
  game::ClicksPerSecond* CPS1 = nullptr;
  float CPS = 0.f;
  double TotalHumanClicks = 0;
  game::AnvilPointsScript* APScript = nullptr;

  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnPress() override;

  void StartAnvilParticle();
  void GiveMEMONEY();
  void MuteMusic();

 protected:
  void RegisterOperations() override;

 private:
  // Spark bursts look different from each other without drawing on the
  // scene's random numbers, which belong to the game's rolls.
  unsigned sparkSeed_ = 0x9E3779B9u;
  // The animator's parameters, set every frame.
  float* cpsParameter_ = nullptr;
  float* cpsMultiParameter_ = nullptr;
  // What GiveMEMONEY pays for an emerald at a rating, (rating + 1)² thousand.
  static float MoneyForAnEmerald(int rating);
  // The emerald button's caption says what an emerald buys at this rating.
  void ShowEmeraldOffer(int rating);
  int offerShown_ = -1;  // the rating the caption was written for
};

}  // namespace game
