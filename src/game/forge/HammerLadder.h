#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The hammer ladder bought with AP. Ham1 owns the drawn-hammer index.
class HammerLadder : public engine::Component {
 public:
  bool ButActive = false;  // the hammer is bought
};

class Ham1 final : public HammerLadder {
  TF_COMPONENT(Ham1)
 public:
  int SpriteRenderInt = 0;  // 0 none, 1 to 8 the AP hammers, 9 the emerald hammer
};

class Ham2 final : public HammerLadder {
  TF_COMPONENT(Ham2)
};

class Ham3 final : public HammerLadder {
  TF_COMPONENT(Ham3)
};

class Ham4 final : public HammerLadder {
  TF_COMPONENT(Ham4)
};

class Ham5 final : public HammerLadder {
  TF_COMPONENT(Ham5)
};

class Ham6 final : public HammerLadder {
  TF_COMPONENT(Ham6)
};

class Ham7 final : public HammerLadder {
  TF_COMPONENT(Ham7)
};

class Ham8 final : public HammerLadder {
  TF_COMPONENT(Ham8)
};

}  // namespace game
