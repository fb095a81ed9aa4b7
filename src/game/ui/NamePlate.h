#pragma once

#include <string>

#include "game/core/GameComponent.h"

namespace game {

class Tutorial;

// The smith's name on a plate in the workshop, as the player record holds
// it (set by the setup's confirm, restored from the save). A record still on
// the untyped "00", or empty, shows no plate.
class NamePlate : public engine::Component {
  TF_COMPONENT(NamePlate)
 public:
  game::Tutorial* Tutorial = nullptr;
  engine::GameObject* Plate = nullptr;
  engine::Label* NameText = nullptr;

  static constexpr const char* kUntyped = "00";

  void Update(float dt) override;

 private:
  std::string shown_;
  bool known_ = false;  // shown_ is what the label holds
};

}  // namespace game
