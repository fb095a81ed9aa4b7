#include <gtest/gtest.h>

#include "platform/TextLayout.h"

namespace {

// A monospaced stand-in: every character is half the font size wide.
platform::FontMetrics Mono() {
  return {[](int px, const std::string& s) { return static_cast<int>(s.size()) * px / 2; },
          [](int px) { return px; }};
}

TEST(TextLayoutTest, FitsLinesIntoTheBox) {
  const struct {
    const char* text;
    int w, h, px;
    int wantPx;
    std::vector<std::string> wantLines;
  } cases[] = {
      {"1234", 100, 40, 20, 20, {"1234"}},
      {"Karma:12", 100, 60, 20, 20, {"Karma:12"}},
      // Too wide for one line but room below: wrap at the space.
      {"income per second", 100, 70, 20, 20, {"income per", "second"}},
      // Explicit breaks are kept even when the line would fit.
      {"a\nb", 100, 60, 20, 20, {"a", "b"}},
      {"a\n\nb", 100, 60, 20, 20, {"a", "", "b"}},
      // A single word wider than the box: the size shrinks until it fits.
      {"1234567890", 100, 40, 40, 20, {"1234567890"}},
      // Wrapped lines too tall for the box: shrink until they fit on fewer lines.
      {"aa bb cc dd", 120, 30, 30, 21, {"aa bb cc dd"}},
  };
  for (const auto& k : cases) {
    const auto layout = platform::FitText(k.text, k.w, k.h, k.px, Mono());
    EXPECT_EQ(layout.lines, k.wantLines) << k.text;
    EXPECT_EQ(layout.fontPx, k.wantPx) << k.text;
    EXPECT_LE(layout.width, k.w) << k.text;
    EXPECT_LE(layout.height, k.h) << k.text;
  }
}

TEST(TextLayoutTest, StopsAtTheSmallestSizeWhenNothingFits) {
  const auto layout = platform::FitText("unbreakablewordthatneverfits", 20, 10, 40, Mono());
  EXPECT_EQ(layout.fontPx, platform::kMinFontPx);
  EXPECT_EQ(layout.lines.size(), 1u);
}

// Mono counts bytes, so the three-byte ellipsis is 12 pixels wide at 8 px.
TEST(TextLayoutTest, WhatDoesNotFitAtTheSmallestSizeIsCutWithAnEllipsis) {
  const struct {
    const char* text;
    int w, h;
    std::vector<std::string> wantLines;
  } cases[] = {
      // Three lines of room (8 px each): the rest is dropped, the last kept line marked.
      {"a\nb\nc\nd\ne", 100, 24, {"a", "b", "c\u2026"}},
      // An unbreakable word is cut to the width, never inside a character.
      {"abcdefghijklmnop", 40, 8, {"abcdefg\u2026"}},
      {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 40, 8, {"\u00e9\u00e9\u00e9\u2026"}},
      // Even a box lower than one line keeps one line.
      {"x\ny", 100, 3, {"x\u2026"}},
  };
  for (const auto& k : cases) {
    const auto layout = platform::FitText(k.text, k.w, k.h, 30, Mono());
    EXPECT_EQ(layout.fontPx, platform::kMinFontPx) << k.text;
    EXPECT_EQ(layout.lines, k.wantLines) << k.text;
    EXPECT_LE(layout.width, k.w) << k.text;
  }
}

}  // namespace
