#pragma once

#include <array>

#include "game/core/GameComponent.h"

namespace game {

class NastrokiaPers;

// Scene glue for the setup screen: the look button of the look on show is
// lit as the one chosen; while CONFIRM is off a line under the looks says
// why; Enter in the name field takes the look on show, as its button would,
// and confirms once that makes CONFIRM live.
class SetupGuide : public engine::Component {
  TF_COMPONENT(SetupGuide)
 public:
  game::NastrokiaPers* Setup = nullptr;
  std::array<engine::GameObject*, 4> looks{};  // the look buttons, in look order
  engine::GameObject* why = nullptr;           // shown while CONFIRM is off

  engine::Color chosen;  // the lit look button's colour
  engine::Color other;   // the others'

  static constexpr const char* kWhy = "type a name, then pick a look";

  // The look the setup screen's smith wears now.
  int ShownLook() const;
  void SubmitName();
  void Update(float dt) override;
};

}  // namespace game
