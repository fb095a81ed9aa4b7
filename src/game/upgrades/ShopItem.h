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
  // Writes the price and the gain of `level` on the card and gives the price
  // the wallet must hold, discounted and widened as the row says.
  virtual double Offer(int level) = 0;
  // What a purchase takes; by default the price itself.
  virtual double Charge(int level, double price) const;
  // Writes the card's texts past the last level.
  virtual void ShowFinished() = 0;
  // Asked once `level` is affordable, before the card goes live.
  virtual Refusal Refuse(int level);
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
};

}  // namespace game
