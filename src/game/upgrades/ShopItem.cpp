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
  // The hooks it reads have no side effects, so the step's quote is QuoteAt's.
  quote_ = QuoteAt(level, wallet);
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
  Show(level);
  if (wallet < Price(level)) {
    SetLive(false, true);
    return;
  }
  const Refusal refusal = Refusing(level);
  ShowRefusal(level, refusal);
  switch (refusal) {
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
  level += 1;
  wallet -= quote_.price;
  pressed = false;
  ++purchases_;
  owned_ = Levels() > 0 ? level - 1 : -1;
  Apply(bought);
  // The next level at once, for whoever buys again in this frame; an end
  // reached shows from the next step, with the finished texts.
  quote_ = QuoteAt(level, wallet);
  quote_.finished = false;
}

ShopQuote ShopItem::QuoteAt(int level, double wallet) const {
  switch (Where(level)) {
    case Place::Outside:
      return ShopQuote{level, 0, false, false};
    case Place::Finished:
      return ShopQuote{level, 0, false, true};
    case Place::OnSale:
      break;
  }
  const double price = Price(level);
  return ShopQuote{level, Charge(level, price), wallet >= price && Refusing(level) == Refusal::None,
                   false};
}

BulkQuote ShopItem::QuoteMany(int count, double wallet) const {
  BulkQuote bulk;
  for (int level = quote_.level; bulk.levels < count; ++level) {
    const ShopQuote q = QuoteAt(level, wallet);
    if (!q.affordable) break;
    wallet -= q.price;
    bulk.price += q.price;
    ++bulk.levels;
  }
  return bulk;
}

ShopItem::Place ShopItem::Where(int level) const {
  const int levels = Levels();
  if (levels == 0 || (level >= 1 && level <= levels)) return Place::OnSale;
  return level == levels + 1 ? Place::Finished : Place::Outside;
}

double ShopItem::Charge(int, double price) const {
  return price;
}

ShopItem::Refusal ShopItem::Refusing(int) const {
  return Refusal::None;
}

void ShopItem::ShowRefusal(int, Refusal) {}

void ShopItem::SetLive(bool interactable, bool dimmed) {
  SetBuyable(&gameObject(), interactable, dimmed);
}

}  // namespace game
