#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Scene.h"
#include "platform/ButtonLook.h"
#include "platform/DrawSignature.h"
#include "platform/SceneLayout.h"
#include "platform/ScreenFill.h"

namespace platform {

// Draws the draw list through the page's canvas 2D context, from the widgets'
// state alone, with the desktop renderer's looks (lit, sunk and grey buttons,
// raised keys, gradient panels, outlined labels, additive sparks). Like the
// desktop's, it keeps the canvas and repaints what moved: a frame whose
// signature did not change is not drawn at all, a changed one becomes the
// commands of the items within its damage boxes only, handed to the page in
// one call, which paints them within those boxes.
class WebRenderer {
 public:
  using Pointer = PointerLook;

  // Where the logical canvas sits on the page's canvas: `scale` canvas pixels
  // a logical pixel, its top-left at (x, y), the canvas `width` by `height`.
  void SetView(float scale, float x, float y, int width, int height);
  // Returns whether the page painted (false: nothing had changed).
  bool Draw(const std::vector<DrawItem>& items, const Pointer& pointer);
  // The last frame drawn again, whole (the test's reference for the kept canvas).
  void DrawWhole(const std::vector<DrawItem>& items, const Pointer& pointer);

 private:
  using Look = ButtonLook;
  using Box = DrawSignature::Box;
  // Where a label's lines go, in the item's own frame.
  struct Placement {
    std::vector<std::string> lines;
    int fontPx = 0;
    int rim = 0;
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;  // the whole text, outline included
    float sx = 1.f, sy = 1.f;                  // the object's own scale
    float skip = 0.f;                          // from one line to the next
    float width = 0.f;                         // of the widest line, unscaled
  };

  // Paints `items` within `damage` (all of the canvas: nullopt).
  void Paint(const std::vector<DrawItem>& items, const Pointer& pointer,
             const std::optional<std::vector<Box>>& damage);
  // The box on the canvas `item` paints within, at most (empty: nothing).
  Box Bounds(const DrawItem& item, const Pointer& pointer);
  // bounds_ for this frame's `items`.
  void MeasureBounds(const std::vector<DrawItem>& items, const Pointer& pointer);
  void Item(const DrawItem& item, const Look& look, const Reach& reach);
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
  std::optional<Placement> Place(const DrawItem& item, const engine::Label& label,
                                 const Look& look);
  void Sparks(const DrawItem& item, const engine::ParticleSystem& system);
  void Color(engine::Color c, float alpha);
  int String(const std::string& s);
  int TextWidth(const std::string& font, int px, const std::string& text);

  float scale_ = 1.f;
  float originX_ = 0.f;
  float originY_ = 0.f;
  int width_ = static_cast<int>(kLogicalWidth);
  int height_ = static_cast<int>(kLogicalHeight);
  ScreenArea screen_;
  DrawSignature signature_;
  std::vector<Box> bounds_;  // of this frame's items, kept: no allocation a frame
  std::vector<float> ops_;
  std::string strings_;
  std::map<std::string, int> stringIds_;
  std::map<std::tuple<std::string, int, std::string>, int> widths_;
  bool pending_ = true;  // the page still lacked a picture at the last draw
};

}  // namespace platform
