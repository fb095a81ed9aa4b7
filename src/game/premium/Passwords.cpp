/*
 * Compares the entered text with the configured codes, grants the first match and shows an answer
 * that SetToNormal replaces after kMessageSeconds. Nothing records a code as used.
 */
#include "game/premium/Passwords.h"

#include "game/core/Amounts.h"

#include "game/core/KarmaScript.h"
#include "game/orders/AnvilPointsScript.h"
#include "game/premium/DonatScript.h"
#include "game/ui/WidgetText.h"

namespace game {

void Passwords::RegisterOperations() {
  Operation("Input", [this] { Input(); });
  Operation("SetToNormal", [this] { SetToNormal(); });
}

void Passwords::Input() {
  EnteredPass = PassField ? PassField->text : std::string();
  const char* message = "Invalid code";
  for (int i = 0; i < kCodes; ++i) {
    // Skipping empty codes matters when the box is empty too: otherwise submitting nothing would
    // match a code that was not set.
    if (Codes[i].empty() || EnteredPass != Codes[i]) continue;
    Grant(static_cast<Code>(i));
    message = i == Developer ? "DevMode is activated" : "Code is activated";
    // The first match ends the search, so if two codes hold the same text, the earlier one grants
    // its gift.
    break;
  }
  SetText(Placeholder, message);
  if (PassField) PassField->text.clear();  // so the placeholder line shows
  Invoke("SetToNormal", kMessageSeconds);
}

// The codes are indexes into Codes, so the enum order and the array order must stay the same.
void Passwords::Grant(Code code) {
  switch (code) {
    case Developer:
      if (ResetButton) ResetButton->SetActive(true);
      amounts::Add(KarmaScript->TotalKarma, 100);
      return;
    case Gift:
      DonatScript->TotalEmeralds += 1;
      return;
    case Order:
      // The order in work counts as forged; with none in work it is 0 = 0.
      AnvilPointsScript->DeltaAnvilPoints = AnvilPointsScript->ReqAPToLevelUp;
      DonatScript->TotalEmeralds += 10;
      return;
    case AP:
      amounts::Add(AnvilPointsScript->TotalAnvilPoints, 10000);
      DonatScript->TotalEmeralds += 10;
      return;
    // The count of codes, not a code; Input's loop stops before it.
    case kCodes:
      return;
  }
}

void Passwords::SetToNormal() {
  SetText(Placeholder, kNormalText);
}

}  // namespace game
