#pragma once

#include "game/core/GameComponent.h"

namespace game {

class OfflineScript;

// The developer's new-game button asks first: a whole save is one click away.
class ResetDialog : public engine::Component {
  TF_COMPONENT(ResetDialog)
 public:
  engine::GameObject* Dialog = nullptr;
  game::OfflineScript* OfflineScript = nullptr;

  void Ask() { Show(true); }
  void Yes();
  void No() { Show(false); }

  static constexpr const char* kQuestion = "Start a new game? All progress is lost.";

 protected:
  void RegisterOperations() override;

 private:
  void Show(bool shown) {
    if (Dialog) Dialog->SetActive(shown);
  }
};

}  // namespace game
