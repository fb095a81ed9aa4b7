#include "game/ui/BulkBuy.h"

#include <fmt/format.h>

#include "engine/DebugLog.h"
#include "game/core/ArrayToText.h"
#include "game/core/ButtonClicker.h"
#include "game/ui/ShopCardLook.h"
#include "game/upgrades/ShopItem.h"

namespace game {
namespace {

constexpr engine::Color kChosen{0.86f, 0.45f, 0.16f, 1.f};
constexpr engine::Color kOther{0.3f, 0.5f, 0.75f, 1.f};

}  // namespace

void BulkBuy::RegisterOperations() {
  ArgOperation("Press", [this](int card) { Press(card); });
  Operation("One", [this] { Choose(Amount::One); });
  Operation("Ten", [this] { Choose(Amount::Ten); });
  Operation("Max", [this] { Choose(Amount::Max); });
}

void BulkBuy::Press(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= cards.size()) {
    engine::DebugLog::Warning("bulk buy: no card " + std::to_string(index));
    return;
  }
  Card& card = cards[static_cast<std::size_t>(index)];
  switch (amount) {
    case Amount::One:
      *card.pressed = true;
      return;
    // A card held down clicks again and again: it keeps the queue full
    // rather than piling presses up beyond what was asked.
    case Amount::Ten:
      card.queued = std::max(card.queued, kTen);
      return;
    case Amount::Max:
      card.queued = kMaxLevels;
      return;
  }
}

void BulkBuy::Choose(Amount chosen) {
  amount = chosen;
  ShowChoice();
}

void BulkBuy::ShowChoice() {
  const Amount order[] = {Amount::One, Amount::Ten, Amount::Max};
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (choices[i] && choices[i]->image()) {
      choices[i]->image()->color = order[i] == amount ? kChosen : kOther;
    }
  }
}

void BulkBuy::Update(float) {
  if (!shown_) {
    shown_ = true;
    ShowChoice();
  }
  for (Card& card : cards) {
    if (card.awaiting) {
      card.awaiting = false;
      if (*card.pressed) {  // the card was not live: withdraw it, stop here
        *card.pressed = false;
        card.queued = 0;
      }
    }
    if (card.queued > 0) {
      if (card.item->Quote().affordable) {
        *card.pressed = true;
        card.awaiting = true;
        --card.queued;
      } else {
        card.queued = 0;
      }
    }
    Caption(card);
  }
}

// x1 keeps the captions as they were; x10 and MAX show the levels a click
// buys now ("BUY x7") and their cost in all.
void BulkBuy::Caption(Card& card) {
  if (!card.look) return;
  int levels = 0;
  unsigned stamp = 0;
  const std::string* price = nullptr;
  if (amount != Amount::One) {
    const int count = amount == Amount::Ten ? kTen : kMaxLevels;
    const BulkQuote bulk = card.item->QuoteMany(count, Clicker->TotalClicks);
    levels = bulk.levels;
    if (levels > 0) {
      price = &ArrayToText::TextInArrays(bulk.price, card.slot);
      stamp = ArrayToText::Stamp(card.slot);
    }
  }
  if (!card.shown.Changed(static_cast<int>(amount), levels, stamp)) return;
  if (amount == Amount::One) {
    card.look->buyText = buyText;
    card.look->currencyText = currencyText;
  } else if (levels == 0) {
    card.look->buyText = amount == Amount::Ten ? "BUY \u00D710" : "BUY MAX";
    card.look->currencyText = currencyText;
  } else {
    card.look->buyText = fmt::format("BUY \u00D7{0}", levels);
    card.look->currencyText = fmt::format("total {0}$", *price);
  }
}

}  // namespace game
