#pragma once

#include "game/orders/OrderSlot.h"

namespace game {

// Order slot 1. Owns the player rating and the order opened last, and serves
// the one accept button and the one done button for all three slots.
class LevelsSwordGenerator final : public OrderSlot {
  TF_COMPONENT(LevelsSwordGenerator)
 public:
  LevelsSwordGenerator();
  bool Accepted = false;
  int WhichBut = 1;
  int PlayerRating = 0;

  bool& AcceptedFlag() override { return Accepted; }
  void PressAccept();
  void PressDone();

 protected:
  void RegisterOperations() override;
};

// Order slot 2.
class LevelSwordGenerator2 final : public OrderSlot {
  TF_COMPONENT(LevelSwordGenerator2)
 public:
  LevelSwordGenerator2();
  bool Accepted2 = false;
  bool& AcceptedFlag() override { return Accepted2; }
};

// Order slot 3.
class LevelSwordGenerator3 final : public OrderSlot {
  TF_COMPONENT(LevelSwordGenerator3)
 public:
  LevelSwordGenerator3();
  bool Accepted3 = false;
  bool& AcceptedFlag() override { return Accepted3; }
};

}  // namespace game
