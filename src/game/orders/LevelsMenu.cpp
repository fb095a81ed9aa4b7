/*
 * Drives the orders panel and the order list's top entry. Opening and closing switch the camera,
 * the default canvas and the anvil collider once, while Update keeps the panel's own canvas in
 * step with isOpen. Update also derives the title from the rating and the isFirst flags from the
 * buttons' heights; the slots and buttons are used without a null test, so they must be wired.
 */
#include "game/orders/LevelsMenu.h"

#include "game/orders/LevelsSwordGenerator.h"

namespace game {

LevelsMenu::LevelsMenu()
    : RatingNames{"Newbie",       "Apprentice", "Amateur", "Specialist", "Expert",
                  "Professional", "Master",     "DemiGod", "Svarog",     "Hephaestus"} {}

void LevelsMenu::RegisterOperations() {
  Operation("OpenOrders", [this] { OpenOrders(); });
  Operation("CloseOrders", [this] { CloseOrders(); });
}

void LevelsMenu::Update(float /*dt*/) {
  if (ThisCanvas) ThisCanvas->AddCanvas().enabled = isOpen;

  const int rating = LevelsSwordGenerator->PlayerRating;
  // Ratings 0 to 9 pick their own title; anything outside that range gets the last one.
  const std::size_t title = rating < 10 && rating >= 0 ? static_cast<std::size_t>(rating) : 9;
  if (CurLevel) CurLevel->text = "You're a " + RatingNames[title];

  OrderSlot* slots[] = {LevelsSwordGenerator, LevelSwordGenerator2, LevelSwordGenerator3};
  const int first = WhichIsHigher();
  for (int i = 0; i < 3; ++i) slots[i]->isFirst = (i + 1 == first);
}

int LevelsMenu::WhichIsHigher() {
  const float y1 = CurButton1->WorldPosition().y;
  const float y2 = CurButton2->WorldPosition().y;
  const float y3 = CurButton3->WorldPosition().y;
  // Ties go to the later button.
  if (y1 > y2) {
    WhichIsFirst = y1 > y3 ? 1 : 3;
  } else {
    // Heights 5, 5, 3 give button 2, and three equal heights give button 3.
    WhichIsFirst = y2 > y3 ? 2 : 3;
  }
  return WhichIsFirst;
}

void LevelsMenu::OpenOrders() {
  isOpen = true;
  if (CameraAnim) CameraAnim->Play("ToListLevels");
  if (DefaultCanvas) DefaultCanvas->AddCanvas().enabled = false;
  if (AnvilCollider) AnvilCollider->enabled = false;
}

void LevelsMenu::CloseOrders() {
  isOpen = false;
  if (CameraAnim) CameraAnim->Play("ToListLevels1");
  if (DefaultCanvas) DefaultCanvas->AddCanvas().enabled = true;
  if (AnvilCollider) AnvilCollider->enabled = true;
}

}  // namespace game
