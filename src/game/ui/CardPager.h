#pragma once

#include <vector>

#include "game/core/GameComponent.h"

namespace game {

// Scene glue for a shop panel: the engine has no scroll view, so the panel
// shows its cards a page at a time and parks the others outside the canvas.
class CardPager : public engine::Component {
  TF_COMPONENT(CardPager)
 public:
  static constexpr float kParkedX = 4000.f;  // outside every screen

  int cardsPerPage = 5;
  float firstCardY = 400.f;
  float cardStep = 200.f;

  std::vector<engine::GameObject*> cards;
  engine::Label* pageText = nullptr;
  engine::Button* prev = nullptr;
  engine::Button* next = nullptr;
  int page = 0;

  int PageCount() const;
  void Show(int wanted);
  void PrevPage() { Show(page - 1); }
  void NextPage() { Show(page + 1); }
};

}  // namespace game
