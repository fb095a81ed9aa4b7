#pragma once

#include <string>
#include <utility>

#include "engine/GameObject.h"

// Writes to widgets a component may not have been given.
namespace game {

inline void SetText(engine::Label* label, std::string text) {
  if (label) label->text = std::move(text);
}

inline void SetInteractable(engine::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

// The object gets a button if it has none yet.
inline void SetInteractable(engine::GameObject* obj, bool interactable) {
  if (obj) obj->AddButton().interactable = interactable;
}

inline void SetShown(engine::GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

}  // namespace game
