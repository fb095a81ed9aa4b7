#pragma once

#include "game/core/GameComponent.h"

namespace game {

// Save and load, offline production and the advertising listener.
class OfflineScript : public engine::Component {
  TF_COMPONENT(OfflineScript)
 public:
  bool NoAds = false;
  bool OfflineProgressCheck = false;

  // The save cycle fills these in: write every saved entry, restore them, and
  // reset every component to a new game (which ends with a save).
  void Save() {}
  void Load() {}
  void LoadNull() {}
};

}  // namespace game
