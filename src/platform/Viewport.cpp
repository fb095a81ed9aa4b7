/*
 * Scales a logical canvas by the smaller window-to-canvas ratio, centres it, and maps window
 * points back through that box.
 */
#include "platform/Viewport.h"

#include <algorithm>

namespace platform {

Viewport Viewport::Fit(float windowW, float windowH, float logicalW, float logicalH) {
  if (windowW <= 0.f || windowH <= 0.f || logicalW <= 0.f || logicalH <= 0.f) return {};
  // A 900x800 window with a 450x800 canvas gives min(2, 1) = 1, so x is 225.
  const float scale = std::min(windowW / logicalW, windowH / logicalH);
  const float w = logicalW * scale;
  const float h = logicalH * scale;
  return {(windowW - w) / 2.f, (windowH - h) / 2.f, w, h};
}

bool Viewport::ToLogical(float windowX, float windowY, float logicalW, float logicalH, float& x,
                         float& y) const {
  // Fit's empty box ends here, before the divisions by w and h.
  if (w <= 0.f || h <= 0.f) return false;
  x = (windowX - this->x) * logicalW / w;
  y = (windowY - this->y) * logicalH / h;
  return x >= 0.f && y >= 0.f && x <= logicalW && y <= logicalH;
}

}  // namespace platform
