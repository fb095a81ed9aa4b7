/*
 * Watches the item's purchase count from frame to frame and turns a change into a chime and a
 * decaying tint over the colour Awake read from the card.
 */
#include "game/ui/CardFeedback.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/upgrades/ShopItem.h"

namespace game {

void CardFeedback::Awake() {
  engine::GameObject& card = gameObject();
  card.AddButton().repeatWhileHeld = true;
  base_ = card.AddImage().color;
  chime_ = &card.AddAudioSource();
  chime_->clip = "purchase";
  chime_->volume = 0.6f;
}

void CardFeedback::Update(float dt) {
  if (!item) return;
  if (item->purchases() != seen_) {
    seen_ = item->purchases();
    flash_ = 1.f;
    const engine::AudioSource* clicks = scene().clickSound();
    if (!(clicks && clicks->mute)) chime_->Play();
  } else {
    flash_ = std::max(0.f, flash_ - dt / flashSeconds);
  }
  // Eased out: bright at once, then a soft fall back to the card's colour.
  gameObject().AddImage().color = engine::Mixed(base_, kFlashColor, flash_ * flash_ * 0.8f);
  const int owned = item->owned();
  levelText_.Write(
      level, [owned] { return owned >= 0 ? fmt::format("Lv {0}", owned) : std::string(); }, owned);
}

}  // namespace game
