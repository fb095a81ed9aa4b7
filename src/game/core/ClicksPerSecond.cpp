#include "game/core/ClicksPerSecond.h"

#include <fmt/format.h>

#include "engine/NumberText.h"
#include "game/core/ArrayToText.h"
#include "game/core/ButtonClicker.h"

namespace game {

void ClicksPerSecond::Start() {
  ButtonClicker = gameObject().GetComponent<game::ButtonClicker>();
  // assign() sidesteps a false -Wrestrict of g++ 12 on operator=(const char*).
  if (TextCPS) TextCPS->text.assign(1, '0');
}

void ClicksPerSecond::Update(float dt) {
  const float n = ButtonClicker->FloatTotalClicks;
  if (Counter < Seconds) {
    Counter += dt;
    CPSBool = true;
    return;
  }
  CPS = n;
  Counter = 0;
  CPSBool = false;
  if (TextCPS) {
    TextCPS->text =
        fmt::format("{0}", ArrayToText::TextInArrays(ButtonClicker->UpgradedCPS + n, 26));
  }
}

std::string RateMeterCaption(float tickSeconds, float windowSeconds) {
  // One line: the order bar sits right under it.
  if (tickSeconds == 1.f && windowSeconds == 1.f) return "auto income + taps a second";
  return "auto income every " + engine::GeneralFloat(tickSeconds) + " s + taps in " +
         engine::GeneralFloat(windowSeconds) + " s";
}

}  // namespace game
