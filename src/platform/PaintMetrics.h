#pragma once

#include <string>

#include "engine/Widgets.h"

namespace platform {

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
};

}  // namespace platform
