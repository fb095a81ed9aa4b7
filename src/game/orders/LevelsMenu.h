#pragma once

#include <array>
#include <string>

#include "game/core/GameComponent.h"

namespace game {

class LevelsSwordGenerator;
class LevelSwordGenerator2;
class LevelSwordGenerator3;

// The orders panel: opens and closes the list of the three order slots,
// shows the rating title and decides every frame which order stands at the
// top of the list, the only one that may be accepted.
class LevelsMenu : public engine::Component {
  TF_COMPONENT(LevelsMenu)
 public:
  LevelsMenu();

  game::LevelsSwordGenerator* LevelsSwordGenerator = nullptr;
  game::LevelSwordGenerator2* LevelSwordGenerator2 = nullptr;
  game::LevelSwordGenerator3* LevelSwordGenerator3 = nullptr;
  engine::AnimationPlayer* CameraAnim = nullptr;
  engine::GameObject* DefaultCanvas = nullptr;
  engine::GameObject* ThisCanvas = nullptr;
  engine::GameObject* CurButton1 = nullptr;
  engine::GameObject* CurButton2 = nullptr;
  engine::GameObject* CurButton3 = nullptr;
  engine::Label* CurLevel = nullptr;
  std::array<std::string, 10> RatingNames;
  int WhichIsFirst = 1;
  bool isOpen = false;
  // The anvil's collider takes no press while the panel is open.
  engine::Collider2D* AnvilCollider = nullptr;

  void Update(float dt) override;
  void OpenOrders();
  void CloseOrders();
  void CloseIfOpen() {
    if (isOpen) CloseOrders();
  }
  int WhichIsHigher();

 protected:
  void RegisterOperations() override;
};

}  // namespace game
