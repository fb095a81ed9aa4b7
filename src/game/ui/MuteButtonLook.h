#pragma once

#include "game/core/GameComponent.h"

namespace game {

class ButtonClicker;

// Scene glue for the mute button: toggles the sound and shows whether it is on.
class MuteButtonLook : public engine::Component {
  TF_COMPONENT(MuteButtonLook)
 public:
  game::ButtonClicker* ButtonClicker = nullptr;
  const engine::AudioSource* music = nullptr;  // widgets: may be absent
  engine::Label* caption = nullptr;
  engine::Image* face = nullptr;
  engine::Color onColor;
  engine::Color offColor;

  void Toggle();
};

}  // namespace game
