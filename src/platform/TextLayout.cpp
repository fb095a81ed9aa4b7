#include "platform/TextLayout.h"

#include <algorithm>

namespace platform {
namespace {

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::string current;
  for (char ch : text) {
    if (ch == sep) {
      parts.push_back(current);
      current.clear();
    } else {
      current += ch;
    }
  }
  parts.push_back(current);
  return parts;
}

// Greedy wrap of one paragraph at spaces; a word wider than the line stays
// whole on its own line (the caller shrinks the font for it).
std::vector<std::string> Wrap(const std::string& paragraph, int maxWidth, int fontPx,
                              const FontMetrics& m) {
  if (m.width(fontPx, paragraph) <= maxWidth) return {paragraph};
  std::vector<std::string> lines;
  std::string line;
  for (const std::string& word : Split(paragraph, ' ')) {
    if (word.empty()) continue;
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (line.empty() || m.width(fontPx, candidate) <= maxWidth) {
      line = candidate;
    } else {
      lines.push_back(line);
      line = word;
    }
  }
  lines.push_back(line);
  return lines;
}

TextLayout LayOut(const std::string& text, int maxWidth, int fontPx, const FontMetrics& m) {
  TextLayout layout;
  layout.fontPx = fontPx;
  for (const std::string& paragraph : Split(text, '\n')) {
    for (std::string& line : Wrap(paragraph, maxWidth, fontPx, m)) {
      layout.width = std::max(layout.width, m.width(fontPx, line));
      layout.lines.push_back(std::move(line));
    }
  }
  layout.height = static_cast<int>(layout.lines.size()) * m.lineHeight(fontPx);
  return layout;
}

}  // namespace

TextLayout FitText(const std::string& text, int maxWidth, int maxHeight, int fontPx,
                   const FontMetrics& metrics) {
  fontPx = std::max(fontPx, kMinFontPx);
  for (;;) {
    TextLayout layout = LayOut(text, maxWidth, fontPx, metrics);
    const bool fits = layout.width <= maxWidth && layout.height <= maxHeight;
    if (fits || fontPx <= kMinFontPx) return layout;
    fontPx = std::max(kMinFontPx, fontPx - std::max(1, fontPx / 16));
  }
}

}  // namespace platform
