#pragma once

#include <string>

#include "game/core/GameComponent.h"

namespace game {

// Scene glue for the anvil: a press plays its squash and its clink. The clink
// stays quiet while the shop's sounds are muted, as the shop's clicks do.
class AnvilLook : public engine::Component {
  TF_COMPONENT(AnvilLook)
 public:
  std::string hitClip;
  engine::AudioSource* clink = nullptr;
  const engine::AudioSource* effects = nullptr;  // its mute silences the clink

  void OnPress() override {
    if (auto* animation = gameObject().animation()) animation->Play(hitClip);
    if (clink && !(effects && effects->mute)) clink->Play();
  }
};

}  // namespace game
