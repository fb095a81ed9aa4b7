#pragma once

#include <vector>

#include "game/forge/ForgeTables.h"
#include "game/forge/HammerCard.h"

namespace game {

class Ham1;

// The hammer ladder bought with AP, one card per hammer, in no fixed order.
// A purchase makes the smith hold that hammer and applies its AP effect
// (the first adds, the others multiply). Ham1 leads the family: it owns the
// drawn-hammer index and the two picture lists and draws the hammer every
// frame; the members differ only by their table row.
class HammerLadder : public HammerCard {
 public:
  game::Ham1* HamLegacy = nullptr;                  // the ladder's leader; Ham1 itself for Ham1
  std::vector<const engine::Sprite*> Hamsprites;    // heads, by index
  std::vector<const engine::Sprite*> Sticksprites;  // handles, by index
  engine::Label* HamName = nullptr;

  void Start() override;

  double Price(int level) const override;

 protected:
  explicit HammerLadder(const forge::HammerRow& row);

  double& Wallet() override;
  engine::Label* NameLabel() const override { return HamName; }
  void Show(int level) override;
  void Apply(int level) override;

 private:
  const forge::HammerRow& row_;
};

class Ham1 final : public HammerLadder {
  TF_COMPONENT(Ham1)
 public:
  Ham1() : HammerLadder(forge::kHammers[0]) { HamLegacy = this; }

  int SpriteRenderInt = 0;                    // 0 none, 1 to 8 the AP hammers, 9 the emerald hammer
  engine::GameObject* HamSprite = nullptr;    // head in the smith's hand
  engine::GameObject* StickSprite = nullptr;  // handle in the smith's hand

  void Start() override;

  static constexpr const char* kHeadSheet = "Sprites/HamSprites";
  static constexpr const char* kHandleSheet = "Sprites/StickSprites";

 protected:
  void BeforeStep() override;
};

#define TF_HAMMER(Name, row)                       \
  class Name final : public HammerLadder {         \
    TF_COMPONENT(Name)                             \
   public:                                         \
    Name() : HammerLadder(forge::kHammers[row]) {} \
  };

TF_HAMMER(Ham2, 1)
TF_HAMMER(Ham3, 2)
TF_HAMMER(Ham4, 3)
TF_HAMMER(Ham5, 4)
TF_HAMMER(Ham6, 5)
TF_HAMMER(Ham7, 6)
TF_HAMMER(Ham8, 7)
#undef TF_HAMMER

}  // namespace game
