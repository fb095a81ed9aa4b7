#pragma once

#include <array>
#include <string>

#include "game/core/GameComponent.h"

namespace game {

class AnvilPointsScript;
class ButtonClicker;
class DonatScript;
class KarmaScript;
class NastrokiaPers;

// The player record: level and name.
class TutorialPlayer {
 public:
  explicit TutorialPlayer(std::string playerName = "00") : name(std::move(playerName)) {}
  int Level = 0;
  std::string name;
};

// Opens the game up level by level: the hammer store and the exchange, the
// karma store, the orders, the emerald store. A level is gained when one
// resource reaches its threshold, at most one a frame; each of the first four
// is announced once with a banner. At start the level comes back from the
// four announcement flags (and from the saved level, through the save).
class Tutorial : public engine::Component {
  TF_COMPONENT(Tutorial)
 public:
  game::DonatScript* DonatScript = nullptr;
  game::AnvilPointsScript* AnvilPointsScript = nullptr;
  game::ButtonClicker* ButtonClicker = nullptr;
  game::KarmaScript* KarmaScript = nullptr;
  game::NastrokiaPers* NastrokiaPers = nullptr;
  std::array<engine::GameObject*, 2> SwordGenerator{};  // the orders on the main screen
  engine::GameObject* BuyApsTimer = nullptr;            // the money-to-AP exchange
  engine::Button* AP_inShop = nullptr;
  engine::Button* Karma_inShop = nullptr;
  engine::Button* Donat_inShop = nullptr;
  engine::Label* UnlockedTxt = nullptr;
  engine::AnimationPlayer* Animation = nullptr;
  bool Lvl1AnimPlay = false;
  bool Lvl2AnimPlay = false;
  bool Lvl3AnimPlay = false;
  bool Lvl4AnimPlay = false;
  TutorialPlayer player;

  static constexpr int kTopLevel = 5;
  static constexpr float kBannerSeconds = 3.f;

  void Start() override;
  void Update(float) override { CheckOnLevel(); }
  void CheckOnLevel();
  void Unlocked(const std::string& unlockedStuff);
  void undoAnim();
  void StartLvlCheck();

 protected:
  void RegisterOperations() override;
};

}  // namespace game
