/*
 * Finds the look on show by matching the preview head's sprite against the Head sheet, then uses
 * it to light a look button and to submit the name.
 */
#include "game/ui/SetupGuide.h"

#include "game/ui/NastrokiaPers.h"

namespace game {

int SetupGuide::ShownLook() const {
  if (!Setup) return 0;
  const engine::GameObject* head = Setup->HeadObj;
  const engine::Sprite* worn = head && head->image() ? head->image()->sprite : nullptr;
  for (std::size_t i = 0; worn && i < Setup->Head.size(); ++i) {
    if (Setup->Head[i] == worn) return static_cast<int>(i);
  }
  return 0;  // the scene dresses the preview in the first look
}

void SetupGuide::SubmitName() {
  if (!Setup || !Setup->NameField || Setup->NameField->text.empty()) return;
  // SetSkin must come first: it copies the typed name into PlayerName and enables ConfirmBut,
  // which the next line tests.
  Setup->SetSkin(ShownLook());
  if (Setup->ConfirmBut && Setup->ConfirmBut->interactable) Setup->Confirm();
}

void SetupGuide::Update(float) {
  if (!Setup) return;
  const int shown = ShownLook();
  for (std::size_t i = 0; i < looks.size(); ++i) {
    if (looks[i] && looks[i]->image()) {
      looks[i]->image()->color = static_cast<int>(i) == shown ? chosen : other;
    }
  }
  if (why) why->SetActive(!(Setup->ConfirmBut && Setup->ConfirmBut->interactable));
}

}  // namespace game
