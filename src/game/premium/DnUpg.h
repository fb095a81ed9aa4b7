#pragma once

#include "engine/TextInputs.h"
#include "game/upgrades/ShopItem.h"

namespace game {

class AdToBonus;
class ButtonClicker;
class DonatScript;

// Emerald offers on the money per press, bought again and again at a price
// set in the scene that neither grows nor is discounted. DnUpg1 to DnUpg3
// multiply PlusTotalClicks; DnUpg4 to DnUpg6 grant nothing yet: a press only
// closes the offer until the next start. The buy button is the one on the
// component's own object, and a press buys at once.
class DnUpg : public ShopItem {
 public:
  struct Row {
    double factor;  // on PlusTotalClicks; 0: the offer grants nothing
  };
  explicit DnUpg(const Row& row) : row_(row) {}

  game::ButtonClicker* ButtonClicker = nullptr;  // unused by DnUpg4 to DnUpg6
  game::DonatScript* DonatScript = nullptr;
  game::AdToBonus* AdToBonus = nullptr;  // purchases made during the x2 bonus
  engine::Label* MoneyText = nullptr;
  bool isClicked = false;  // the offer is closed; nothing here sets it for a boost
  double EmeraldsToGet = 0;

  void Update(float dt) override;
  void ButtonPress();

  double Price(int level) const override;

 protected:
  void RegisterOperations() override;
  int Levels() const override { return 0; }
  void Show(int level) override;
  void ShowFinished() override {}
  Refusal Refusing(int level) const override;
  void Apply(int level) override;

 private:
  bool grants() const { return row_.factor != 0; }
  const Row& row_;
  engine::CachedText<double> moneyText_;
};

namespace dnupg {
inline constexpr DnUpg::Row kDnUpg1{4}, kDnUpg2{16}, kDnUpg3{32};
inline constexpr DnUpg::Row kDnUpg4{0}, kDnUpg5{0}, kDnUpg6{0};
}  // namespace dnupg

#define TF_DNUPG(Name)                \
  class Name final : public DnUpg {   \
    TF_COMPONENT(Name)                \
   public:                            \
    Name() : DnUpg(dnupg::k##Name) {} \
  };

TF_DNUPG(DnUpg1)
TF_DNUPG(DnUpg2)
TF_DNUPG(DnUpg3)
TF_DNUPG(DnUpg4)
TF_DNUPG(DnUpg5)
TF_DNUPG(DnUpg6)
#undef TF_DNUPG

}  // namespace game
