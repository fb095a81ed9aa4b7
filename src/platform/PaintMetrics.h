#pragma once

#include <cstdint>
#include <string>

#include "engine/Widgets.h"

namespace platform {

// The part of a picture that shows (any alpha), as shares of its width and
// height; empty when it shows nothing.
struct Shown {
  float x0 = 0.f, y0 = 0.f, x1 = 1.f, y1 = 1.f;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool operator==(const Shown&) const = default;
};

// The shown part of a w x h raster, its rows `pitch` pixels apart: the
// pixels with any of `alphaMask` set.
Shown ShownOf(const std::uint32_t* pixels, int pitch, int w, int h, std::uint32_t alphaMask);

// What the op list asks of the backend that paints it, where the answer
// depends on its fonts and pictures.
class PaintMetrics {
 public:
  virtual ~PaintMetrics() = default;
  virtual int TextWidth(const std::string& font, int px, const std::string& text) = 0;
  virtual int LineSkip(const std::string& font, int px) = 0;
  // Width / height of the picture drawn w x h target pixels; 0 or less while
  // it is not known yet.
  virtual float Aspect(const engine::Sprite& sprite, float w, float h) = 0;
  // The shown part of the picture drawn w x h (whole, its edges scaled);
  // the whole of it while not known.
  virtual Shown ShownPart(const engine::Sprite&, float, float) { return {}; }
};

}  // namespace platform
