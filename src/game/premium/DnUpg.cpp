#include "game/premium/DnUpg.h"

#include "engine/NumberText.h"
#include "game/core/ButtonClicker.h"
#include "game/premium/DonatScript.h"
#include "game/services/AdToBonus.h"
#include "game/ui/WidgetText.h"

namespace game {

void DnUpg::RegisterOperations() {
  Operation("ButtonPress", [this] { ButtonPress(); });
}

// One offer that never ends: the step shows the price and sets the button;
// no press is kept from frame to frame.
void DnUpg::Update(float) {
  int level = 1;
  bool pressed = false;
  Step(level, pressed, DonatScript->TotalEmeralds);
}

void DnUpg::ButtonPress() {
  if (!grants()) {
    isClicked = true;
    return;
  }
  // Buys now, through the same step, so the wallet is checked as it stands.
  int level = 1;
  bool pressed = true;
  Step(level, pressed, DonatScript->TotalEmeralds);
}

double DnUpg::Price(int) const {
  return EmeraldsToGet;
}

void DnUpg::Show(int) {
  if (grants() && !isClicked) {
    moneyText_.Write(
        MoneyText, [this] { return engine::GeneralDouble(EmeraldsToGet); }, EmeraldsToGet);
  }
}

ShopItem::Refusal DnUpg::Refusing(int) const {
  return isClicked ? Refusal::Dimmed : Refusal::None;
}

void DnUpg::Apply(int) {
  ApplyBought(AdToBonus, ButtonClicker->PlusTotalClicks,
              [this](double perPress) { return perPress * row_.factor; });
}

}  // namespace game
