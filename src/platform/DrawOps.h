#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/Types.h"
#include "engine/Widgets.h"
#include "platform/ButtonLook.h"
#include "platform/PaintMetrics.h"
#include "platform/SceneLayout.h"
#include "platform/ScreenFill.h"

namespace platform {

// An upright box on the target, in its pixels.
struct Box {
  float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool operator==(const Box&) const = default;
};

// The box around both; an empty one adds nothing.
Box Union(const Box& a, const Box& b);

inline float Area(const Box& b) {
  return b.empty() ? 0.f : (b.x1 - b.x0) * (b.y1 - b.y0);
}

// The part both cover (empty when none).
inline Box Intersection(const Box& a, const Box& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Whether `inner` lies wholly within `outer`.
inline bool Holds(const Box& outer, const Box& inner) {
  return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 &&
         outer.y1 >= inner.y1;
}

// The upright box around a local rectangle turned with its item.
Box ExtentOf(const DrawItem& frame, LocalRect rect);

// A label's text laid out at the size that fits its box. Kept while it is
// shown; a block's id is never reused, so what a backend keeps for it (a
// texture) is that layout's.
struct TextBlock {
  std::uint64_t id = 0;
  std::string font;
  engine::TextAlign align = engine::TextAlign::Center;
  int fontPx = 0;
  int rim = 0;     // outline width around the lines, 0 without one
  int width = 0;   // widest line, the rim left out
  int height = 0;  // lines * lineSkip
  int lineSkip = 0;
  std::vector<std::string> lines;
  std::vector<int> lineWidths;

  // Where line i starts across the block, the rim left out.
  float LineX(std::size_t i) const;
};

// A spark's streak: its head's two sides, its tail and its nose, on the target.
struct SparkQuad {
  float x[4];
  float y[4];
  engine::Color color;  // at the head, alpha included; the tail fades out
  bool operator==(const SparkQuad&) const = default;
};

// One thing to paint. Rectangles are in the owning item's own frame (pixels
// from its top-left corner, turned with it); colours carry their alpha.
struct DrawOp {
  enum class Kind : std::uint8_t { Fill, Stroke, Picture, Text, Sparks };
  Kind kind = Kind::Fill;
  std::uint32_t item = 0;  // in DrawOps::items()
  LocalRect rect;
  engine::Color top;     // Fill: top; Stroke: colour; Picture, Text: tint
  engine::Color bottom;  // Fill: bottom
  float radius = 0.f;
  float thickness = 0.f;                   // Stroke
  const engine::Sprite* sprite = nullptr;  // Picture
  float fill = 1.f;                        // Picture: the left part drawn
  Reach carry;                             // Picture: past its edges, to the screen's
  const TextBlock* text = nullptr;         // Text: valid until the next Build
  std::uint64_t textId = 0;                // Text: what a kept copy compares
  float sx = 1.f, sy = 1.f;                // Text: the object's own scale
  std::uint32_t first = 0;                 // Sparks: in DrawOps::sparks()
  std::uint32_t count = 0;
  Box bounds;  // on the target, smoothed edges included

  // Equal ops paint the same pixels.
  bool operator==(const DrawOp&) const = default;
};

// Where the items land on the target. The desktop lays items out at the
// target's resolution (itemScale); the browser in logical pixels, which its
// canvas scales and moves (scale, x, y).
struct OpView {
  float itemScale = 1.f;
  float scale = 1.f;
  float x = 0.f;
  float y = 0.f;
  ScreenArea screen;  // what the target shows of the logical plane
};

// What a frame paints, decided once for every backend: the draw list's
// widgets become fills, rims, pictures, text blocks and sparks, in order,
// each with its bounds and owning item. Damage is worked out on it, and the
// desktop and the browser only paint it.
class DrawOps {
 public:
  struct Item {
    DrawItem frame;        // the item on the target (itemScale applied)
    bool carries = false;  // reaches past the logical canvas: not clipped to it
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    Box bounds;  // of its ops; empty when it paints nothing
    // Where it surely paints opaque (within an upright solid fill's rounded
    // corners): what lies under it there does not show. Empty when nowhere.
    Box cover;
    std::uint32_t coverOp = 0;  // that fill, in ops()
  };

  void Build(const std::vector<DrawItem>& items, const PointerLook& pointer, const OpView& view,
             PaintMetrics& metrics);

  const std::vector<Item>& items() const { return items_; }
  const std::vector<DrawOp>& ops() const { return ops_; }
  const std::vector<SparkQuad>& sparks() const { return sparks_; }
  // A picture whose shape is not known yet was left out.
  bool waiting() const { return waiting_; }
  // The first op that shows within every one of `boxes`: the covering fill
  // of the last item whose cover holds them all (nothing before it shows
  // there), else the first op.
  std::size_t FirstShown(const std::vector<Box>& boxes) const;

  // The text op of an item already on the target, as Build makes it.
  std::optional<DrawOp> TextOf(const DrawItem& item, const ButtonLook& look, PaintMetrics& metrics);
  // `label` laid out in a box of boxW x boxH at px or less (kept a while);
  // null when it shows nothing.
  const TextBlock* Lay(const engine::Label& label, int px, int boxW, int boxH,
                       PaintMetrics& metrics);
  // The item on the target, as Build takes it.
  static DrawItem OnTarget(DrawItem item, float itemScale);

  std::size_t textBlocks() const { return blocks_.size(); }

 private:
  // `extent`: the op's box on the target when not its rectangle's.
  void Add(DrawOp op, const DrawItem& frame, const Box* extent = nullptr);
  void Picture(const DrawItem& item, const engine::Sprite& sprite, engine::Color color,
               bool preserveAspect, float fill, const ButtonLook& look, const Reach& reach,
               PaintMetrics& metrics);
  // An image without a sprite: its panel shapes.
  void Panel(const DrawItem& item, const engine::Image& image, const ButtonLook& look,
             const Reach& reach);
  void Sparks(const DrawItem& item, const engine::ParticleSystem& system, float itemScale);

  std::vector<Item> items_;
  std::vector<DrawOp> ops_;
  std::vector<SparkQuad> sparks_;
  OpView view_;
  bool waiting_ = false;

  // Laid-out texts by what decides their layout, dropped a while after last shown.
  using BlockKey = std::tuple<std::string, std::string, int, int, int, int, bool>;
  using BlockView = std::tuple<std::string_view, std::string_view, int, int, int, int, bool>;
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return BlockView(a) < BlockView(b);
    }
  };
  struct Kept {
    TextBlock block;
    std::uint64_t lastUsed = 0;
  };
  std::map<BlockKey, Kept, KeyLess> blocks_;
  std::uint64_t build_ = 0;
  std::uint64_t nextId_ = 1;
};

}  // namespace platform
