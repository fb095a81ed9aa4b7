#pragma once

#include "game/core/GameComponent.h"

namespace game {

// Draws the input field on its object: the typed text with a caret while the
// field has the keyboard, or the placeholder line while it is empty.
class InputFieldLook : public engine::Component {
  TF_COMPONENT(InputFieldLook)
 public:
  engine::Label* text = nullptr;
  engine::GameObject* placeholder = nullptr;

  void Update(float) override {
    const engine::InputField* field = gameObject().inputField();
    if (!field) return;
    if (text) text->text = field->text + (field->focused ? "|" : "");
    if (placeholder) placeholder->SetActive(field->text.empty() && !field->focused);
  }
};

}  // namespace game
