/*
 * Reads the mute flag after MuteMusic has run, so the caption and colour show the resulting state;
 * without music they show "on".
 */
#include "game/ui/MuteButtonLook.h"

#include "game/core/ButtonClicker.h"

namespace game {

void MuteButtonLook::Toggle() {
  ButtonClicker->MuteMusic();
  const bool muted = music && music->mute;
  if (caption) caption->text = muted ? "OFF" : "\u266A";
  if (face) face->color = muted ? offColor : onColor;
}

}  // namespace game
