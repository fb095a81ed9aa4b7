#pragma once

#include "engine/GameObject.h"
#include "game/core/GameComponent.h"

namespace game {

// Sets the buy button of a shop card. A card that cannot be bought now is
// dimmed to half alpha, its colours kept, unless it shows why on its own.
void SetBuyable(engine::GameObject* button, bool interactable, bool dimmed);
inline void SetBuyable(engine::GameObject* button, bool interactable) {
  SetBuyable(button, interactable, !interactable);
}

// What an item asks for one level, read by the card's looks, bulk buying,
// the runner and tools instead of the card's texts.
struct ShopQuote {
  int level = 0;            // the level for sale (in the item's own count)
  double price = 0;         // what buying it takes from the wallet
  bool affordable = false;  // a press would buy it now: the wallet covers it, nothing withholds it
  bool finished = false;    // past the last level: nothing more to buy
};

// What `count` levels bought one after the other would take.
struct BulkQuote {
  int levels = 0;  // how many of them a wallet covers, from the level for sale
  double price = 0;
};

// A shop item sold level by level from one wallet. The frame step is written
// here once; an item gives its row (levels, price and texts) and its effect
// through the hooks below and calls Step from its Update:
//   past the last level: the finished texts, nothing else;
//   on sale: price and gain shown; unaffordable or refused: the card goes
//   dim; else it is live, and a press kept until then buys the level: the
//   level advances, the wallet pays, the press is used up, the gain applies.
class ShopItem : public engine::Component {
 public:
  // True once past the last level; by default from the frame in which the
  // step shows it, so the card's texts and this answer change together.
  virtual bool finished() const { return finished_; }
  // For the card's looks: purchases made so far in this run, and the levels
  // owned as of the last step (-1 for an item without levels).
  int purchases() const { return purchases_; }
  int owned() const { return owned_; }

  // The level for sale as of the last step, after its purchase if it made
  // one; finished as finished() is.
  const ShopQuote& Quote() const { return quote_; }
  // `level` as the item stands now, from `wallet`. No side effects.
  ShopQuote QuoteAt(int level, double wallet) const;
  // Up to `count` levels from the one for sale, each bought while `wallet`
  // still covers it, at the prices as they stand now (exact for an item
  // whose purchases leave the later prices alone).
  BulkQuote QuoteMany(int count, double wallet) const;
  // The price `level` asks the wallet to hold, discounted and widened as the
  // row says. No side effects.
  virtual double Price(int level) const = 0;

 protected:
  enum class Place { OnSale, Finished, Outside };
  // Why an affordable level is not for sale now.
  enum class Refusal {
    None,
    Dimmed,     // dimmed like an unaffordable card
    Explained,  // the item's labels say why, so the card keeps its alpha
  };

  // One frame on the item's own level and kept-press fields, paid from
  // `wallet`.
  void Step(int& level, bool& pressed, double& wallet);

  // Levels 1 to Levels() are for sale, Levels() + 1 is past the end; 0: the
  // item never ends.
  virtual int Levels() const = 0;
  // Where `level` stands; by default as Levels() says, any other level shows
  // nothing.
  virtual Place Where(int level) const;
  // Writes the price and the gain of `level` on the card.
  virtual void Show(int level) = 0;
  // What a purchase takes; by default the price itself.
  virtual double Charge(int level, double price) const;
  // Writes the card's texts past the last level.
  virtual void ShowFinished() = 0;
  // Whether an affordable `level` is withheld now, and why. No side effects.
  virtual Refusal Refusing(int level) const;
  // Asked once `level` is affordable, before the card goes live: the texts
  // for `refusal` (Refusal::None included, to undo an earlier one).
  virtual void ShowRefusal(int level, Refusal refusal);
  // The gain of `level`, once it is paid and the level advanced.
  virtual void Apply(int level) = 0;
  // Live or dim: by default the buy button on the item's own object.
  virtual void SetLive(bool interactable, bool dimmed);

  // Until the first step decides, the card takes no click (clicks may be
  // queued before the first frame).
  void Awake() override { SetLive(false, false); }

 private:
  bool finished_ = false;
  int purchases_ = 0;
  int owned_ = -1;
  ShopQuote quote_;
};

}  // namespace game
