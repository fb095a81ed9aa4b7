#include "platform/web/WebRenderer.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Sparks.h"
#include "platform/TextLayout.h"

namespace platform {
namespace {

// The command codes the page's drawing loop reads (page.js).
enum Op : int {
  kFrame = 0,
  kRect = 1,
  kStroke = 2,
  kSprite = 3,
  kText = 4,
  kSpark = 5,
  kClip = 6,
  kDamage = 7
};

// DejaVu's line skip per pixel of font size.
constexpr float kLineSkip = 1.164f;
// Smoothed edges reach a pixel or two past the shape.
constexpr float kPad = 3.f;

// clang-format off
EM_JS(int, tf_draw, (const float* ops, int count, const char* strings, int length), {
  return Tapforge.draw(HEAPF32.subarray(ops >> 2, (ops >> 2) + count),
                       UTF8ToString(strings, length)) ? 1 : 0;
});
EM_JS(int, tf_text_width, (const char* font, int px, const char* text), {
  return Tapforge.textWidth(UTF8ToString(font), px, UTF8ToString(text));
});
EM_JS(float, tf_sprite_aspect, (const char* path), {
  return Tapforge.spriteAspect(UTF8ToString(path));
});
// clang-format on

int OutlinePx(int fontPx) {
  return std::max(1, fontPx / 14);
}

bool Overlaps(const DrawSignature::Box& a, const DrawSignature::Box& b) {
  return !a.empty() && !b.empty() && a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

}  // namespace

void WebRenderer::SetView(float scale, float x, float y, int width, int height) {
  if (scale == scale_ && x == originX_ && y == originY_ && width == width_ && height == height_) {
    return;
  }
  scale_ = scale;
  originX_ = x;
  originY_ = y;
  width_ = width;
  height_ = height;
  screen_ = {-x / scale, -y / scale, (width - x) / scale, (height - y) / scale};
  signature_.Forget();  // a new canvas keeps nothing
}

int WebRenderer::String(const std::string& s) {
  auto [it, fresh] = stringIds_.emplace(s, static_cast<int>(stringIds_.size()));
  if (fresh) {
    strings_ += s;
    strings_ += '\x1f';
  }
  return it->second;
}

int WebRenderer::TextWidth(const std::string& font, int px, const std::string& text) {
  auto key = std::make_tuple(font, px, text);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  if (widths_.size() > 20000) widths_.clear();  // a label that changes every frame
  const int w = tf_text_width(font.c_str(), px, text.c_str());
  widths_.emplace(std::move(key), w);
  return w;
}

void WebRenderer::Color(engine::Color c, float alpha) {
  ops_.insert(ops_.end(), {std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f),
                           std::clamp(c.b, 0.f, 1.f), std::clamp(c.a * alpha, 0.f, 1.f)});
}

void WebRenderer::Frame(const DrawItem& item) {
  ops_.insert(ops_.end(), {float(kFrame), item.x, item.y, item.left() - item.x, item.top() - item.y,
                           item.rotation, item.flipX ? 1.f : 0.f, item.flipY ? 1.f : 0.f});
}

void WebRenderer::Rect(float x, float y, float w, float h, float radius, engine::Color top,
                       engine::Color bottom, float alpha) {
  if (w <= 0.f || h <= 0.f) return;
  ops_.insert(ops_.end(), {float(kRect), x, y, w, h, radius});
  Color(top, alpha);
  Color(bottom, alpha);
}

void WebRenderer::Stroke(float x, float y, float w, float h, float radius, float thickness,
                         engine::Color c, float alpha) {
  if (w <= 2.f * thickness || h <= 2.f * thickness) return;
  ops_.insert(ops_.end(), {float(kStroke), x, y, w, h, radius, thickness});
  Color(c, alpha);
}

bool WebRenderer::Draw(const std::vector<DrawItem>& items, const Pointer& pointer) {
  // Nothing that paints moved: no commands are built at all.
  if (!signature_.Changed(items, pointer, width_, height_) && !pending_) return false;
  MeasureBounds(items, pointer);
  std::optional<std::vector<Box>> damage =
      signature_.Damage(items, [&](const DrawItem& item) { return bounds_[&item - items.data()]; });
  if (pending_) damage.reset();  // a picture arrived since: all of it again
  if (damage && damage->empty()) return false;
  Paint(items, pointer, damage);
  return true;
}

void WebRenderer::DrawWhole(const std::vector<DrawItem>& items, const Pointer& pointer) {
  MeasureBounds(items, pointer);
  Paint(items, pointer, std::nullopt);
}

void WebRenderer::MeasureBounds(const std::vector<DrawItem>& items, const Pointer& pointer) {
  bounds_.clear();
  for (const DrawItem& item : items) bounds_.push_back(Bounds(item, pointer));
}

void WebRenderer::Paint(const std::vector<DrawItem>& items, const Pointer& pointer,
                        const std::optional<std::vector<Box>>& damage) {
  ops_.clear();
  strings_.clear();
  stringIds_.clear();
  pending_ = false;
  // The boxes to paint again (none listed: the whole canvas).
  ops_.insert(ops_.end(), {float(kDamage), damage ? static_cast<float>(damage->size()) : 0.f});
  if (damage) {
    for (const Box& b : *damage) {
      ops_.insert(ops_.end(),
                  {std::floor(b.x0), std::floor(b.y0), std::ceil(b.x1), std::ceil(b.y1)});
    }
  }
  bool clipped = false;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (bounds_[i].empty()) continue;
    if (damage && std::none_of(damage->begin(), damage->end(),
                               [&](const Box& b) { return Overlaps(b, bounds_[i]); })) {
      continue;  // kept from the last frame
    }
    // What carries on past the canvas is drawn unclipped, the rest within it.
    const Reach reach = ReachOf(item, screen_);
    if (reach.any() == clipped) {
      clipped = !clipped;
      ops_.insert(ops_.end(), {float(kClip), clipped ? 1.f : 0.f});
    }
    Item(item, LookOf(item, pointer), reach);
  }
  const bool complete = tf_draw(ops_.data(), static_cast<int>(ops_.size()), strings_.data(),
                                static_cast<int>(strings_.size())) != 0;
  pending_ = pending_ || !complete;
  if (pending_) signature_.Forget();
}

void WebRenderer::Item(const DrawItem& item, const Look& look, const Reach& reach) {
  const engine::GameObject& o = *item.object;
  const DrawItem grown = reach.any() ? Grown(item, reach) : item;
  Frame(grown);
  if (o.spriteRenderer() && o.spriteRenderer()->sprite) {
    Sprite(item, *o.spriteRenderer()->sprite, o.spriteRenderer()->color, false, 1.f, look, reach);
  }
  if (o.image()) Image(item, *o.image(), look, reach);
  if (o.rawImage() && !o.rawImage()->texture) {
    Rect(0.f, 0.f, grown.w, grown.h, 0.f, o.rawImage()->color, o.rawImage()->color, look.alpha);
  }
  if (reach.any()) Frame(item);
  if (o.particleSystem() && o.particleSystem()->playing) Sparks(item, *o.particleSystem());
  if (o.label()) Label(item, *o.label(), look);
}

WebRenderer::Box WebRenderer::Bounds(const DrawItem& item, const Pointer& pointer) {
  if (item.alpha <= 0.f) return {};
  const engine::GameObject& o = *item.object;
  const Look look = LookOf(item, pointer);
  Box box;
  bool any = false;
  auto add = [&](float x0, float y0, float x1, float y1) {
    box = any ? Box{std::min(box.x0, x0), std::min(box.y0, y0), std::max(box.x1, x1),
                    std::max(box.y1, y1)}
              : Box{x0, y0, x1, y1};
    any = true;
  };
  // A rectangle in an item's own frame, turned as drawn, on the logical canvas.
  auto addLocal = [&](const DrawItem& frame, float x, float y, float w, float h) {
    const float r = frame.rotation * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    const float ox = frame.left() - frame.x, oy = frame.top() - frame.y;
    for (const auto& [lx, ly] : {std::pair{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}}) {
      const float px = ox + lx, py = oy + ly;
      const float gx = frame.x + px * c - py * s, gy = frame.y + px * s + py * c;
      add(gx, gy, gx, gy);
    }
  };
  if ((o.spriteRenderer() && o.spriteRenderer()->sprite) || o.image() || o.rawImage()) {
    const Reach reach = ReachOf(item, screen_);
    const DrawItem grown = reach.any() ? Grown(item, reach) : item;
    const float drop = look.pressDrop;
    addLocal(grown, 0.f, std::min(0.f, drop), grown.w, grown.h + std::fabs(drop));
  }
  if (o.label()) {
    if (const auto p = Place(item, *o.label(), look)) addLocal(item, p->x, p->y, p->w, p->h);
  }
  if (o.particleSystem() && o.particleSystem()->playing) {
    for (const Spark& s : SparksAt(*o.particleSystem())) {
      const float reach = s.size * (2.4f + 0.35f);
      const float hx = item.x + s.x;
      const float hy = item.y - s.y;
      add(hx - reach, hy - reach, hx + reach, hy + reach);
    }
  }
  if (!any) return {};
  return {originX_ + box.x0 * scale_ - kPad, originY_ + box.y0 * scale_ - kPad,
          originX_ + box.x1 * scale_ + kPad, originY_ + box.y1 * scale_ + kPad};
}

void WebRenderer::Sprite(const DrawItem& item, const engine::Sprite& sprite, engine::Color color,
                         bool preserveAspect, float fill, const Look& look, const Reach& reach) {
  if (sprite.missing) {
    const engine::Color magenta{1.f, 0.f, 1.f, 1.f};
    Rect(reach.left, look.pressDrop + reach.up, item.w, item.h, 0.f, magenta, magenta, look.alpha);
    Stroke(reach.left, look.pressDrop + reach.up, item.w, item.h, 0.f,
           std::max(1.f, 3.f * item.unitScale), {0.1f, 0.f, 0.1f, 1.f}, look.alpha);
    return;
  }
  // Drawn in the frame of the grown box: the picture keeps its place.
  float x = reach.left, y = look.pressDrop + reach.up, w = item.w, h = item.h;
  if (preserveAspect && item.h > 0.f) {
    const float aspect = tf_sprite_aspect(sprite.path.c_str());
    if (aspect <= 0.f) {
      pending_ = true;  // laid out once the picture has arrived
      return;
    }
    if (aspect > item.w / item.h) {
      h = item.w / aspect;
      y += (item.h - h) / 2.f;
    } else {
      w = item.h * aspect;
      x = (item.w - w) / 2.f;
    }
  }
  fill = std::clamp(fill, 0.f, 1.f);
  if (fill <= 0.f) return;
  // Past its edges the picture carries on as its outermost pixels, stretched.
  const bool carries = fill >= 1.f && !preserveAspect;
  ops_.insert(ops_.end(), {float(kSprite), float(String(sprite.path)), fill, x, y, w * fill, h,
                           carries ? reach.up : 0.f, carries ? reach.down : 0.f,
                           carries ? reach.left : 0.f, carries ? reach.right : 0.f});
  Color(Styled(color, look.brightness, look.dim), look.alpha);
}

void WebRenderer::Image(const DrawItem& item, const engine::Image& image, const Look& look,
                        const Reach& reach) {
  const float fill = FillOf(image);
  if (image.sprite) {
    Sprite(item, *image.sprite, image.color, image.preserveAspect, fill, look, reach);
    return;
  }
  if (fill <= 0.f) return;
  // A panel is drawn whole over the grown box.
  for (const PanelShape& s : PanelOf(reach.any() ? Grown(item, reach) : item, image, look, fill)) {
    const LocalRect& r = s.rect;
    if (s.stroke) {
      Stroke(r.x, r.y, r.w, r.h, s.radius, s.thickness, s.top, s.alpha);
    } else {
      Rect(r.x, r.y, r.w, r.h, s.radius, s.top, s.bottom, s.alpha);
    }
  }
}

std::optional<WebRenderer::Placement> WebRenderer::Place(const DrawItem& item,
                                                         const engine::Label& label,
                                                         const Look& look) {
  if (label.text.empty() || label.color.a * look.alpha <= 0.f) return std::nullopt;
  // Laid out without the object's own scale, then scaled, as on the desktop.
  const auto& scale = item.object->transform.scale;
  Placement p;
  p.sx = std::fabs(scale.x) > 1e-4f ? std::fabs(scale.x) : 1.f;
  p.sy = std::fabs(scale.y) > 1e-4f ? std::fabs(scale.y) : 1.f;
  const int boxW = static_cast<int>(std::round(item.w / p.sx));
  const int boxH = static_cast<int>(std::round(item.h / p.sy));
  const int px = static_cast<int>(std::round(label.fontSize * item.unitScale));
  if (boxW <= 0 || boxH <= 0 || px <= 0) return std::nullopt;
  FontMetrics metrics;
  metrics.width = [&](int size, const std::string& s) { return TextWidth(label.font, size, s); };
  metrics.lineHeight = [](int size) { return static_cast<int>(std::lround(size * kLineSkip)); };
  const int margin = label.outline ? OutlinePx(px) : 0;
  TextLayout layout = FitText(label.text, boxW - 2 * margin, boxH, px, metrics);
  if (layout.width <= 0) return std::nullopt;
  p.fontPx = layout.fontPx;
  p.rim = label.outline ? OutlinePx(layout.fontPx) : 0;
  p.width = static_cast<float>(layout.width);
  p.w = static_cast<float>(layout.width + 2 * p.rim) * p.sx;
  p.h = static_cast<float>(layout.height + 2 * p.rim) * p.sy;
  p.x = (item.w - p.w) / 2.f;
  if (label.align == engine::TextAlign::Left) p.x = -p.rim * p.sx;
  if (label.align == engine::TextAlign::Right) p.x = item.w - p.w + p.rim * p.sx;
  p.y = (item.h - p.h) / 2.f + look.pressDrop;
  p.skip = std::lround(layout.fontPx * kLineSkip) * p.sy;
  p.lines = std::move(layout.lines);
  return p;
}

void WebRenderer::Label(const DrawItem& item, const engine::Label& label, const Look& look) {
  const auto p = Place(item, label, look);
  if (!p) return;
  for (std::size_t i = 0; i < p->lines.size(); ++i) {
    const std::string& line = p->lines[i];
    if (line.empty()) continue;
    const float lw = static_cast<float>(TextWidth(label.font, p->fontPx, line));
    float lx = 0.f;
    if (label.align == engine::TextAlign::Center) lx = (p->width - lw) / 2.f;
    if (label.align == engine::TextAlign::Right) lx = p->width - lw;
    ops_.insert(ops_.end(),
                {float(kText), float(String(label.font)), float(String(line)), float(p->fontPx),
                 float(p->rim), p->x + (lx + p->rim) * p->sx,
                 p->y + p->rim * p->sy + p->skip * static_cast<float>(i), p->sx, p->sy});
    Color(Styled(label.color, look.brightness, look.dim * 0.5f), look.alpha);
  }
}

void WebRenderer::Sparks(const DrawItem& item, const engine::ParticleSystem& system) {
  const std::vector<Spark> sparks = SparksAt(system);
  if (sparks.empty()) return;
  // In the canvas's own frame: sparks ignore the object's rotation.
  ops_.insert(ops_.end(), {float(kFrame), 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f});
  for (const Spark& s : sparks) {
    // A short streak along the flight, brighter at its head.
    const float speed = std::hypot(s.vx, s.vy);
    const float dx = speed > 0.f ? s.vx / speed : 0.f;
    const float dy = speed > 0.f ? -s.vy / speed : -1.f;
    const float len = s.size * 2.4f;
    const float half = s.size * 0.35f;
    const float hx = item.x + s.x;
    const float hy = item.y - s.y;
    ops_.insert(ops_.end(),
                {float(kSpark), hx + dy * half, hy - dx * half, hx - dy * half, hy + dx * half,
                 hx - dx * len, hy - dy * len, hx + dx * half, hy + dy * half});
    Color(s.color, item.alpha);
  }
}

}  // namespace platform
