#pragma once

#include <string>

#include "game/core/GameComponent.h"
#include "game/persistence/OfflineScript.h"

namespace game {

// Character setup and first start.
class NastrokiaPers : public engine::Component {
  TF_COMPONENT(NastrokiaPers)
 public:
  bool FirstStart = false;  // a missing store entry counts as true
  int SkinInt = 0;
  std::string PlayerName = "00";
  game::OfflineScript* OfflineScript = nullptr;

  // The second of the two loads at start (the anvil's is the first).
  void Start() override {
    if (OfflineScript) OfflineScript->Load();
  }
};

}  // namespace game
