#pragma once

#include <string>

#include "game/core/GameComponent.h"

namespace game {

// The player record: level and name.
class TutorialPlayer {
 public:
  int Level = 0;
  std::string name = "00";
};

// Level unlocks.
class Tutorial : public engine::Component {
  TF_COMPONENT(Tutorial)
 public:
  bool Lvl1AnimPlay = false;
  bool Lvl2AnimPlay = false;
  bool Lvl3AnimPlay = false;
  bool Lvl4AnimPlay = false;
  TutorialPlayer player;
};

}  // namespace game
