#include "game/upgrades/ShopItem.h"

namespace game {

void SetBuyable(engine::GameObject* button, bool interactable, bool dimmed) {
  if (!button) return;
  engine::Button& b = button->AddButton();
  b.interactable = interactable;
  b.greyWhenDisabled = false;  // the card's own alpha tells, its colours stay
  button->alpha = dimmed ? 0.5f : 1.f;
}

void ShopItem::Step(int& level, bool& pressed, double& wallet) {
  owned_ = Levels() > 0 ? level - 1 : -1;
  switch (Where(level)) {
    case Place::Outside:
      return;
    case Place::Finished:
      ShowFinished();
      finished_ = true;
      return;
    case Place::OnSale:
      break;
  }
  finished_ = false;
  const double price = Offer(level);
  if (wallet < price) {
    SetLive(false, true);
    return;
  }
  switch (Refuse(level)) {
    case Refusal::Dimmed:
      SetLive(false, true);
      return;
    case Refusal::Explained:
      SetLive(false, false);
      return;
    case Refusal::None:
      break;
  }
  SetLive(true, false);
  if (!pressed) return;  // the press stays kept until a live frame
  const int bought = level;
  const double charge = Charge(bought, price);
  level += 1;
  wallet -= charge;
  pressed = false;
  ++purchases_;
  owned_ = Levels() > 0 ? level - 1 : -1;
  Apply(bought);
}

ShopItem::Place ShopItem::Where(int level) const {
  const int levels = Levels();
  if (levels == 0 || (level >= 1 && level <= levels)) return Place::OnSale;
  return level == levels + 1 ? Place::Finished : Place::Outside;
}

double ShopItem::Charge(int, double price) const {
  return price;
}

ShopItem::Refusal ShopItem::Refuse(int) {
  return Refusal::None;
}

void ShopItem::SetLive(bool interactable, bool dimmed) {
  SetBuyable(&gameObject(), interactable, dimmed);
}

}  // namespace game
