#pragma once

#include <string>

#include "engine/GameObject.h"

// What the emerald offers of the panel share: paying from the wallet, the two
// labels of an offer button and its live state.
namespace game {

// Pays `price` from `wallet` when it covers it. A spend checks the balance at
// the moment it runs: two clicks in one frame (or a call from outside) must
// not take the wallet below zero.
bool Spend(double& wallet, double price);

// Writes `first` and `second` into the first two labels under `button`, in
// hierarchy order; a button with fewer labels gets what fits.
void WriteOfferLabels(engine::GameObject* button, const std::string& first,
                      const std::string& second);

// The offer's button is live exactly when `emeralds` covers `price`; a dead
// one is dimmed like a shop card.
void SetOfferLive(engine::GameObject* button, double emeralds, double price);

}  // namespace game

namespace game {

// An offer of the emerald panel held by its component (not a scene
// component): its price and the two texts of its button.
class EmeraldOfferButton {
 public:
  explicit EmeraldOfferButton(double m) : money(m) {}

  double money;  // price in emeralds
  std::string txt_money;
  std::string txt_TimeToWarp;  // the second text: factor or length

  bool EnoughMoney(double ReqMoney) const { return ReqMoney >= money; }
  void SetInteract(engine::GameObject* TestButton, double Emeralds) const {
    SetOfferLive(TestButton, Emeralds, money);
  }

 protected:
  // The price in plain decimal form and `second`, onto the button's labels.
  void WriteTexts(engine::GameObject* TestButton, std::string second);
};

}  // namespace game
