#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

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

// A rectangle in an item's own frame: pixels from the item's top-left corner,
// turned with the item about its pivot when drawn.
struct LocalRect {
  float x = 0.f;
  float y = 0.f;
  float w = 0.f;
  float h = 0.f;
  bool operator==(const LocalRect&) const = default;
};

// One plain shape of a panel: a fill running from `top` to `bottom`, or a rim
// of `thickness` along the inside in `top`.
struct PanelShape {
  bool stroke = false;
  LocalRect rect;
  float radius = 0.f;
  float thickness = 0.f;
  engine::Color top;
  engine::Color bottom;
  float alpha = 1.f;
};

struct PanelShapes {
  std::array<PanelShape, 3> shapes;
  int count = 0;
  const PanelShape* begin() const { return shapes.data(); }
  const PanelShape* end() const { return shapes.data() + count; }
};

// How much of an image is drawn, from the left: 0..1.
inline float FillOf(const engine::Image& image) {
  return image.fillMethod == engine::FillMethod::Horizontal
             ? std::clamp(image.fillAmount, 0.f, 1.f)
             : 1.f;
}

// An image without a sprite, the left `fill` (0..1] of it: a button is a
// raised key, a darker lip below and a body that sinks onto it when held; any
// other image a panel with a warm rim once whole.
inline PanelShapes PanelOf(const engine::DrawItem& item, const engine::Image& image,
                           const ButtonLook& look, float fill) {
  PanelShapes out;
  auto add = [&out](const PanelShape& s) { out.shapes[static_cast<std::size_t>(out.count++)] = s; };
  const float radius = image.cornerRadius * item.unitScale;
  const engine::Color c = Styled(image.color, look.brightness, look.dim);
  if (item.object->button()) {
    const float lip = std::min(6.f * item.unitScale, item.h * 0.12f);
    const LocalRect body{0.f, look.pressDrop, item.w, item.h - lip};
    add({false,
         {0.f, lip, item.w, item.h - lip},
         radius,
         0.f,
         Brighter(c, 0.55f),
         Brighter(c, 0.45f),
         look.alpha});
    add({false, body, radius, 0.f, Brighter(c, 1.18f), Brighter(c, 0.9f), look.alpha});
    add({true,
         body,
         radius,
         2.f * item.unitScale,
         engine::Mixed(c, {1.f, 1.f, 1.f, c.a}, 0.25f),
         {},
         look.alpha * 0.6f});
    return out;
  }
  const LocalRect rect{0.f, 0.f, item.w * fill, item.h};
  add({false, rect, std::min(radius, rect.w / 2.f), 0.f, Brighter(c, 1.08f), Brighter(c, 0.9f),
       look.alpha});
  if (fill >= 1.f) {
    add({true,
         rect,
         radius,
         2.f * item.unitScale,
         engine::Mixed(c, {1.f, 0.85f, 0.6f, c.a}, 0.18f),
         {},
         look.alpha});
  }
  return out;
}

}  // namespace platform
