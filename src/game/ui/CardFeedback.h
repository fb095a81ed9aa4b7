#pragma once

#include "engine/TextInputs.h"
#include "game/core/GameComponent.h"

namespace game {

class ShopItem;

// A shop card answers a purchase: its own chime (quiet while the click sounds
// are muted), a short warm flash of the card, and its level ("Lv 7") for an
// item sold level by level. A card held down repeats its press.
class CardFeedback : public engine::Component {
  TF_COMPONENT(CardFeedback)
 public:
  const ShopItem* item = nullptr;
  engine::Label* level = nullptr;  // may be null: no level shown
  float flashSeconds = 0.4f;

  void Awake() override;
  void Update(float dt) override;

  float flash() const { return flash_; }  // 1 at a purchase, down to 0

  static constexpr engine::Color kFlashColor{1.f, 0.86f, 0.52f, 1.f};

 private:
  int seen_ = 0;
  float flash_ = 0.f;
  engine::Color base_{};
  engine::AudioSource* chime_ = nullptr;
  engine::CachedText<int> levelText_;
};

}  // namespace game
