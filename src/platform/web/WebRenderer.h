#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Scene.h"
#include "platform/ButtonLook.h"
#include "platform/DrawOps.h"
#include "platform/DrawSignature.h"
#include "platform/SceneLayout.h"
#include "platform/ScreenFill.h"

namespace platform {

// Paints the frame's op list through the page's canvas 2D context, with the
// desktop's looks (lit, sunk and grey buttons, raised keys, gradient panels,
// outlined labels, additive sparks): the ops decide what each widget paints,
// this turns them into the page's commands and measures texts with the page.
// Like the desktop's, it keeps the canvas and repaints what moved: a frame
// whose ops did not change is not drawn at all, a changed one becomes the
// commands of the items within its damage boxes only, handed to the page in
// one call, which paints them within those boxes.
class WebRenderer : private PaintMetrics {
 public:
  // Where the logical canvas sits on the page's canvas: `scale` canvas pixels
  // a logical pixel, its top-left at (x, y), the canvas `width` by `height`.
  void SetView(float scale, float x, float y, int width, int height);
  // Returns whether the page painted (false: nothing had changed).
  bool Draw(const std::vector<DrawItem>& items, const PointerLook& pointer);
  // The last frame drawn again, whole (the test's reference for the kept canvas).
  void DrawWhole(const std::vector<DrawItem>& items, const PointerLook& pointer);

 private:
  using Box = DrawSignature::Box;

  void Build(const std::vector<DrawItem>& items, const PointerLook& pointer);
  // Paints the ops built within `damage` (all of the canvas: nullopt).
  void Paint(const std::optional<std::vector<Box>>& damage);
  // The commands of an item's ops from `from` on (an index in the op list).
  void Commands(const DrawOps::Item& item, std::size_t from);
  void Frame(const DrawItem& item);
  void Color(engine::Color c);
  int String(const std::string& s);

  int TextWidth(const std::string& font, int px, const std::string& text) override;
  int LineSkip(const std::string& font, int px) override;
  float Aspect(const engine::Sprite& sprite, float w, float h) override;
  Shown ShownPart(const engine::Sprite& sprite, float w, float h) override;

  float scale_ = 1.f;
  float originX_ = 0.f;
  float originY_ = 0.f;
  int width_ = static_cast<int>(kLogicalWidth);
  int height_ = static_cast<int>(kLogicalHeight);
  ScreenArea screen_;
  DrawSignature signature_;
  DrawOps drawOps_;
  std::vector<float> ops_;
  std::vector<Box> painted_;  // this frame's damage as the page paints it, whole pixels
  std::string strings_;
  std::map<std::string, int> stringIds_;
  std::map<std::tuple<std::string, int, std::string>, int> widths_;
  std::map<std::string, float> aspects_;  // of the pictures the page has
  using ShownKey = std::tuple<const engine::Sprite*, int, int>;
  std::map<ShownKey, Shown> shown_;  // by the bitmap's size
  bool pending_ = true;              // the page still lacked a picture at the last draw
};

}  // namespace platform
