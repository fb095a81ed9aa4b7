#include "platform/web/WebRenderer.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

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
EM_JS(int, tf_sprite_shown, (const char* path, int w, int h, float* out), {
  const share = Tapforge.spriteShown(UTF8ToString(path), w, h);
  if (!share) return 0;
  HEAPF32.set(share, out >> 2);
  return 1;
});
// clang-format on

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
  // The game's fonts have digits of one width and no kerning between them and
  // what stands beside them (the browser test checks it), so a count that
  // changes on every tap is measured once for each of its shapes: measuring
  // is one of the dearest calls of a frame with a tap.
  std::string shape = text;
  for (char& ch : shape) {
    if (ch >= '0' && ch <= '9') ch = '0';
  }
  auto key = std::make_tuple(font, px, std::move(shape));
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  if (widths_.size() > 20000) widths_.clear();  // a label that changes every frame
  const int w = tf_text_width(font.c_str(), px, std::get<2>(key).c_str());
  widths_.emplace(std::move(key), w);
  return w;
}

int WebRenderer::LineSkip(const std::string&, int px) {
  return static_cast<int>(std::lround(px * kLineSkip));
}

float WebRenderer::Aspect(const engine::Sprite& sprite, float, float) {
  if (auto it = aspects_.find(sprite.path); it != aspects_.end()) return it->second;
  const float aspect = tf_sprite_aspect(sprite.path.c_str());
  if (aspect > 0.f) aspects_.emplace(sprite.path, aspect);  // asked again until it has arrived
  return aspect;
}

Shown WebRenderer::ShownPart(const engine::Sprite& sprite, float w, float h) {
  // On the bitmap the page draws the picture from: its size on the canvas, up to 16 pixels.
  auto side = [](float v) {
    return std::clamp(static_cast<int>(std::ceil(v / 16.f)) * 16, 16, 2048);
  };
  const ShownKey key{&sprite, side(w * scale_), side(h * scale_)};
  if (auto it = shown_.find(key); it != shown_.end()) return it->second;
  float share[4];
  if (!tf_sprite_shown(sprite.path.c_str(), std::get<1>(key), std::get<2>(key), share)) {
    return {};  // asked again once the picture has arrived
  }
  if (shown_.size() > 4000) shown_.clear();
  const Shown shown{share[0], share[1], share[2], share[3]};
  shown_.emplace(key, shown);
  return shown;
}

void WebRenderer::Color(engine::Color c) {
  ops_.insert(ops_.end(), {std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f),
                           std::clamp(c.b, 0.f, 1.f), std::clamp(c.a, 0.f, 1.f)});
}

void WebRenderer::Frame(const DrawItem& item) {
  ops_.insert(ops_.end(), {float(kFrame), item.x, item.y, item.left() - item.x, item.top() - item.y,
                           item.rotation, item.flipX ? 1.f : 0.f, item.flipY ? 1.f : 0.f});
}

void WebRenderer::Build(const std::vector<DrawItem>& items, const PointerLook& pointer) {
  const OpView view{1.f, scale_, originX_, originY_, screen_};
  drawOps_.Build(items, pointer, view, *this);
}

bool WebRenderer::Draw(const std::vector<DrawItem>& items, const PointerLook& pointer) {
  Build(items, pointer);
  // Nothing that paints moved: no commands are built at all.
  if (!signature_.Changed(drawOps_, width_, height_) && !pending_) return false;
  std::optional<std::vector<Box>> damage = signature_.Damage();
  if (pending_) damage.reset();  // a picture arrived since: all of it again
  if (damage && damage->empty()) return false;
  Paint(damage);
  return true;
}

void WebRenderer::DrawWhole(const std::vector<DrawItem>& items, const PointerLook& pointer) {
  Build(items, pointer);
  Paint(std::nullopt);
}

void WebRenderer::Paint(const std::optional<std::vector<Box>>& damage) {
  ops_.clear();
  strings_.clear();
  stringIds_.clear();
  pending_ = drawOps_.waiting();
  // The boxes to paint again (none listed: the whole canvas).
  ops_.insert(ops_.end(), {float(kDamage), damage ? static_cast<float>(damage->size()) : 0.f});
  painted_.clear();
  if (damage) {
    for (const Box& b : *damage) {
      const Box& p = painted_.emplace_back(
          Box{std::floor(b.x0), std::floor(b.y0), std::ceil(b.x1), std::ceil(b.y1)});
      ops_.insert(ops_.end(), {p.x0, p.y0, p.x1, p.y1});
    }
  }
  // What lies under a panel covering every box does not show: not sent.
  const std::size_t start = drawOps_.FirstShown(painted_);
  const auto& items = drawOps_.items();
  bool clipped = false;
  for (std::size_t i = start < drawOps_.ops().size() ? drawOps_.ops()[start].item : items.size();
       i < items.size(); ++i) {
    const DrawOps::Item& item = items[i];
    if (item.bounds.empty()) continue;
    if (damage && std::none_of(damage->begin(), damage->end(),
                               [&](const Box& b) { return Overlaps(b, item.bounds); })) {
      continue;  // kept from the last frame
    }
    // What carries on past the canvas is drawn unclipped, the rest within it.
    if (item.carries == clipped) {
      clipped = !clipped;
      ops_.insert(ops_.end(), {float(kClip), clipped ? 1.f : 0.f});
    }
    Commands(item, std::max<std::size_t>(item.first, start));
  }
  const bool complete = tf_draw(ops_.data(), static_cast<int>(ops_.size()), strings_.data(),
                                static_cast<int>(strings_.size())) != 0;
  pending_ = pending_ || !complete;
  if (pending_) signature_.Forget();
}

void WebRenderer::Commands(const DrawOps::Item& item, std::size_t from) {
  Frame(item.frame);
  bool canvasFrame = false;  // sparks are placed on the canvas, the rest in the item's frame
  for (std::size_t k = from; k < item.first + item.count; ++k) {
    const DrawOp& op = drawOps_.ops()[k];
    if ((op.kind == DrawOp::Kind::Sparks) != canvasFrame) {
      canvasFrame = !canvasFrame;
      if (canvasFrame) {
        ops_.insert(ops_.end(), {float(kFrame), 0.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f});
      } else {
        Frame(item.frame);
      }
    }
    const LocalRect& r = op.rect;
    switch (op.kind) {
      case DrawOp::Kind::Fill:
        ops_.insert(ops_.end(), {float(kRect), r.x, r.y, r.w, r.h, op.radius});
        Color(op.top);
        Color(op.bottom);
        break;
      case DrawOp::Kind::Stroke:
        ops_.insert(ops_.end(), {float(kStroke), r.x, r.y, r.w, r.h, op.radius, op.thickness});
        Color(op.top);
        break;
      case DrawOp::Kind::Picture:
        // Past its edges the picture carries on as its outermost pixels, stretched.
        ops_.insert(ops_.end(),
                    {float(kSprite), float(String(op.sprite->path)), op.fill, r.x, r.y, r.w, r.h,
                     op.carry.up, op.carry.down, op.carry.left, op.carry.right});
        Color(op.top);
        break;
      case DrawOp::Kind::Text: {
        const TextBlock& t = *op.text;
        const float rim = static_cast<float>(t.rim);
        const float skip = static_cast<float>(t.lineSkip) * op.sy;
        for (std::size_t i = 0; i < t.lines.size(); ++i) {
          if (t.lines[i].empty()) continue;
          ops_.insert(ops_.end(), {float(kText), float(String(t.font)), float(String(t.lines[i])),
                                   float(t.fontPx), rim, r.x + (t.LineX(i) + rim) * op.sx,
                                   r.y + rim * op.sy + skip * static_cast<float>(i), op.sx, op.sy});
          Color(op.top);
        }
        break;
      }
      case DrawOp::Kind::Sparks:
        for (std::uint32_t q = op.first; q < op.first + op.count; ++q) {
          const SparkQuad& s = drawOps_.sparks()[q];
          ops_.insert(ops_.end(), {float(kSpark), s.x[0], s.y[0], s.x[1], s.y[1], s.x[2], s.y[2],
                                   s.x[3], s.y[3]});
          Color(s.color);
        }
        break;
    }
  }
}

}  // namespace platform
