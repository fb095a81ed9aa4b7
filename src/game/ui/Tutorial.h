#pragma once

#include <array>
#include <string>
#include <utility>

#include "engine/TextInputs.h"
#include "game/core/GameComponent.h"

namespace game {

class AnvilPointsScript;
class BannerQueue;
class ButtonClicker;
class BuyAPScript;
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

  // Scene extras: the banner line the unlocks post to; the main screen's
  // next-goal line and the exchange it reads while the first hammer is the
  // goal; one cover per gated tab (AP, karma, emerald), shown while the tab
  // is off, which answers a tap with what opens it, in the tip banner.
  game::BannerQueue* Banners = nullptr;
  engine::Label* GoalTxt = nullptr;
  game::BuyAPScript* BuyAPScript = nullptr;
  std::array<engine::GameObject*, 3> TabLocks{};
  engine::Label* TipText = nullptr;
  engine::AnimationPlayer* TipAnimation = nullptr;  // clips "TipIn", "TipOut"

  static constexpr int kTopLevel = 5;
  static constexpr float kBannerSeconds = 3.f;
  static constexpr float kTipSeconds = 2.5f;
  // The gated tabs, as the level table's columns and TabLocks' order.
  enum class Tab { AP, Karma, Donat };

  void Start() override;
  void Update(float) override { CheckOnLevel(); }
  void CheckOnLevel();
  void Unlocked(const std::string& unlockedStuff);
  void undoAnim();
  void StartLvlCheck();

  // What opens `tab` and how far the player is ("FORGE opens at 500 money —
  // 320 / 500"); empty while the tab works. Read from the level table.
  std::string LockText(Tab tab) const;
  // What opens next and the way there; empty from the level that opens the
  // last tab.
  std::string GoalText() const;
  // A tap on a locked tab: its LockText as a banner.
  void ExplainLock(Tab tab);

 protected:
  void RegisterOperations() override;

 private:
  // The goal line, built again only when what it reads moved.
  // The level, the shown progress and money (power of 1000, digits), the
  // exchange's state and second, AP held, the exchange's price.
  engine::CachedText<int, std::pair<int, double>, std::pair<int, double>, bool, long, bool, float>
      goal_;
};

}  // namespace game
