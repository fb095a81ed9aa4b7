/*
 * Turns laid-out items into a flat list of drawing operations: fills, strokes, pictures, sparks
 * and texts. Build() brings each item to target size and passes its operations through Add(),
 * which works out the target area each touches and the largest area an item surely hides.
 * FirstShown() uses those hidden areas to tell where painting can start for a set of boxes.
 * Operation rectangles stay in the item's own unturned frame, while bounds and covers are in
 * target pixels. The lists are refilled by each Build(); laid-out texts are kept from one to the
 * next, and text operations point to them.
 */
#include "platform/DrawOps.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/GameObject.h"
#include "platform/Sparks.h"
#include "platform/TextLayout.h"

namespace platform {
namespace {

// Smoothed edges reach a pixel or two past the shape.
constexpr float kPad = 3.f;
// Around a picture's shown part, in target pixels: a raster of another size
// or filtered on the way shows a pixel or two more.
constexpr float kShownMargin = 4.f;
// Laid-out texts not shown for this many frames are dropped.
constexpr std::uint64_t kKeepBuilds = 60;

// A fourteenth of the font size, but at least a pixel: 28 gives 2, and 10 gives 1 instead of 0.
int OutlinePx(int fontPx) {
  return std::max(1, fontPx / 14);
}

engine::Color WithAlpha(engine::Color c, float alpha) {
  c.a *= alpha;
  return c;
}

DrawOp OpOf(DrawOp::Kind kind, LocalRect rect, engine::Color top) {
  DrawOp op;
  op.kind = kind;
  op.rect = rect;
  op.top = top;
  return op;
}

// Right and down only widen the rectangle, left and up also move its corner: {0, 0, 100, 50} with
// left 10 and right 5 becomes x -10, w 115.
LocalRect Grow(const LocalRect& r, const Reach& reach) {
  return {r.x - reach.left, r.y - reach.up, r.w + reach.left + reach.right,
          r.h + reach.up + reach.down};
}

// The object's own scale, which labels are drawn at after being laid out
// without it (a zero scale counts as none).
std::pair<float, float> OwnScaleOf(const DrawItem& item) {
  // The sign is dropped because only the size matters for layout. Scales near zero become 1, as
  // TextOf() divides by them.
  const float x = std::fabs(engine::DrawnScale(item.object->transform.scale.x));
  const float y = std::fabs(engine::DrawnScale(item.object->transform.scale.y));
  return {x > 1e-4f ? x : 1.f, y > 1e-4f ? y : 1.f};
}

}  // namespace

// An empty box must not take part: a default one would stretch the union to the target's origin.
Box Union(const Box& a, const Box& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// The smallest upright box around `rect` once it has turned with the item about its pivot (x, y).
// For a pivot at (100, 100), a corner 10 to the right of it lands at (100, 110) after 90 degrees,
// as y grows downwards.
Box ExtentOf(const DrawItem& f, LocalRect rect) {
  const float a = f.rotation * std::numbers::pi_v<float> / 180.f;
  const float c = f.rotation == 0.f ? 1.f : std::cos(a);
  const float s = f.rotation == 0.f ? 0.f : std::sin(a);
  Box box;
  // The first corner starts the box; starting from the default one would pull (0, 0) into the
  // result.
  bool first = true;
  for (const auto& [lx, ly] :
       {std::pair{rect.x, rect.y}, std::pair{rect.x + rect.w, rect.y},
        std::pair{rect.x, rect.y + rect.h}, std::pair{rect.x + rect.w, rect.y + rect.h}}) {
    const float dx = f.left() + lx - f.x;
    const float dy = f.top() + ly - f.y;
    // Unturned corners skip the sine and cosine terms, so no rounding from them gets into the
    // edges.
    const float px = f.rotation == 0.f ? f.x + dx : f.x + dx * c - dy * s;
    const float py = f.rotation == 0.f ? f.y + dy : f.y + dx * s + dy * c;
    box = first ? Box{px, py, px, py}
                : Box{std::min(box.x0, px), std::min(box.y0, py), std::max(box.x1, px),
                      std::max(box.y1, py)};
    first = false;
  }
  return box;
}

// Finds the box around the pixels with some alpha, as fractions of the picture's size, with the
// right and bottom ends exclusive: in a 10 by 10 picture with only pixel (3, 4) set, it is 0.3,
// 0.4 to 0.4, 0.5. `pitch` counts pixels, not bytes.
Shown ShownOf(const std::uint32_t* pixels, int pitch, int w, int h, std::uint32_t alphaMask) {
  int x0 = w, y0 = h, x1 = 0, y1 = 0;
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    int first = 0;
    while (first < w && !(row[first] & alphaMask)) ++first;
    if (first == w) continue;
    // The scan from the right needs no lower bound: the one from the left has just found a pixel
    // in this row.
    int last = w - 1;
    while (!(row[last] & alphaMask)) --last;
    x0 = std::min(x0, first);
    x1 = std::max(x1, last + 1);
    y0 = std::min(y0, y);
    y1 = y + 1;
  }
  // No pixel was found, or the picture has no size; returning here also keeps zero sizes out of
  // the divisions.
  if (x1 <= x0) return {0.f, 0.f, 0.f, 0.f};
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  return {static_cast<float>(x0) / fw, static_cast<float>(y0) / fh, static_cast<float>(x1) / fw,
          static_cast<float>(y1) / fh};
}

// Where a line starts within the block: a 60 wide line in a 100 wide block starts at 0, 20 or 40
// for left, centre and right.
float TextBlock::LineX(std::size_t i) const {
  const float spare = static_cast<float>(width - lineWidths[i]);
  if (align == engine::TextAlign::Center) return spare / 2.f;
  if (align == engine::TextAlign::Right) return spare;
  return 0.f;
}

// Rotation and alpha stay as they are. unitScale grows with the sizes, so radii, rims and the
// pressed drop derived from it come out in the same units.
DrawItem DrawOps::OnTarget(DrawItem item, float itemScale) {
  item.x *= itemScale;
  item.y *= itemScale;
  item.w *= itemScale;
  item.h *= itemScale;
  item.unitScale *= itemScale;
  return item;
}

// Makes one entry per drawn item, in the same order; a fully transparent one gets an entry without
// operations, so indices still match `items`. The entry is added before its operations because
// Add() works on the last one.
void DrawOps::Build(const std::vector<DrawItem>& items, const PointerLook& pointer,
                    const OpView& view, PaintMetrics& metrics) {
  items_.clear();
  ops_.clear();
  sparks_.clear();
  view_ = view;
  waiting_ = false;
  ++build_;
  // A text last used in build 10 is kept through build 70 and dropped in build 71. The operations
  // that could point to it were cleared above.
  std::erase_if(blocks_,
                [&](const auto& kept) { return build_ - kept.second.lastUsed > kKeepBuilds; });

  for (const DrawItem& logical : items) {
    const DrawItem item = OnTarget(logical, view.itemScale);
    const Reach logicalReach = ReachOf(logical, view.screen);
    Item& entry = items_.emplace_back();
    entry.frame = item;
    entry.carries = logicalReach.any();
    entry.first = static_cast<std::uint32_t>(ops_.size());
    if (item.alpha > 0.f) {
      const Reach reach{logicalReach.up * view.itemScale, logicalReach.down * view.itemScale,
                        logicalReach.left * view.itemScale, logicalReach.right * view.itemScale};
      const engine::GameObject& o = *item.object;
      const ButtonLook look = LookOf(item, pointer);
      // The order of these branches is the paint order within an item: picture or panel first,
      // then sparks, with the label on top.
      if (o.spriteRenderer() && o.spriteRenderer()->sprite) {
        Picture(item, *o.spriteRenderer()->sprite, o.spriteRenderer()->color, false, 1.f, look,
                reach, metrics);
      }
      if (const engine::Image* image = o.image()) {
        if (image->sprite) {
          Picture(item, *image->sprite, image->color, image->preserveAspect, FillOf(*image), look,
                  reach, metrics);
        } else {
          Panel(item, *image, look, reach);
        }
      }
      if (o.rawImage() && !o.rawImage()->texture) {
        // A raw image shows a camera's picture; without one it is a plain block.
        const engine::Color c = WithAlpha(o.rawImage()->color, look.alpha);
        DrawOp op = OpOf(DrawOp::Kind::Fill, Grow({0.f, 0.f, item.w, item.h}, reach), c);
        op.bottom = c;
        Add(op, item);
      }
      if (o.particleSystem() && o.particleSystem()->playing) {
        Sparks(item, *o.particleSystem(), view.itemScale);
      }
      if (o.label()) {
        if (auto op = TextOf(item, look, metrics)) Add(*op, item);
      }
    }
    // An item's operations are added without a gap, so a start and a count are enough to find
    // them.
    entry.count = static_cast<std::uint32_t>(ops_.size()) - entry.first;
  }
}

// Walks from the topmost item down to the first whose cover holds all the boxes; what was painted
// before that operation is hidden there. 0 means painting from the start, as it does for no boxes.
// One cover has to hold them all: two that share the boxes between them do not count.
std::size_t DrawOps::FirstShown(const std::vector<Box>& boxes) const {
  if (boxes.empty()) return 0;
  for (std::size_t i = items_.size(); i-- > 0;) {
    const Box& c = items_[i].cover;
    if (c.empty()) continue;
    if (std::all_of(boxes.begin(), boxes.end(), [&](const Box& b) { return Holds(c, b); })) {
      return items_[i].coverOp;
    }
  }
  return 0;
}

// Expects the item's entry to be the last in items_. `extent` replaces the box worked out from the
// rectangle, for callers that know a tighter one or draw without the item's rotation.
void DrawOps::Add(DrawOp op, const DrawItem& frame, const Box* extent) {
  op.item = static_cast<std::uint32_t>(items_.size() - 1);
  Box b;
  if (extent) {
    b = *extent;  // worked out by the caller, on the target already
  } else {
    // Only pictures keep their reach apart in `carry`; panels and plain blocks arrive with
    // rectangles already grown.
    b = ExtentOf(frame, op.kind == DrawOp::Kind::Picture ? Grow(op.rect, op.carry) : op.rect);
  }
  op.bounds = {view_.x + b.x0 * view_.scale - kPad, view_.y + b.y0 * view_.scale - kPad,
               view_.x + b.x1 * view_.scale + kPad, view_.y + b.y1 * view_.scale + kPad};
  Item& item = items_.back();
  item.bounds = Union(item.bounds, op.bounds);
  // Only an unturned fill, opaque at both ends, surely hides what is below it. A turned one does
  // not fill its upright box, and a caller's own extent says nothing about what is filled.
  if (op.kind == DrawOp::Kind::Fill && !extent && frame.rotation == 0.f && op.top.a >= 1.f &&
      op.bottom.a >= 1.f) {
    // Inside the rounded corners, a pixel in from the smoothed edge.
    const float r = std::max(0.f, op.radius);
    const Box in = ExtentOf(frame, {op.rect.x + r, op.rect.y + r, op.rect.w - 2.f * r,
                                    op.rect.h - 2.f * r});
    Box cover{view_.x + in.x0 * view_.scale + 1.f, view_.y + in.y0 * view_.scale + 1.f,
              view_.x + in.x1 * view_.scale - 1.f, view_.y + in.y1 * view_.scale - 1.f};
    if (!item.carries) {
      // Clipped to the logical canvas.
      const float right = view_.x + kLogicalWidth * view_.itemScale * view_.scale;
      const float bottom = view_.y + kLogicalHeight * view_.itemScale * view_.scale;
      cover = {std::max(cover.x0, view_.x), std::max(cover.y0, view_.y),
               std::min(cover.x1, right), std::min(cover.y1, bottom)};
    }
    // Keeps the item's largest cover. The operation is not in the list yet, so the current size is
    // the index it is about to get.
    if (!cover.empty() && Area(cover) > Area(item.cover)) {
      item.cover = cover;
      item.coverOp = static_cast<std::uint32_t>(ops_.size());
    }
  }
  ops_.push_back(op);
}

// Ends in one of three ways: a stand-out box for a missing sprite, nothing yet while the aspect is
// unknown, or one picture operation with bounds as tight as the picture allows.
void DrawOps::Picture(const DrawItem& item, const engine::Sprite& sprite, engine::Color color,
                      bool preserveAspect, float fill, const ButtonLook& look, const Reach& reach,
                      PaintMetrics& metrics) {
  if (sprite.missing) {
    // A magenta box with a dark rim: plainly not part of the game's art.
    const LocalRect box{0.f, look.pressDrop, item.w, item.h};
    const engine::Color magenta{1.f, 0.f, 1.f, look.alpha};
    if (box.w > 0.f && box.h > 0.f) {
      DrawOp fill = OpOf(DrawOp::Kind::Fill, box, magenta);
      fill.bottom = magenta;
      Add(fill, item);
    }
    const float thickness = std::max(1.f, 3.f * item.unitScale);
    // The rim needs room for both its sides; on a smaller box the fill stands alone.
    if (box.w > 2.f * thickness && box.h > 2.f * thickness) {
      DrawOp rim = OpOf(DrawOp::Kind::Stroke, box, {0.1f, 0.f, 0.1f, look.alpha});
      rim.thickness = thickness;
      Add(rim, item);
    }
    return;
  }
  LocalRect rect{0.f, look.pressDrop, item.w, item.h};
  if (preserveAspect && item.h > 0.f) {
    const float aspect = metrics.Aspect(sprite, item.w, item.h);
    if (aspect <= 0.f) {
      waiting_ = true;  // laid out once the picture is known
      return;
    }
    // Fits the whole picture in the item and centres it: in a 100 by 100 item, an aspect of 2
    // gives a height of 50 moved down by 25, and an aspect of 0.5 a width of 50 moved right by 25.
    if (aspect > item.w / item.h) {
      rect.h = item.w / aspect;
      rect.y += (item.h - rect.h) / 2.f;
    } else {
      rect.w = item.h * aspect;
      rect.x = (item.w - rect.w) / 2.f;
    }
  }
  fill = std::clamp(fill, 0.f, 1.f);
  if (fill <= 0.f) return;
  // The shown part is given in fractions of the whole picture, so its width is kept before the
  // fill cuts it.
  const float wholeW = rect.w;
  if (fill < 1.f) rect.w *= fill;
  if (rect.w <= 0.f || rect.h <= 0.f) return;
  // Past its edges a whole picture carries on to the screen's.
  const bool carries = fill >= 1.f && !preserveAspect;
  DrawOp op = OpOf(DrawOp::Kind::Picture, rect,
                   WithAlpha(Styled(color, look.brightness, look.dim), look.alpha));
  op.sprite = &sprite;
  op.fill = fill;
  if (carries) op.carry = reach;
  if (op.carry.any()) {
    Add(op, item);  // its edges carry on: all of it counts
    return;
  }
  // Bounds around the part that shows only: most of a figure's layers are
  // empty, and a swinging arm would otherwise repaint the whole figure.
  const Shown shown = metrics.ShownPart(sprite, wholeW, rect.h);
  // Add() multiplies by the view's scale, so the margin is divided by it here: at scale 2 it is 2
  // units, which become 4 target pixels.
  const float margin = kShownMargin / view_.scale;
  const float right = rect.x + rect.w, bottom = rect.y + rect.h;
  float x0 = std::max(rect.x, rect.x + shown.x0 * wholeW - margin);
  // The fill cuts the shown part too: with a whole width of 200, a fill of 0.5 and a shown part
  // ending at 0.8, the right end is 100, not 160.
  float x1 = std::min(right, rect.x + std::min(shown.x1, fill) * wholeW + margin);
  float y0 = std::max(rect.y, rect.y + shown.y0 * rect.h - margin);
  float y1 = std::min(bottom, rect.y + shown.y1 * rect.h + margin);
  // Nothing of the picture shows, for instance when the fill ends before its first visible column.
  // The box shrinks to a point or a line, so it cannot come out with a negative size.
  if (shown.empty() || x1 < x0 || y1 < y0) {
    x1 = x0;
    y1 = y0;
  }
  // A flip mirrors the picture within its rectangle.
  if (item.flipX) std::tie(x0, x1) = std::pair{rect.x + right - x1, rect.x + right - x0};
  // The ends swap roles so that y0 stays the smaller: 10 to 30 in a rectangle from 0 to 100
  // becomes 70 to 90. The pair is built from the old values before either is assigned.
  if (item.flipY) std::tie(y0, y1) = std::pair{rect.y + bottom - y1, rect.y + bottom - y0};
  const Box extent = ExtentOf(item, {x0, y0, x1 - x0, y1 - y0});
  Add(op, item, &extent);
}

void DrawOps::Panel(const DrawItem& item, const engine::Image& image, const ButtonLook& look,
                    const Reach& reach) {
  const float fill = FillOf(image);
  if (fill <= 0.f) return;
  // Drawn whole over the grown box, in the item's own frame.
  for (const PanelShape& s : PanelOf(reach.any() ? Grown(item, reach) : item, image, look, fill)) {
    // The shapes count from the grown box's corner; taking off the reach brings them back to the
    // item's frame, which Add() turns about the item's own pivot. With a left reach of 10, x 0
    // becomes -10.
    const LocalRect r{s.rect.x - reach.left, s.rect.y - reach.up, s.rect.w, s.rect.h};
    if (s.stroke) {
      if (r.w <= 2.f * s.thickness || r.h <= 2.f * s.thickness) continue;
      DrawOp op = OpOf(DrawOp::Kind::Stroke, r, WithAlpha(s.top, s.alpha));
      op.radius = s.radius;
      op.thickness = s.thickness;
      Add(op, item);
    } else {
      if (r.w <= 0.f || r.h <= 0.f) continue;
      DrawOp op = OpOf(DrawOp::Kind::Fill, r, WithAlpha(s.top, s.alpha));
      op.bottom = WithAlpha(s.bottom, s.alpha);
      op.radius = s.radius;
      Add(op, item);
    }
  }
}

// All of a system's sparks share one operation, which names its stretch of sparks_ by start and
// count.
void DrawOps::Sparks(const DrawItem& item, const engine::ParticleSystem& system, float itemScale) {
  const std::vector<Spark> sparks = SparksAt(system);
  if (sparks.empty()) return;
  DrawOp op = OpOf(DrawOp::Kind::Sparks, {}, {});
  op.first = static_cast<std::uint32_t>(sparks_.size());
  op.count = static_cast<std::uint32_t>(sparks.size());
  Box box;
  for (const Spark& s : sparks) {
    // A short streak along the flight, brighter at its head; sparks ignore
    // the object's rotation.
    const float speed = std::hypot(s.vx, s.vy);
    const float dx = speed > 0.f ? s.vx / speed : 0.f;
    // The system's y points up and the target's down, hence the minus. A spark at rest points
    // straight up, which also avoids dividing by zero.
    const float dy = speed > 0.f ? -s.vy / speed : -1.f;
    const float len = s.size * 2.4f * itemScale;
    const float half = s.size * 0.35f * itemScale;
    const float hx = item.x + s.x * itemScale;
    const float hy = item.y - s.y * itemScale;
    // Four corners: the two sides, the tail and the tip. A spark of size 10 at rest, at item scale
    // 1, has its sides 3.5 left and right of its position, its tail 24 below and its tip 3.5
    // above.
    sparks_.push_back({{hx + dy * half, hx - dy * half, hx - dx * len, hx + dx * half},
                       {hy - dx * half, hy + dx * half, hy - dy * len, hy + dy * half},
                       WithAlpha(s.color, item.alpha)});
    // Tail length plus half width is farther than any corner lies in any direction, so the box
    // holds whichever way the spark flies.
    const float reach = s.size * (2.4f + 0.35f) * itemScale;
    box = Union(box, {hx - reach, hy - reach, hx + reach, hy + reach});
  }
  Add(op, item, &box);
}

std::optional<DrawOp> DrawOps::TextOf(const DrawItem& item, const ButtonLook& look,
                                      PaintMetrics& metrics) {
  const engine::Label* label = item.object->label();
  if (!label || label->color.a * look.alpha <= 0.f) return std::nullopt;
  // Laid out at the size without the object's own scale, then scaled: a
  // label that pulses is not laid out again every frame.
  const auto [sx, sy] = OwnScaleOf(item);
  // The own scale is divided out here and multiplied back in below: a 200 wide item at scale 2 is
  // laid out 100 wide. While the label pulses this stays the same, up to rounding, so the kept
  // layout is found again.
  const int boxW = static_cast<int>(std::round(item.w / sx));
  const int boxH = static_cast<int>(std::round(item.h / sy));
  const int px = static_cast<int>(std::round(label->fontSize * item.unitScale));
  const TextBlock* block = Lay(*label, px, boxW, boxH, metrics);
  if (!block) return std::nullopt;
  const float w = static_cast<float>(block->width + 2 * block->rim) * sx;
  const float h = static_cast<float>(block->height + 2 * block->rim) * sy;
  // The outline's rim hangs over the item's edge so that the letters themselves line up with it:
  // right-aligned text 80 wide with a rim of 2 in a 200 wide item starts at 118, and its letters
  // run from 120 to 200.
  const float margin = static_cast<float>(block->rim) * sx;
  float x = (item.w - w) / 2.f;
  if (label->align == engine::TextAlign::Left) x = -margin;
  if (label->align == engine::TextAlign::Right) x = item.w - w + margin;
  const float y = (item.h - h) / 2.f + look.pressDrop;
  // A caption greys half as much as its button.
  DrawOp op = OpOf(DrawOp::Kind::Text, {x, y, w, h},
                   WithAlpha(Styled(label->color, look.brightness, look.dim * 0.5f), look.alpha));
  op.text = block;
  op.textId = block->id;
  op.sx = sx;
  op.sy = sy;
  return op;
}

// Returns the kept layout of a label, made on first use. The key has to hold whatever the layout
// depends on, or a stale one would be shown; the colour is left out, as it goes with the
// operation.
const TextBlock* DrawOps::Lay(const engine::Label& label, int px, int boxW, int boxH,
                              PaintMetrics& metrics) {
  if (label.text.empty() || boxW <= 0 || boxH <= 0) return nullptr;
  const BlockView key{label.font,   label.text, px, boxW, boxH, static_cast<int>(label.align),
                      label.outline};
  auto it = blocks_.find(key);
  if (it == blocks_.end()) {
    FontMetrics fm;
    fm.width = [&](int size, const std::string& s) {
      return metrics.TextWidth(label.font, size, s);
    };
    fm.lineHeight = [&](int size) { return metrics.LineSkip(label.font, size); };
    const int margin = label.outline ? OutlinePx(px) : 0;
    // The fitted size is not known yet, so room for the outline is taken at the wanted size: 28
    // pixels in a 100 wide box leave 96 for the text. The rim below follows the size that came
    // out.
    TextLayout layout = FitText(label.text, boxW - 2 * margin, boxH, px, fm);
    TextBlock block;
    block.id = nextId_++;
    block.font = label.font;
    block.align = label.align;
    block.fontPx = layout.fontPx;
    block.rim = label.outline ? OutlinePx(layout.fontPx) : 0;
    block.width = layout.width;
    block.height = layout.height;
    block.lineSkip = metrics.LineSkip(label.font, layout.fontPx);
    for (const std::string& line : layout.lines) {
      block.lineWidths.push_back(line.empty() ? 0
                                              : metrics.TextWidth(label.font, layout.fontPx, line));
    }
    // Moved only after the loop above has measured the lines.
    block.lines = std::move(layout.lines);
    it = blocks_
             .emplace(BlockKey{label.font, label.text, px, boxW, boxH,
                               static_cast<int>(label.align), label.outline},
                      Kept{std::move(block), build_})
             .first;
  }
  // Marks new and found entries alike, so a text in use is not dropped by Build().
  it->second.lastUsed = build_;
  // A layout without width draws nothing, but its entry stays, so it is not worked out again in
  // the next build.
  return it->second.block.width > 0 ? &it->second.block : nullptr;
}

}  // namespace platform
