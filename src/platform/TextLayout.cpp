#include "platform/TextLayout.h"

#include <algorithm>

#include "engine/Utf8.h"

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

constexpr const char* kEllipsis = "\u2026";

// The longest start of `line` that fits with an ellipsis after it, cut
// between characters (never inside a UTF-8 sequence).
std::string Shortened(const std::string& line, int maxWidth, int fontPx, const FontMetrics& m) {
  std::vector<std::size_t> cuts;  // byte offsets where a character starts
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (engine::StartsUtf8Character(line[i])) cuts.push_back(i);
  }
  std::size_t lo = 0;  // cuts[0..lo) are known to fit; the empty start always does
  std::size_t hi = cuts.size();
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo + 1) / 2;  // try keeping `mid` characters
    const std::size_t bytes = mid < cuts.size() ? cuts[mid] : line.size();
    if (m.width(fontPx, line.substr(0, bytes) + kEllipsis) <= maxWidth) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return line.substr(0, lo < cuts.size() ? cuts[lo] : line.size()) + kEllipsis;
}

// Text that does not fit even at the smallest size keeps the lines that fit
// in the box, each cut to the width; an ellipsis marks what was left out.
TextLayout Clipped(TextLayout layout, int maxWidth, int maxHeight, const FontMetrics& m) {
  const int lineHeight = std::max(1, m.lineHeight(layout.fontPx));
  const std::size_t room = static_cast<std::size_t>(std::max(1, maxHeight / lineHeight));
  if (layout.lines.size() > room) {
    layout.lines.resize(room);
    layout.lines.back() += kEllipsis;
  }
  layout.width = 0;
  for (std::string& line : layout.lines) {
    if (m.width(layout.fontPx, line) > maxWidth) line = Shortened(line, maxWidth, layout.fontPx, m);
    layout.width = std::max(layout.width, m.width(layout.fontPx, line));
  }
  layout.height = static_cast<int>(layout.lines.size()) * lineHeight;
  return layout;
}

}  // namespace

TextLayout FitText(const std::string& text, int maxWidth, int maxHeight, int fontPx,
                   const FontMetrics& metrics) {
  fontPx = std::max(fontPx, kMinFontPx);
  for (;;) {
    TextLayout layout = LayOut(text, maxWidth, fontPx, metrics);
    const bool fits = layout.width <= maxWidth && layout.height <= maxHeight;
    if (fits) return layout;
    if (fontPx <= kMinFontPx) return Clipped(std::move(layout), maxWidth, maxHeight, metrics);
    fontPx = std::max(kMinFontPx, fontPx - std::max(1, fontPx / 16));
  }
}

}  // namespace platform
