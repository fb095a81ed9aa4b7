#include <gtest/gtest.h>

#include "platform/Viewport.h"

namespace {

TEST(ViewportTest, CanvasIsLetterboxedAndPointsMapBack) {
  const struct {
    float windowW, windowH;
    float x, y, w, h;
  } cases[] = {
      {450.f, 800.f, 0.f, 0.f, 450.f, 800.f},      // the start size fits exactly
      {1000.f, 800.f, 275.f, 0.f, 450.f, 800.f},   // wide: bars left and right
      {450.f, 1000.f, 0.f, 100.f, 450.f, 800.f},   // tall: bars above and below
      {1440.f, 2560.f, 0.f, 0.f, 1440.f, 2560.f},  // larger than the canvas
  };
  for (const auto& k : cases) {
    const auto v = platform::Viewport::Fit(k.windowW, k.windowH, 720.f, 1280.f);
    EXPECT_FLOAT_EQ(v.x, k.x);
    EXPECT_FLOAT_EQ(v.y, k.y);
    EXPECT_FLOAT_EQ(v.w, k.w);
    EXPECT_FLOAT_EQ(v.h, k.h);
    float x = 0.f;
    float y = 0.f;
    // The middle of the window is the middle of the canvas, its corner the corner.
    ASSERT_TRUE(v.ToLogical(k.windowW / 2.f, k.windowH / 2.f, 720.f, 1280.f, x, y));
    EXPECT_FLOAT_EQ(x, 360.f);
    EXPECT_FLOAT_EQ(y, 640.f);
    ASSERT_TRUE(v.ToLogical(v.x + v.w, v.y + v.h, 720.f, 1280.f, x, y));
    EXPECT_FLOAT_EQ(x, 720.f);
    EXPECT_FLOAT_EQ(y, 1280.f);
  }
  // On a bar nothing is hit.
  const auto wide = platform::Viewport::Fit(1000.f, 800.f, 720.f, 1280.f);
  float x = 0.f;
  float y = 0.f;
  EXPECT_FALSE(wide.ToLogical(100.f, 400.f, 720.f, 1280.f, x, y));
  EXPECT_FALSE(
      platform::Viewport::Fit(0.f, 0.f, 720.f, 1280.f).ToLogical(0.f, 0.f, 720.f, 1280.f, x, y));
}

}  // namespace
