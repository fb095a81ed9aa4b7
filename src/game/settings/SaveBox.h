#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/GameComponent.h"

namespace game {

class OfflineScript;

// The save's export and import inside the game, in the settings box. The
// export is the same text as the client's --export-save; an import goes
// through the same checks as --import-save and is refused, nothing changed,
// with the first bad line or missing key. An accepted text is taken between
// two frames by the host (a running scene would save over it), which keeps
// the replaced save beside the store and starts again on the new one.
class SaveBox : public engine::Component {
  TF_COMPONENT(SaveBox)
 public:
  game::OfflineScript* OfflineScript = nullptr;
  engine::Label* Note = nullptr;              // what the last export or import did
  engine::GameObject* PasteButton = nullptr;  // shown where the front end can paste

  void Start() override;

  void Export();
  void ChooseFile();
  void Paste();
  // A save's text from the player (a file, a paste, a dropped file).
  void Import(const std::string& text);
  // The accepted import, once: the host takes it after the frame.
  std::optional<std::string> TakePending();
  void ShowNote(const std::string& text);

  // The store entries an import leaves alone: the player's settings and statistics.
  static std::vector<std::string> KeptKeys();

 protected:
  void RegisterOperations() override;

 private:
  std::optional<std::string> pending_;
};

}  // namespace game
