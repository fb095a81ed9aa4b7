#pragma once

#include <vector>

#include "game/core/ArrayToText.h"
#include "game/forge/ForgeTables.h"
#include "game/upgrades/ShopItem.h"

namespace game {

class AdToBonus;
class AnvilPointsScript;
class Button8;

// The four anvil parts bought with AP, level by level. Each level redraws
// the part on the anvil and multiplies the AP per press. The label and the
// affordability test take the full price; only the charge is discounted, so
// a purchase never takes the balance below zero. Levels past the top (the
// golden anvil) read "MAXIMUM" and are drawn from the same sheet. The buy
// button is the one on the component's own object (its card).
class AnvilPart : public ShopItem {
 public:
  game::Button8* Button8 = nullptr;  // SaleOnEverything lowers the charge
  game::AnvilPointsScript* AnvilPointsScript = nullptr;
  game::AdToBonus* AdToBonus = nullptr;                  // purchases made during the x2 bonus
  std::vector<const engine::Sprite*> AnvlilPartSprites;  // by level
  engine::GameObject* Part = nullptr;                    // drawn on the anvil: "WAIST.Waist" ...
  engine::Label* UpgName = nullptr;
  engine::Label* UpgMoney = nullptr;
  int SpriteRenderInt = 0;   // part level
  float APToBuy = 0.f;       // price of the next level, before the discount
  float StartAPToBuy = 0.f;  // the scene's first price, restored by a new game
  bool isPressed = false;

  void Start() override;
  void Update(float dt) override;

  void ButtonClick();

  double Price(int level) const override;

  const forge::AnvilPartRow& row() const { return row_; }

 protected:
  explicit AnvilPart(const forge::AnvilPartRow& row) : row_(row) {}

  void RegisterOperations() override;
  int Levels() const override { return row_.levels; }
  Place Where(int level) const override;
  void Show(int level) override;
  double Charge(int level, double price) const override;
  void ShowFinished() override;
  void Apply(int level) override;
  void SetLive(bool interactable, bool dimmed) override;

 private:
  const forge::AnvilPartRow& row_;
  SlotLabel moneyText_;
};

#define TF_ANVIL_PART(Name, row)        \
  class Name final : public AnvilPart { \
    TF_COMPONENT(Name)                  \
   public:                              \
    Name() : AnvilPart(forge::row) {}   \
  };

TF_ANVIL_PART(WAIST, kWaist)
TF_ANVIL_PART(BASE, kBase)
TF_ANVIL_PART(HORN, kHorn)
TF_ANVIL_PART(HEEL, kHeel)
#undef TF_ANVIL_PART

}  // namespace game
