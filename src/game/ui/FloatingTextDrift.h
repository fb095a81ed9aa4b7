#pragma once

#include <memory>

#include "game/core/GameComponent.h"

namespace game {

// A floating text its owner no longer animates (a newer one took its place)
// goes on rising and fading by itself and is removed `life` seconds after its
// first animated frame, so texts never pile up over the panels.
class FloatingTextDrift : public engine::Component {
  TF_COMPONENT(FloatingTextDrift)
 public:
  // The text the owner animates itself; this one stands aside while it is that.
  const std::weak_ptr<engine::GameObject>* lead = nullptr;
  float rise = 0.2f;   // world units a frame
  float fade = 0.01f;  // alpha a frame
  float life = 2.f;    // seconds

  void Update(float dt) override;

 private:
  bool removalStarted_ = false;
};

}  // namespace game
