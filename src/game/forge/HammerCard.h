#pragma once

#include <string_view>

#include "game/core/ArrayToText.h"
#include "game/upgrades/ShopItem.h"

namespace game {

class AdToBonus;
class AnvilPointsScript;
class Button8;

// A hammer card bought once: the eight AP hammers and the emerald hammer.
// Every frame the card shows its discounted price, rounded to one decimal;
// bought or unaffordable it is dimmed (its widgets at half alpha, colours
// kept, the button off); a press kept until a live frame buys it. Members
// give the wallet, the affordability price, the charge and the effect.
class HammerCard : public ShopItem {
 public:
  game::AnvilPointsScript* AnvilPointsScript = nullptr;
  game::AdToBonus* AdToBonus = nullptr;  // purchases made during the x2 bonus
  game::Button8* Button8 = nullptr;      // SaleOnEverything lowers the price
  bool isPressed = false;
  bool ButActive = false;  // bought
  float APToBuy = 0.f;     // price before the discount, a scene value
  engine::Label* APMoney = nullptr;
  engine::Button* HamButton = nullptr;
  engine::Image* HamImg = nullptr;

  void Update(float dt) override;

  void PressBut();
  void UnInteractBut();

 protected:
  HammerCard(std::string_view priceFormat, int priceSlot)
      : priceFormat_(priceFormat), priceSlot_(priceSlot) {}

  void RegisterOperations() override;
  // Runs first in every frame, whatever the card's state.
  virtual void BeforeStep() {}
  virtual double& Wallet() = 0;
  // The name label dimmed with the card, if the card has one.
  virtual engine::Label* NameLabel() const { return nullptr; }

  // APToBuy x SaleOnEverything in single precision, widened.
  double Discounted() const;
  // Writes the price label.
  void ShowPrice();

  int Levels() const override { return 1; }
  void ShowFinished() override;
  void SetLive(bool interactable, bool dimmed) override;

 private:
  void SetAlpha(float alpha);
  std::string_view priceFormat_;
  int priceSlot_;
  SlotLabel priceText_;
};

}  // namespace game
