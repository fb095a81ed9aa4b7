/*
 * Paints a frame's items through SDL in list order, turning each object's widgets into textures,
 * rounded shapes, text and spark triangles. Draw and Paint both prefetch the sprites first, then
 * run DrawItems, then end the text cache's frame once; Paint also lays the background, over the
 * whole target or clip by clip. Item boxes are scaled to target pixels before use, while sparks
 * keep logical units until scale_ is applied. Bounds and PlaceText measure through the same
 * placement code as the drawing, so the two must change together.
 */
#include "platform/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Shapes.h"
#include "platform/Sparks.h"

namespace platform {

Renderer::Renderer(SDL_Renderer* renderer, const engine::Resources& resources,
                   std::filesystem::path fontDir)
    : renderer_(renderer), sprites_(renderer, resources), text_(renderer, std::move(fontDir)) {}

namespace {

// An item at the target's own resolution, so text and pictures stay sharp.
DrawItem OnTarget(DrawItem item, float scale) {
  item.x *= scale;
  item.y *= scale;
  item.w *= scale;
  item.h *= scale;
  // Font sizes and the missing-sprite rim derive from unitScale, so it must grow with the box: a
  // 20-unit font at unitScale 1.5 and scale 2 comes out at 60 px.
  item.unitScale *= scale;
  return item;
}

// The object's own scale, which labels are drawn at after being laid out
// without it (a zero scale counts as none).
struct OwnScale {
  float x, y;
};
// The sign is dropped, so a scale of -2 gives 2 and the layout box in PlaceLabel stays positive;
// the 1e-4 floor keeps that division from blowing up.
OwnScale OwnScaleOf(const DrawItem& item) {
  const auto& scale = item.object->transform.scale;
  return {std::fabs(scale.x) > 1e-4f ? std::fabs(scale.x) : 1.f,
          std::fabs(scale.y) > 1e-4f ? std::fabs(scale.y) : 1.f};
}

}  // namespace

void Renderer::Draw(const std::vector<DrawItem>& items, const PointerLook& pointer, float scale) {
  SpriteRequests(items, scale, requests_);
  sprites_.Prefetch(requests_);
  DrawItems(items, pointer, scale);
  text_.EndFrame();
}

// Leaves the text cache's frame open, because Paint may run this several times within one frame.
// An object's label comes last, over its own picture and sparks.
void Renderer::DrawItems(const std::vector<DrawItem>& items, const PointerLook& pointer,
                         float scale) {
  // DrawSparks reads this, so it has to be set before the first item.
  scale_ = scale;
  for (const DrawItem& logical : items) {
    const DrawItem item = OnTarget(logical, scale);
    if (item.alpha <= 0.f) continue;
    const engine::GameObject& o = *item.object;
    const Look look = LookOf(item, pointer);
    if (o.spriteRenderer() && o.spriteRenderer()->sprite) {
      DrawSprite(item, *o.spriteRenderer()->sprite, o.spriteRenderer()->color, false, 1.f, look);
    }
    if (o.image()) DrawImage(item, *o.image(), look);
    if (o.rawImage() && !o.rawImage()->texture) {
      // A raw image shows a camera's picture; without one it is a plain block.
      FillRoundedRect(renderer_, item, {0.f, 0.f, item.w, item.h}, 0.f,
                      ToSdl(o.rawImage()->color, look.alpha),
                      ToSdl(o.rawImage()->color, look.alpha));
    }
    if (o.particleSystem() && o.particleSystem()->playing) DrawSparks(item, *o.particleSystem());
    if (o.label()) DrawLabel(item, *o.label(), look);
  }
}

// Null clips repaint the whole target; an empty list paints nothing but still ends the text
// cache's frame.
void Renderer::Paint(const std::vector<DrawItem>& items, const PointerLook& pointer, float scale,
                     SDL_Color background, const std::vector<SDL_Rect>* clips) {
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
  if (!clips) {
    SDL_RenderClear(renderer_);
    Draw(items, pointer, scale);
    return;
  }
  // The pictures and the texts' lifetimes once for the frame, the items once a clip.
  SpriteRequests(items, scale, requests_);
  sprites_.Prefetch(requests_);
  for (const SDL_Rect& clip : *clips) {
    if (clip.w <= 0 || clip.h <= 0) continue;
    SDL_RenderSetClipRect(renderer_, &clip);
    // Set again for each clip, since painting the items may have left another draw colour.
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    // Without blending, the background replaces the old pixels even when its alpha is below 255;
    // the items then need blending back on.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &clip);  // a clear would ignore the clip
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    DrawItems(items, pointer, scale);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Once per frame however many clips were painted, so that text lifetimes count frames and not
  // passes.
  text_.EndFrame();
}

void Renderer::SpriteRequests(const std::vector<DrawItem>& items, float scale,
                              std::vector<SpriteCache::Request>& out) {
  out.clear();
  for (const DrawItem& item : items) {
    if (item.alpha <= 0.f) continue;
    const engine::GameObject& o = *item.object;
    for (const engine::Sprite* sprite : {o.spriteRenderer() ? o.spriteRenderer()->sprite : nullptr,
                                         o.image() ? o.image()->sprite : nullptr}) {
      // The same size DrawSprite later asks for, since OnTarget multiplies by the same scale; a
      // different one here would prefetch for a size that is not drawn.
      if (sprite) out.push_back({sprite, item.w * scale, item.h * scale});
    }
  }
}

void Renderer::DrawSprite(const DrawItem& item, const engine::Sprite& sprite, engine::Color color,
                          bool preserveAspect, float fill, const Look& look) {
  const SpriteCache::Entry* e = sprites_.Get(sprite, item.w, item.h);
  if (!e && sprite.missing) {
    // A magenta box with a dark rim: plainly not part of the game's art.
    const LocalRect box{0.f, look.pressDrop, item.w, item.h};
    const SDL_Color magenta = ToSdl({1.f, 0.f, 1.f, 1.f}, look.alpha);
    FillRoundedRect(renderer_, item, box, 0.f, magenta, magenta);
    StrokeRoundedRect(renderer_, item, box, 0.f, std::max(1.f, 3.f * item.unitScale),
                      ToSdl({0.1f, 0.f, 0.1f, 1.f}, look.alpha));
  }
  // A sprite with no entry that is not marked missing is skipped for this frame.
  if (!e) return;
  LocalRect rect{0.f, look.pressDrop, item.w, item.h};
  if (preserveAspect && item.h > 0.f) {
    const float boxAspect = item.w / item.h;
    // Fits the picture inside the box and centres it. In a 200 x 100 box (aspect 2), a picture of
    // aspect 4 becomes 200 x 50, moved down 25; one of aspect 1 becomes 100 x 100, moved right 50.
    if (e->aspect > boxAspect) {
      rect.h = item.w / e->aspect;
      rect.y += (item.h - rect.h) / 2.f;
    } else {
      rect.w = item.h * e->aspect;
      rect.x = (item.w - rect.w) / 2.f;
    }
  }
  SDL_Rect source{0, 0, e->width, e->height};
  // Source and target are cut by the same share, so the picture is uncovered from the left and not
  // squeezed: at 0.25 an 80-pixel texture gives its first 20 columns. This follows the aspect fit,
  // so the share is of the fitted picture. A share that rounds to no columns draws nothing.
  if (fill < 1.f) {
    fill = std::max(0.f, fill);
    source.w = static_cast<int>(std::round(e->width * fill));
    rect.w *= fill;
    if (source.w <= 0) return;
  }
  DrawTexture(renderer_, e->texture, &source, item, rect,
              ToSdl(Styled(color, look.brightness, look.dim), look.alpha));
}

void Renderer::DrawImage(const DrawItem& item, const engine::Image& image, const Look& look) {
  const float fill = FillOf(image);
  if (image.sprite) {
    DrawSprite(item, *image.sprite, image.color, image.preserveAspect, fill, look);
    return;
  }
  if (fill <= 0.f) return;
  for (const PanelShape& s : PanelOf(item, image, look, fill)) {
    if (s.stroke) {
      StrokeRoundedRect(renderer_, item, s.rect, s.radius, s.thickness, ToSdl(s.top, s.alpha));
    } else {
      FillRoundedRect(renderer_, item, s.rect, s.radius, ToSdl(s.top, s.alpha),
                      ToSdl(s.bottom, s.alpha));
    }
  }
}

void Renderer::DrawLabel(const DrawItem& item, const engine::Label& label, const Look& look) {
  LocalRect rect;
  const TextCache::Entry* e = PlaceLabel(item, label, look, rect);
  if (!e) return;
  DrawTexture(renderer_, e->texture, nullptr, item, rect,
              ToSdl(Styled(label.color, look.brightness, look.dim * 0.5f), look.alpha));
}

// Sets rect only when it returns an entry; on null the caller must not use it.
const TextCache::Entry* Renderer::PlaceLabel(const DrawItem& item, const engine::Label& label,
                                             const Look& look, LocalRect& rect) {
  if (label.color.a * look.alpha <= 0.f) return nullptr;
  // Laid out at the size without the object's own scale, then scaled: a
  // label that pulses is not rendered again every frame.
  const auto [sx, sy] = OwnScaleOf(item);
  // An item 300 wide with an own scale of 1.5 is laid out in 200, and the texture is then drawn
  // 1.5 times as large.
  const int boxW = static_cast<int>(std::round(item.w / sx));
  const int boxH = static_cast<int>(std::round(item.h / sy));
  const int px = static_cast<int>(std::round(label.fontSize * item.unitScale));
  const TextCache::Entry* e = text_.Get(label, px, boxW, boxH);
  if (!e) return nullptr;
  const float w = e->width * sx;
  const float h = e->height * sy;
  const float margin = e->margin * sx;
  float x = (item.w - w) / 2.f;
  // The texture has a margin on each side of the lines. Moving it out by that margin puts the text
  // itself on the box's edge: a margin of 4 at scale 1.5 gives x = -6. Centred text needs no
  // shift, as both margins are equal.
  if (label.align == engine::TextAlign::Left) x = -margin;
  if (label.align == engine::TextAlign::Right) x = item.w - w + margin;
  const float y = (item.h - h) / 2.f + look.pressDrop;
  rect = {x, y, w, h};
  return e;
}

SDL_FRect Renderer::Bounds(const DrawItem& logical, const PointerLook& pointer, float scale) {
  const DrawItem item = OnTarget(logical, scale);
  if (item.alpha <= 0.f) return {};
  const engine::GameObject& o = *item.object;
  const Look look = LookOf(item, pointer);
  float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;
  bool any = false;
  auto add = [&](float ax, float ay, float bx, float by) {
    // The first box replaces the zeros; merging with them would stretch the result to the target's
    // corner.
    x0 = any ? std::min(x0, ax) : ax;
    y0 = any ? std::min(y0, ay) : ay;
    x1 = any ? std::max(x1, bx) : bx;
    y1 = any ? std::max(y1, by) : by;
    any = true;
  };
  auto addRect = [&](const SDL_FRect& r) { add(r.x, r.y, r.x + r.w, r.y + r.h); };
  if ((o.spriteRenderer() && o.spriteRenderer()->sprite) || o.image() || o.rawImage()) {
    // Covers both the resting and the pressed place: a drop of 4 on a 50-high item spans 0 to 54,
    // a drop of -4 spans -4 to 50.
    addRect(Extent(
        item, {0.f, std::min(0.f, look.pressDrop), item.w, item.h + std::fabs(look.pressDrop)}));
  }
  if (o.label()) {
    LocalRect rect;
    if (PlaceLabel(item, *o.label(), look, rect)) addRect(Extent(item, rect));
  }
  if (o.particleSystem() && o.particleSystem()->playing) {
    for (const Spark& s : SparksAt(*o.particleSystem())) {
      // Tail length plus half width, the same factors as in DrawSparks, bounds the streak in
      // whatever direction it flies: size 4 at scale 2 reaches 22 pixels.
      const float reach = s.size * (2.4f + 0.35f) * scale;
      const float hx = item.x + s.x * scale;
      const float hy = item.y - s.y * scale;
      add(hx - reach, hy - reach, hx + reach, hy + reach);
    }
  }
  if (!any) return {};
  // Smoothed edges reach a pixel or two past the shape.
  constexpr float kPad = 3.f;
  return {x0 - kPad, y0 - kPad, x1 - x0 + 2 * kPad, y1 - y0 + 2 * kPad};
}

std::optional<Renderer::TextPlace> Renderer::PlaceText(const DrawItem& logical,
                                                       const PointerLook& pointer, float scale) {
  const DrawItem item = OnTarget(logical, scale);
  if (item.alpha <= 0.f || !item.object->label()) return std::nullopt;
  const Look look = LookOf(item, pointer);
  LocalRect rect;
  const TextCache::Entry* e = PlaceLabel(item, *item.object->label(), look, rect);
  if (!e) return std::nullopt;
  const auto [sx, sy] = OwnScaleOf(item);
  const float rimX = e->margin * sx;
  const float rimY = e->margin * sy;
  // Takes the margin off both sides, leaving the lines alone to compare with the item's box.
  const LocalRect lines{rect.x + rimX, rect.y + rimY, rect.w - 2 * rimX, rect.h - 2 * rimY};
  return TextPlace{Extent(item, lines), Extent(item, {0.f, look.pressDrop, item.w, item.h})};
}

void Renderer::DrawSparks(const DrawItem& item, const engine::ParticleSystem& system) {
  // One geometry call for the whole burst: hundreds of copies stay cheap.
  const std::vector<Spark> sparks = SparksAt(system);
  if (sparks.empty()) return;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  vertices.reserve(sparks.size() * 4);
  indices.reserve(sparks.size() * 6);
  for (const Spark& s : sparks) {
    // A short streak along the flight, brighter at its head.
    const float speed = std::hypot(s.vx, s.vy);
    const float dx = speed > 0.f ? s.vx / speed : 0.f;
    // Sparks count y upwards and the target downwards, hence the minus. A spark at rest has no
    // direction and points straight up, which also avoids dividing by zero.
    const float dy = speed > 0.f ? -s.vy / speed : -1.f;
    const float len = s.size * 2.4f * scale_;
    const float half = s.size * 0.35f * scale_;
    const float hx = item.x + s.x * scale_;
    const float hy = item.y - s.y * scale_;
    const SDL_Color head = ToSdl(s.color, item.alpha);
    SDL_Color tail = head;
    tail.a = 0;
    const int first = static_cast<int>(vertices.size());
    // Two sides of the head, the tail, then the nose. Flying right from (50, 50) with half 2 and
    // len 10, they are (50, 48), (50, 52), (40, 50) and (52, 50).
    vertices.push_back({{hx + dy * half, hy - dx * half}, head, {0.f, 0.f}});
    vertices.push_back({{hx - dy * half, hy + dx * half}, head, {0.f, 0.f}});
    vertices.push_back({{hx - dx * len, hy - dy * len}, tail, {0.f, 0.f}});
    vertices.push_back({{hx + dx * half, hy + dy * half}, head, {0.f, 0.f}});
    // Two triangles share the edge across the head: one runs back to the faded tail, one forward
    // to the nose.
    for (int i : {0, 1, 2, 0, 3, 1}) indices.push_back(first + i);
  }
  // With no texture, the geometry takes the renderer's own blend mode. Adding makes overlapping
  // streaks brighter, and the normal mode is put back for the items that follow.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
  SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Rounds outwards so partly covered pixels are repainted too: 10.2 to 20.1 becomes x 10, width 11.
// An inverted box gets size 0, which Paint skips.
SDL_Rect ClipOf(const DrawSignature::Box& box) {
  const int x0 = static_cast<int>(std::floor(box.x0));
  const int y0 = static_cast<int>(std::floor(box.y0));
  return {x0, y0, std::max(0, static_cast<int>(std::ceil(box.x1)) - x0),
          std::max(0, static_cast<int>(std::ceil(box.y1)) - y0)};
}

}  // namespace platform
