#pragma once

#include "platform/SceneLayout.h"

namespace platform {

// A screen of another shape than the logical canvas shows more than the
// canvas: the part of the logical plane it covers, in logical pixels
// (the canvas itself is 0..kLogicalWidth by 0..kLogicalHeight).
struct ScreenArea {
  float x0 = 0.f;
  float y0 = 0.f;
  float x1 = kLogicalWidth;
  float y1 = kLogicalHeight;

  bool operator==(const ScreenArea&) const = default;
};

// How far past its own box an item's picture or panel carries on, in
// logical pixels, to reach the screen's edges.
struct Reach {
  float up = 0.f;
  float down = 0.f;
  float left = 0.f;
  float right = 0.f;

  bool any() const { return up > 0.f || down > 0.f || left > 0.f || right > 0.f; }
  bool operator==(const Reach&) const = default;
};

// The backdrop, the header and any panel laid over everything reach the
// canvas's edge across (nearly) all of it: those carry on to the screen's
// edge on that side, so no bar is left there. Everything else stays within
// the canvas (the renderer clips it there), as do pieces still sliding or
// fading in.
Reach ReachOf(const DrawItem& item, const ScreenArea& screen);

// `item` grown by `reach`, for panels drawn whole over the larger box.
DrawItem Grown(const DrawItem& item, const Reach& reach);

}  // namespace platform
