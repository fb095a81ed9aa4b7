#pragma once

#include "game/core/GameComponent.h"

namespace game {

// Emerald offers raising the money per press.
class DnUpg : public engine::Component {};

class DnUpg1 final : public DnUpg {
  TF_COMPONENT(DnUpg1)
};

class DnUpg2 final : public DnUpg {
  TF_COMPONENT(DnUpg2)
};

class DnUpg3 final : public DnUpg {
  TF_COMPONENT(DnUpg3)
};

class DnUpg4 final : public DnUpg {
  TF_COMPONENT(DnUpg4)
};

class DnUpg5 final : public DnUpg {
  TF_COMPONENT(DnUpg5)
};

class DnUpg6 final : public DnUpg {
  TF_COMPONENT(DnUpg6)
};

}  // namespace game
