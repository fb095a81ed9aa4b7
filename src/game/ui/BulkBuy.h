#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/TextInputs.h"
#include "game/core/GameComponent.h"

namespace game {

class ButtonClicker;
class ShopCardLook;
class ShopItem;

// Buy x1 / x10 / MAX on the standard panel. In x1 a card's click is its
// item's press, kept until the level is affordable, as always. In x10 and
// MAX a click queues presses instead: one a frame, as a press is bought,
// each only while the item's quote says a press would buy; the queue ends
// at the first level the money does not cover and at the end of the ladder,
// and a press the card did not take is withdrawn, so nothing is left behind
// to buy later. The card's captions say how many levels a click buys now
// and what they take in all. Made after the items, so it steps after them
// and reads the quotes of the same frame.
class BulkBuy : public engine::Component {
  TF_COMPONENT(BulkBuy)
 public:
  enum class Amount { One, Ten, Max };
  struct Card {
    const ShopItem* item = nullptr;
    bool* pressed = nullptr;                       // the item's kept press
    ShopCardLook* look = nullptr;                  // its "BUY" and currency captions
    int slot = 0;                                  // big-number slot of the total
    int queued = 0;                                // presses still to come
    bool awaiting = false;                         // a queued press is out, not yet seen taken
    engine::TextInputs<int, int, unsigned> shown;  // amount, levels, total's stamp
  };

  game::ButtonClicker* Clicker = nullptr;  // the money
  std::vector<Card> cards;
  std::array<engine::GameObject*, 3> choices{};  // the x1, x10 and MAX buttons
  Amount amount = Amount::One;
  std::string buyText = "BUY";
  std::string currencyText = "coins";

  static constexpr int kTen = 10;
  static constexpr int kMaxLevels = 1000;  // more than any ladder of the panel holds

  void Press(int card);
  void Choose(Amount chosen);
  void Update(float dt) override;

 protected:
  void RegisterOperations() override;

 private:
  void ShowChoice();
  void Caption(Card& card);
  bool shown_ = false;
};

}  // namespace game
