#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The line over everything while progress cannot be kept: the banner is
// shown while the prefs store says it cannot write, over whichever screen the
// camera shows. The game decides; the front ends only draw the scene.
class StoreBanner : public engine::Component {
  TF_COMPONENT(StoreBanner)
 public:
  engine::GameObject* Banner = nullptr;  // a canvas of its own, not this component's object
  engine::GameObject* MainCamera = nullptr;

  void Start() override { Follow(); }
  void Update(float) override { Follow(); }

 private:
  void Follow();
};

}  // namespace game
