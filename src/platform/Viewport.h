#pragma once

namespace platform {

// Where the logical canvas sits in a window of a given size: as large as it
// fits, centred, with bars on the sides that are left over.
struct Viewport {
  float x = 0.f;
  float y = 0.f;
  float w = 0.f;
  float h = 0.f;

  static Viewport Fit(float windowW, float windowH, float logicalW, float logicalH);
  // Window pixels to logical pixels; false when the point falls on a bar.
  bool ToLogical(float windowX, float windowY, float logicalW, float logicalH, float& x,
                 float& y) const;
};

}  // namespace platform
