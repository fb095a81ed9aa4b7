#pragma once

#include "game/core/GameComponent.h"

namespace game {

// Save and load, offline production and the advertising listener.
class OfflineScript : public engine::Component {
  TF_COMPONENT(OfflineScript)
 public:
  bool NoAds = false;
  bool OfflineProgressCheck = false;
  
  // Restores every component from the prefs store; filled in with the save cycle.
  void Load() {}
};

}  // namespace game
