/*
 * Binds the dialog's operations; Yes hides the dialog and then calls LoadNull, while No only hides
 * it.
 */
#include "game/ui/ResetDialog.h"

#include "game/persistence/OfflineScript.h"

namespace game {

void ResetDialog::RegisterOperations() {
  Operation("Ask", [this] { Ask(); });
  Operation("Yes", [this] { Yes(); });
  Operation("No", [this] { No(); });
}

void ResetDialog::Yes() {
  Show(false);
  OfflineScript->LoadNull();
}

}  // namespace game
