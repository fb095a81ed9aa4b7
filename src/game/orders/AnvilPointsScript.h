#pragma once

#include "engine/TextInputs.h"
#include "game/core/ArrayToText.h"
#include "game/core/GameComponent.h"

namespace game {

class LevelsSwordGenerator;
class LevelSwordGenerator2;
class LevelSwordGenerator3;
class OfflineScript;

// Anvil points (AP) and the order progress bar. Shows the AP balance, the
// progress of the order in work as a percentage and a coloured fill bar, and
// marks the order in work done once the AP earned reach its requirement.
class AnvilPointsScript : public engine::Component {
  TF_COMPONENT(AnvilPointsScript)
 public:
  game::OfflineScript* OfflineScript = nullptr;  // wired; not used here
  game::LevelsSwordGenerator* LevelsSwordGenerator = nullptr;
  game::LevelSwordGenerator2* LevelSwordGenerator2 = nullptr;
  game::LevelSwordGenerator3* LevelSwordGenerator3 = nullptr;
  double TotalAnvilPoints = 0;
  double PlusAnvilPoints = 0;   // AP per press
  double DeltaAnvilPoints = 0;  // AP earned towards the order in work
  double ReqAPToLevelUp = 0;    // AP the order in work needs; 0: no order
  double PrecentAP = 0;
  float collo1 = 0.f;  // green while red turns yellow; latched once it reaches 1
  float collo2 = 0.f;  // red while yellow turns green
  engine::Label* TotalAPText = nullptr;
  engine::Label* TotalAPStore = nullptr;
  engine::Label* ReqAP = nullptr;
  engine::Image* PrecentImg = nullptr;

  void Update(float dt) override;

  static constexpr engine::Color kIdleColor{0.858f, 0.517f, 0.443f, 1.f};
  static constexpr engine::Color kOverColor{0.03f, 1.f, 0.f, 1.f};

 private:
  SlotLabel totalAPText_;
  SlotLabel totalAPStore_;
  engine::CachedText<int, double> reqAPText_;
};

}  // namespace game
