#pragma once

#include "game/core/GameComponent.h"

namespace game {

class BannerQueue;

// The line over everything while progress cannot be kept: the standing
// banner is up while the prefs store says it cannot write. The game decides;
// the front ends only draw the scene.
class StoreBanner : public engine::Component {
  TF_COMPONENT(StoreBanner)
 public:
  static constexpr const char* kText = "Progress cannot be saved right now";
  BannerQueue* Banners = nullptr;

  void Start() override { Follow(); }
  void Update(float) override { Follow(); }

 private:
  void Follow();
  int shown_ = -1;  // what was last said: -1 nothing yet, 0 healthy, 1 cannot write
};

}  // namespace game
