#include "platform/web/WebRenderer.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/Sparks.h"
#include "platform/TextLayout.h"

namespace platform {
namespace {

// The command codes the page's drawing loop reads (page.js).
enum Op : int { kFrame = 0, kRect = 1, kStroke = 2, kSprite = 3, kText = 4, kSpark = 5, kClip = 6 };

// DejaVu's line skip per pixel of font size.
constexpr float kLineSkip = 1.164f;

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

}  // namespace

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
  ops_.clear();
  strings_.clear();
  stringIds_.clear();
  // The screen first, so a new shape of it is a new frame.
  ops_.insert(ops_.end(), {float(kClip), 0.f, screen_.x0, screen_.y0, screen_.x1, screen_.y1});
  bool clipped = false;
  for (const DrawItem& item : items) {
    if (item.alpha <= 0.f) continue;
    const engine::GameObject& o = *item.object;
    const Look look = LookOf(item, pointer);
    // What carries on past the canvas is drawn unclipped, the rest within it.
    const Reach reach = ReachOf(item, screen_);
    if (reach.any() == clipped) {
      clipped = !clipped;
      ops_.insert(ops_.end(), {float(kClip), clipped ? 1.f : 0.f, 0.f, 0.f, 0.f, 0.f});
    }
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
  if (!pending_ && ops_ == lastOps_ && strings_ == lastStrings_) return false;
  pending_ = tf_draw(ops_.data(), static_cast<int>(ops_.size()), strings_.data(),
                     static_cast<int>(strings_.size())) == 0;
  lastOps_.swap(ops_);
  lastStrings_.swap(strings_);
  return true;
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

void WebRenderer::Label(const DrawItem& item, const engine::Label& label, const Look& look) {
  if (label.text.empty() || label.color.a * look.alpha <= 0.f) return;
  // Laid out without the object's own scale, then scaled, as on the desktop.
  const auto& scale = item.object->transform.scale;
  const float sx = std::fabs(scale.x) > 1e-4f ? std::fabs(scale.x) : 1.f;
  const float sy = std::fabs(scale.y) > 1e-4f ? std::fabs(scale.y) : 1.f;
  const int boxW = static_cast<int>(std::round(item.w / sx));
  const int boxH = static_cast<int>(std::round(item.h / sy));
  const int px = static_cast<int>(std::round(label.fontSize * item.unitScale));
  if (boxW <= 0 || boxH <= 0 || px <= 0) return;
  FontMetrics metrics;
  metrics.width = [&](int p, const std::string& s) { return TextWidth(label.font, p, s); };
  metrics.lineHeight = [](int p) { return static_cast<int>(std::lround(p * kLineSkip)); };
  const int margin = label.outline ? OutlinePx(px) : 0;
  const TextLayout layout = FitText(label.text, boxW - 2 * margin, boxH, px, metrics);
  if (layout.width <= 0) return;
  const int rim = label.outline ? OutlinePx(layout.fontPx) : 0;
  const float w = static_cast<float>(layout.width + 2 * rim) * sx;
  const float h = static_cast<float>(layout.height + 2 * rim) * sy;
  float x = (item.w - w) / 2.f;
  if (label.align == engine::TextAlign::Left) x = -rim * sx;
  if (label.align == engine::TextAlign::Right) x = item.w - w + rim * sx;
  const float y = (item.h - h) / 2.f + look.pressDrop;
  const float skip = std::lround(layout.fontPx * kLineSkip) * sy;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const std::string& line = layout.lines[i];
    if (line.empty()) continue;
    const float lw = static_cast<float>(TextWidth(label.font, layout.fontPx, line));
    float lx = 0.f;
    if (label.align == engine::TextAlign::Center) lx = (layout.width - lw) / 2.f;
    if (label.align == engine::TextAlign::Right) lx = layout.width - lw;
    ops_.insert(ops_.end(), {float(kText), float(String(label.font)), float(String(line)),
                             float(layout.fontPx), float(rim), x + (lx + rim) * sx,
                             y + rim * sy + skip * static_cast<float>(i), sx, sy});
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
