#pragma once

#include "game/core/GameComponent.h"

namespace game {

// The area outside the standard panel.
class BoxOutColliderScript : public engine::Component {
  TF_COMPONENT(BoxOutColliderScript)
 public:
};

}  // namespace game
