#pragma once

#include "game/ui/ShopPanel.h"

namespace game {

// Panel 3, the karma store and the sacrifice.
class KarmaButtonScript : public ShopPanel {
  TF_COMPONENT(KarmaButtonScript)
 public:
  engine::AnimationPlayer* Animation1 = nullptr;

 protected:
  int Number() const override { return 3; }
  Clips3 Clips() const override { return {{{Animation1, "KarmaImageAnim1", "KarmaImageAnim2"}}}; }
};

}  // namespace game
