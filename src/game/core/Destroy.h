#pragma once

#include "game/core/GameComponent.h"

namespace game {

// Removes its own object `time` seconds after its start.
class Destroy : public engine::Component {
  TF_COMPONENT(Destroy)
 public:
  float time = 1.f;
  void Start() override { scene().Destroy(gameObject(), time); }
};

}  // namespace game
