/*
 * Formats the emerald balance once per frame, so its labels show the same text.
 */
#include "game/premium/DonatScript.h"

#include "game/core/ArrayToText.h"
#include "game/ui/WidgetText.h"

namespace game {

void DonatScript::Update(float) {
  const std::string text = ArrayToText::TextInArrays(TotalEmeralds, kInShopSlot);
  SetText(InHeader, text);
  SetText(InShop, text);
}

}  // namespace game
