#pragma once

#include <string>

#include "game/core/GameComponent.h"

namespace game {

// Scene glue for the anvil: a press plays its squash.
class AnvilLook : public engine::Component {
  TF_COMPONENT(AnvilLook)
 public:
  std::string hitClip;

  void OnPress() override {
    if (auto* animation = gameObject().animation()) animation->Play(hitClip);
  }
};

}  // namespace game
