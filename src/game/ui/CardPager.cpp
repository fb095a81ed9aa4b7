/*
 * Pages through the cards by moving them: Show stacks the current page's cards in a column and
 * parks the others at kParkedX.
 */
#include "game/ui/CardPager.h"

#include <algorithm>
#include <string>

namespace game {

int CardPager::PageCount() const {
  // Rounds up so a part-filled page counts: 11 cards at 5 a page give 15 / 5 = 3.
  return static_cast<int>((cards.size() + static_cast<std::size_t>(cardsPerPage) - 1) /
                          static_cast<std::size_t>(cardsPerPage));
}

void CardPager::Show(int wanted) {
  page = std::clamp(wanted, 0, PageCount() - 1);
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // On page 1 with 5 a page, card 7 gets slot 2.
    const int slot = static_cast<int>(i) - page * cardsPerPage;
    const bool shown = slot >= 0 && slot < cardsPerPage;
    cards[i]->transform.position.x = shown ? 0.f : kParkedX;
    cards[i]->transform.position.y = firstCardY - cardStep * static_cast<float>(shown ? slot : 0);
  }
  if (pageText) pageText->text = std::to_string(page + 1) + " / " + std::to_string(PageCount());
  if (prev) prev->interactable = page > 0;
  if (next) next->interactable = page + 1 < PageCount();
}

}  // namespace game
