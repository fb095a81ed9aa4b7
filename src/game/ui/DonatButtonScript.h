#pragma once

#include "game/ui/ShopPanel.h"

namespace game {

// Panel 4, the emerald store, the emerald hammer and the code entry.
class DonatButtonScript : public ShopPanel {
  TF_COMPONENT(DonatButtonScript)
 public:
  engine::AnimationPlayer* Animation1 = nullptr;

 protected:
  int Number() const override { return 4; }
  Clips3 Clips() const override { return {{{Animation1, "DonatImageAnim1", "DonatImageAnim2"}}}; }
};

}  // namespace game
