/*
 * Turns the AP counters into labels, a fill bar and the completion of orders. Update first works
 * out the bar's state, text, fill and colour, then writes the widgets, and last tells slots in
 * work that their requirement is met. Other classes change the counters, and this one reads them
 * anew each frame.
 */
#include "game/orders/AnvilPointsScript.h"

#include <fmt/format.h>

#include "engine/NumberText.h"
#include "game/core/ArrayToText.h"
#include "game/orders/LevelsSwordGenerator.h"

namespace game {

void AnvilPointsScript::Update(float /*dt*/) {
  if (TotalAPText) totalAPText_.Show(TotalAPText, "{0} AP", TotalAnvilPoints, 57);
  if (TotalAPStore) totalAPStore_.Show(TotalAPStore, "{0} AP", TotalAnvilPoints, 54);

  // What the bar says: no order, a share (rounded as shown) or past the end.
  enum Shown { kNoOrder, kShare, kOver } shown = kNoOrder;
  double share = 0;
  engine::Color color;
  float fill = 1.f;
  // Kept apart to avoid dividing by zero. It also releases the latched collo1, so the next order's
  // bar starts from red again.
  if (ReqAPToLevelUp <= 0) {
    PrecentAP = 0;
    collo1 = 0.f;
    collo2 = 0.f;
    color = kIdleColor;
  } else {
    PrecentAP = DeltaAnvilPoints / ReqAPToLevelUp * 100;
    if (PrecentAP <= 100) {
      shown = kShare;
      share = engine::RoundHalfEven(PrecentAP, 2);
      fill = static_cast<float>(PrecentAP / 100);
      if (collo1 < 1.f) {
        // Green rises over the first half: 25% gives 127.5 / 255 = 0.5, and 50% gives 1, which
        // latches it.
        collo1 = static_cast<float>(PrecentAP * 5.1 + 0) / 255.f;
        color = {1.f, collo1, 0.f, 1.f};
      } else {
        // collo1 stays latched; only the red channel follows the progress.
        collo2 = 1.f - static_cast<float>((PrecentAP - 50) * 0.02);
        color = {collo2, collo1, 0.f, 1.f};
      }
    } else {
      shown = kOver;
      color = kOverColor;
    }
  }
  reqAPText_.Write(
      ReqAP,
      [&]() -> std::string {
        if (shown == kNoOrder) return "NO ORDERS";
        if (shown == kOver) return "100%";
        return fmt::format("{0}%", engine::GeneralDouble(share));
      },
      static_cast<int>(shown), share);
  if (PrecentImg) {
    PrecentImg->fillAmount = fill;
    PrecentImg->color = color;
  }

  for (OrderSlot* slot : {static_cast<OrderSlot*>(LevelsSwordGenerator),
                          static_cast<OrderSlot*>(LevelSwordGenerator2),
                          static_cast<OrderSlot*>(LevelSwordGenerator3)}) {
    // Compares the AP themselves, not the rounded share, so 99.999% reads 100% but is not done
    // yet.
    if (slot && slot->StartedWork && DeltaAnvilPoints >= ReqAPToLevelUp) {
      slot->isDone = true;
      slot->StartWork();
    }
  }
}

}  // namespace game
