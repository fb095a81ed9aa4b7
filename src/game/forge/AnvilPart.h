#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The four anvil parts bought with AP.
class AnvilPart : public engine::Component {
 public:
  int SpriteRenderInt = 0;  // part level
  float APToBuy = 0.f;      // price of the next level
  float StartAPToBuy = 0.f; // the scene's first price, restored by a new game
};

class WAIST final : public AnvilPart {
  TF_COMPONENT(WAIST)
};

class BASE final : public AnvilPart {
  TF_COMPONENT(BASE)
};

class HORN final : public AnvilPart {
  TF_COMPONENT(HORN)
};

class HEEL final : public AnvilPart {
  TF_COMPONENT(HEEL)
};

}  // namespace game
