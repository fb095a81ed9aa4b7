#pragma once

#include <string>

#include "platform/DrawOps.h"

namespace testing_support {

// Measures without a font or a picture file: every character half its font
// size wide, lines as tall as the size, every picture square.
struct MonoMetrics : platform::PaintMetrics {
  int TextWidth(const std::string&, int px, const std::string& text) override {
    return static_cast<int>(text.size()) * px / 2;
  }
  int LineSkip(const std::string&, int px) override { return px; }
  float Aspect(const engine::Sprite&, float, float) override { return 1.f; }
};

}  // namespace testing_support
