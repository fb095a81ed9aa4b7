#pragma once

#include "game/ui/ShopPanel.h"

namespace game {

// Panel 2, the hammers and anvil parts with the money-to-AP exchange below.
class HamButtonScript : public ShopPanel {
  TF_COMPONENT(HamButtonScript)
 public:
  engine::AnimationPlayer* Animation1 = nullptr;  // the panel
  engine::AnimationPlayer* Animation2 = nullptr;  // the hammers and parts
  engine::AnimationPlayer* Animation3 = nullptr;  // the exchange
  engine::Image* Countour = nullptr;              // not acted on

  void StartDefaultAnimationsHammers_Anvils() { Play(Animation2, "HamUpgardesAnim1"); }
  void StopDefaultAnimationsHammers_Anvils() { Play(Animation2, "HamUpgardesAnim2"); }
  void StartBuyAPAnim() { Play(Animation3, "BuyApUpg1"); }
  void StopBuyAPAnim() { Play(Animation3, "BuyApUpg2"); }

 protected:
  int Number() const override { return 2; }
  Clips3 Clips() const override {
    return {{{Animation1, "HamImageAnim1", "HamImageAnim2"},
             {Animation2, "HamUpgardesAnim1", "HamUpgardesAnim2"},
             {Animation3, "BuyApUpg1", "BuyApUpg2"}}};
  }

 private:
  static void Play(engine::AnimationPlayer* player, const char* clip) {
    if (player) player->Play(clip);
  }
};

}  // namespace game
