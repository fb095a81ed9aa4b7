#pragma once

#include "engine/SceneLayout.h"
#include "engine/Types.h"

// How a drawn item looks from the pointer and its button's state, shared by
// the desktop and the browser renderers (no SDL here).
namespace platform {

struct PointerLook {
  const engine::GameObject* hovered = nullptr;
  const engine::GameObject* pressed = nullptr;
};

struct ButtonLook {
  float alpha = 1.f;
  float brightness = 1.f;
  float dim = 0.f;        // 0..1 towards grey, for non-interactable buttons
  float pressDrop = 0.f;  // pixels a pressed button sinks
};

inline engine::Color Brighter(const engine::Color& c, float factor) {  // alpha kept
  return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

inline engine::Color Greyed(const engine::Color& c, float u) {
  const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  return engine::Mixed(c, {grey, grey, grey, c.a}, u);
}

inline engine::Color Styled(engine::Color c, float brightness, float dim) {
  c = Brighter(c, brightness);
  if (dim > 0.f) c = Brighter(Greyed(c, dim), 1.f - 0.3f * dim);
  return c;
}

// A button looks lit under the pointer, sinks while held and turns grey when
// it cannot be clicked, unless the game shows that itself; what sits on a
// button (its caption) follows it.
inline ButtonLook LookOf(const engine::DrawItem& item, const PointerLook& pointer) {
  ButtonLook look;
  look.alpha = item.alpha;
  for (const engine::GameObject* o = item.object; o; o = o->parent()) {
    if (!o->button()) continue;
    if (!o->button()->interactable) {
      if (o->button()->greyWhenDisabled) {
        look.dim = 0.7f;
        look.alpha *= 0.8f;
      }
    } else if (o == pointer.pressed) {
      look.brightness = 0.86f;
      look.pressDrop = 4.f * item.unitScale;
    } else if (o == pointer.hovered) {
      look.brightness = 1.12f;
    }
    break;
  }
  return look;
}

}  // namespace platform
