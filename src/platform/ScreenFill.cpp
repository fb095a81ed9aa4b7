#include "platform/ScreenFill.h"

#include <cmath>

namespace platform {
namespace {

// How near an edge a piece lies to count as reaching it (the header keeps a
// few pixels from the top).
constexpr float kEdge = 16.f;
// How much of the canvas's width (height) a piece spans to carry on.
constexpr float kWide = 0.9f;

}  // namespace

Reach ReachOf(const DrawItem& item, const ScreenArea& screen) {
  Reach reach;
  if (item.rotation != 0.f || item.flipX || item.flipY || item.alpha < 0.999f) return reach;
  const engine::GameObject& o = *item.object;
  if (!o.image() && !(o.spriteRenderer() && o.spriteRenderer()->sprite) && !o.rawImage())
    return reach;
  const float x0 = item.left();
  const float y0 = item.top();
  const float x1 = x0 + item.w;
  const float y1 = y0 + item.h;
  // Over most of the canvas across (along) it and within it there, and on
  // the edge it carries on from: a banner still above the canvas or a panel
  // half slid in is not.
  const bool across = x0 > -kEdge && x1 < kLogicalWidth + kEdge && item.w >= kWide * kLogicalWidth;
  const bool along = y0 > -kEdge && y1 < kLogicalHeight + kEdge && item.h >= kWide * kLogicalHeight;
  auto near = [](float v, float edge) { return std::fabs(v - edge) <= kEdge; };
  // Only where the screen shows more than the canvas.
  if (across && near(y0, 0.f) && screen.y0 < 0.f) reach.up = y0 - screen.y0;
  if (across && near(y1, kLogicalHeight) && screen.y1 > kLogicalHeight) {
    reach.down = screen.y1 - y1;
  }
  if (along && near(x0, 0.f) && screen.x0 < 0.f) reach.left = x0 - screen.x0;
  if (along && near(x1, kLogicalWidth) && screen.x1 > kLogicalWidth) {
    reach.right = screen.x1 - x1;
  }
  return reach;
}

DrawItem Grown(const DrawItem& item, const Reach& reach) {
  DrawItem grown = item;
  grown.w = item.w + reach.left + reach.right;
  grown.h = item.h + reach.up + reach.down;
  grown.x = item.left() - reach.left + item.pivotX * grown.w;
  grown.y = item.top() - reach.up + item.pivotY * grown.h;
  return grown;
}

}  // namespace platform
