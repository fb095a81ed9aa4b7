#pragma once

#include <vector>

#include "game/core/GameComponent.h"

namespace game {

// Order slots. Slot 1 owns the player rating and the order opened last.
class OrderSlot : public engine::Component {
 public:
  std::vector<int> SwordArray{0, 0, 0};  // hilt, guard, blade
  std::vector<double> SwordSpec{1, 1, 1, 1, 0};
  bool isGenerated = false;
  bool isFirst = false;
  bool isDone = false;
  bool StartedWork = false;
};

class LevelsSwordGenerator final : public OrderSlot {
  TF_COMPONENT(LevelsSwordGenerator)
 public:
  LevelsSwordGenerator() { isFirst = true; }
  bool Accepted = false;
  int WhichBut = 1;
  int PlayerRating = 0;
};

class LevelSwordGenerator2 final : public OrderSlot {
  TF_COMPONENT(LevelSwordGenerator2)
 public:
  bool Accepted2 = false;
};

class LevelSwordGenerator3 final : public OrderSlot {
  TF_COMPONENT(LevelSwordGenerator3)
 public:
  bool Accepted3 = false;
};

}  // namespace game
