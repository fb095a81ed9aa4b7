#pragma once

#include "game/core/GameComponent.h"

namespace game {

// Karma-store ladders bought with karma.
class KarmaStoreLadder : public engine::Component {
 public:
  int PlaceUpgrade1 = 1;  // next level to buy
  bool UpgradeGetClicked1 = false;
};

class Button1 final : public KarmaStoreLadder {
  TF_COMPONENT(Button1)
};

class Button2 final : public KarmaStoreLadder {
  TF_COMPONENT(Button2)
};

class Button3 final : public KarmaStoreLadder {
  TF_COMPONENT(Button3)
};

class Button4 final : public KarmaStoreLadder {
  TF_COMPONENT(Button4)
};

class Button6 final : public KarmaStoreLadder {
  TF_COMPONENT(Button6)
};

class Button7 final : public KarmaStoreLadder {
  TF_COMPONENT(Button7)
};

class Button9 final : public KarmaStoreLadder {
  TF_COMPONENT(Button9)
};

}  // namespace game
