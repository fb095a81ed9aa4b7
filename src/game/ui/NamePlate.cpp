/*
 * Copies the player's name to the label when it changes; known_ makes the first frame count as a
 * change even for an empty name.
 */
#include "game/ui/NamePlate.h"

#include "game/ui/Tutorial.h"

namespace game {

void NamePlate::Update(float) {
  const std::string& name = Tutorial->player.name;
  if (known_ && name == shown_) return;
  shown_ = name;
  known_ = true;
  if (NameText) NameText->text = name;
  if (Plate) Plate->SetActive(!name.empty() && name != kUntyped);
}

}  // namespace game
