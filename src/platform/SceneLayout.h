#pragma once

#include <vector>

#include "engine/Scene.h"
#include "game/CanvasSize.h"

namespace platform {

// Size of the logical canvas every frame is drawn on, in pixels.
inline constexpr float kLogicalWidth = game::kCanvasWidth;
inline constexpr float kLogicalHeight = game::kCanvasHeight;

// One object placed on the logical canvas: the renderer draws these in order
// and the pointer hit test walks them backwards. Screen y grows downwards.
struct DrawItem {
  engine::GameObject* object = nullptr;
  float x = 0.f;  // pivot point, logical pixels
  float y = 0.f;
  float w = 0.f;  // size after scale, logical pixels (never negative)
  float h = 0.f;
  float pivotX = 0.5f;   // 0 left .. 1 right
  float pivotY = 0.5f;   // 0 top .. 1 bottom
  float rotation = 0.f;  // degrees, clockwise on screen
  bool flipX = false;
  bool flipY = false;
  float alpha = 1.f;      // group alpha of the object and its parents
  float unitScale = 1.f;  // logical pixels per pixel of the object's own space
  bool onCanvas = false;

  float left() const { return x - pivotX * w; }
  float top() const { return y - pivotY * h; }
  // Whether a logical point lies inside the (rotated) rectangle.
  bool Contains(float px, float py) const;
};

// The scene as the main camera sees it, bottom first: world objects by their
// sprite order (sparks over sprites), then every enabled root canvas by
// sortOrder, each as a depth-first walk (later children over earlier ones).
// Inactive objects and disabled canvases are left out.
std::vector<DrawItem> BuildDrawList(const engine::Scene& scene);

// The item of `object` in a list, or null.
const DrawItem* FindItem(const std::vector<DrawItem>& items, const engine::GameObject* object);

struct Hit {
  enum class Kind { None, Blocked, Click, Press, Focus } kind = Kind::None;
  engine::GameObject* object = nullptr;
};

// What a pointer at (x, y) reaches, topmost first. A button takes the hit
// (a non-interactable one swallows it), an input field takes the focus, an
// enabled collider takes a press, an Image swallows it unless it is no
// raycast target; a disabled collider, labels and raw images let it pass.
Hit HitTest(const std::vector<DrawItem>& items, float x, float y);

}  // namespace platform
