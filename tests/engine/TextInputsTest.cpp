#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/TextInputs.h"

namespace {

TEST(CachedTextTest, BuildsOnlyWhenAnInputMoves) {
  engine::CachedText<int, double> cached;
  engine::Label label;
  int builds = 0;
  auto show = [&](int level, double value) {
    cached.Write(
        &label,
        [&] {
          ++builds;
          return std::to_string(level) + ":" + std::to_string(value);
        },
        level, value);
  };
  show(1, 2.5);
  show(1, 2.5);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(label.text, "1:2.500000");
  show(2, 2.5);
  show(2, 3.0);
  EXPECT_EQ(builds, 3);
  EXPECT_EQ(label.text, "2:3.000000");

  label.text = "stale";  // another writer: the kept text comes back unbuilt
  show(2, 3.0);
  EXPECT_EQ(builds, 3);
  EXPECT_EQ(label.text, "2:3.000000");

  show(2, std::nan(""));  // a NaN never equals itself: built every time
  show(2, std::nan(""));
  EXPECT_EQ(builds, 5);

  cached.Forget();
  show(2, 3.0);
  EXPECT_EQ(builds, 6);
  cached.Write(
      nullptr, [&] { return std::string("x"); }, 2, 3.0);  // no label: nothing
}

}  // namespace
