#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/GameComponent.h"

namespace game {

class AdToBonus;
class BannerQueue;
class BASE;
class ButtonClicker;
class DonatScript;
class HEEL;
class HORN;
class Ham1;
class KarmaScript;
class LevelsSwordGenerator;
class OfflineScript;
class WAIST;

// The eighteen achievements: every frame each unearned one is checked against
// its goal; a reached goal shows the banner, pays its emeralds and is marked
// earned. Earned ones are drawn as trophies. The last one, for all the
// others, is read from the snapshot GobletCheck takes, not from the flags.
class Achivements : public engine::Component {
  TF_COMPONENT(Achivements)
 public:
  static constexpr int kCount = 18;

  game::OfflineScript* OfflineScript = nullptr;
  game::Ham1* Ham1 = nullptr;
  game::BASE* BASE = nullptr;
  game::HEEL* HEEL = nullptr;
  game::HORN* HORN = nullptr;
  game::WAIST* WAIST = nullptr;
  game::KarmaScript* KarmaScript = nullptr;
  game::ButtonClicker* ButtonClicker = nullptr;
  game::AdToBonus* AdToBonus = nullptr;
  game::LevelsSwordGenerator* LevelsSwordGenerator = nullptr;
  game::DonatScript* DonatScript = nullptr;
  engine::AnimationPlayer* Animation1 = nullptr;  // the banner's clips
  engine::Label* TaskText = nullptr;
  engine::Label* ResultText = nullptr;
  std::array<bool, kCount> Achivement{};      // Achivement1 to Achivement18
  std::array<bool, kCount> AchivementsAll{};  // the flags as of the last GobletCheck
  std::vector<engine::GameObject*> goblets;   // trophy i is achievement i + 1
  // Scene extra: the banner line; the banner waits there for its turn (of
  // several in one frame, the last is shown).
  game::BannerQueue* Banners = nullptr;

  void Start() override;
  void Update(float dt) override;

  void ShowAchivement(const std::string& task, const std::string& result);
  void CloseAnim();
  void GobletCheck();
  void LastAchiv();

  // The banner texts of achievement `number` (1 to 18), for the trophy panel.
  struct Texts {
    const char* title;
    const char* result;
  };
  static Texts TextsOf(int number);

 protected:
  void RegisterOperations() override;
};

}  // namespace game
