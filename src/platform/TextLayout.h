#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Lines of a label laid out in its rectangle at the largest font size that
// fits: explicit line breaks are kept, long lines wrap at spaces, and the size
// shrinks until every line fits the width and the lines fit the height.
struct TextLayout {
  int fontPx = 0;
  std::vector<std::string> lines;
  int width = 0;   // widest line
  int height = 0;  // lines * line height
};

struct FontMetrics {
  std::function<int(int fontPx, const std::string& text)> width;
  std::function<int(int fontPx)> lineHeight;
};

inline constexpr int kMinFontPx = 8;

TextLayout FitText(const std::string& text, int maxWidth, int maxHeight, int fontPx,
                   const FontMetrics& metrics);

}  // namespace platform
