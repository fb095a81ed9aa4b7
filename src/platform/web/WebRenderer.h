#pragma once

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Scene.h"
#include "platform/ButtonLook.h"
#include "platform/SceneLayout.h"
#include "platform/ScreenFill.h"

namespace platform {

// Draws the draw list through the page's canvas 2D context, from the widgets'
// state alone, with the desktop renderer's looks (lit, sunk and grey buttons,
// raised keys, gradient panels, outlined labels, additive sparks). A frame is
// built as one list of commands and handed to the page in one call; a frame
// whose commands equal the last one's is not drawn again.
class WebRenderer {
 public:
  using Pointer = PointerLook;

  // Returns whether the page drew (false: nothing had changed).
  bool Draw(const std::vector<DrawItem>& items, const Pointer& pointer);
  // What of the logical plane the page's screen shows around the canvas.
  void SetScreen(const ScreenArea& screen) { screen_ = screen; }

 private:
  using Look = ButtonLook;
  void Frame(const DrawItem& item);
  void Rect(float x, float y, float w, float h, float radius, engine::Color top,
            engine::Color bottom, float alpha);
  void Stroke(float x, float y, float w, float h, float radius, float thickness, engine::Color c,
              float alpha);
  void Sprite(const DrawItem& item, const engine::Sprite& sprite, engine::Color color,
              bool preserveAspect, float fill, const Look& look, const Reach& reach);
  void Image(const DrawItem& item, const engine::Image& image, const Look& look,
             const Reach& reach);
  void Label(const DrawItem& item, const engine::Label& label, const Look& look);
  void Sparks(const DrawItem& item, const engine::ParticleSystem& system);
  void Color(engine::Color c, float alpha);
  int String(const std::string& s);
  int TextWidth(const std::string& font, int px, const std::string& text);

  ScreenArea screen_;
  std::vector<float> ops_;
  std::string strings_;
  std::map<std::string, int> stringIds_;
  std::vector<float> lastOps_;
  std::string lastStrings_;
  std::map<std::tuple<std::string, int, std::string>, int> widths_;
  bool pending_ = true;  // the page still lacked a picture at the last draw
};

}  // namespace platform
