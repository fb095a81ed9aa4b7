/*
 * Turns a frame's draw items into a list of ops and paints that list through SDL. Prepare fetches
 * the sprites and then builds `ops_`, handing this object to the builder as its source of text and
 * picture measurements. Draw does both steps at once, while Paint takes a list prepared earlier
 * and can limit itself to clips. Both end the text cache's frame once, after the last clip, so
 * texts used by different clips count as one frame.
 */
#include "platform/sdl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/sdl/Shapes.h"

namespace platform {

// The SDL renderer is borrowed: both caches get the same pointer and nothing here destroys it, so
// it must outlive this object.
Renderer::Renderer(SDL_Renderer* renderer, const engine::Resources& resources,
                   std::filesystem::path fontDir)
    : renderer_(renderer), sprites_(renderer, resources), text_(renderer, std::move(fontDir)) {}

const DrawOps& Renderer::Prepare(const std::vector<DrawItem>& items, const PointerLook& pointer,
                                 float scale) {
  // The frame's new pictures at once, before the ops ask for their shapes.
  SpriteRequests(items, scale, requests_);
  sprites_.Prefetch(requests_);
  OpView view;
  view.itemScale = scale;
  ops_.Build(items, pointer, view, *this);
  return ops_;
}

// Nothing is cleared and no clip is set, so the ops land over what the target already holds.
void Renderer::Draw(const std::vector<DrawItem>& items, const PointerLook& pointer, float scale) {
  PaintOps(Prepare(items, pointer, scale));
  text_.EndFrame();
}

// Null `clips` repaints the whole target; an empty vector paints nothing, yet still ends the text
// frame.
void Renderer::Paint(const DrawOps& ops, SDL_Color background, const std::vector<SDL_Rect>* clips) {
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
  if (!clips) {
    SDL_RenderClear(renderer_);
    PaintOps(ops);
    text_.EndFrame();
    return;
  }
  for (const SDL_Rect& clip : *clips) {
    if (clip.w <= 0 || clip.h <= 0) continue;
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    // Without blending, the background replaces the old pixels even when its alpha is below 255;
    // blended, the last frame would show through. Blending comes back before the ops because
    // untextured geometry uses the renderer's blend mode. Where clips overlap, the later one
    // starts again from the background.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &clip);  // a clear would ignore the clip
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    PaintOps(ops, &clip);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  text_.EndFrame();
}

void Renderer::PaintOps(const DrawOps& ops, const SDL_Rect* clip) {
  // Under a panel covering the whole clip nothing shows.
  std::size_t first = 0;
  if (clip) {
    const Box box{static_cast<float>(clip->x), static_cast<float>(clip->y),
                  static_cast<float>(clip->x + clip->w), static_cast<float>(clip->y + clip->h)};
    first = ops.FirstShown({box});
  }
  // The walk starts at 0 rather than at `first`, because covered texts must still reach Keep.
  for (std::size_t k = 0; k < ops.ops().size(); ++k) {
    const DrawOp& op = ops.ops()[k];
    // Edges that only touch do not count as overlap: a clip with x 10 and w 20 skips an op ending
    // at 10 or starting at 30.
    if (k < first || (clip && (op.bounds.x1 <= clip->x || op.bounds.x0 >= clip->x + clip->w ||
                               op.bounds.y1 <= clip->y || op.bounds.y0 >= clip->y + clip->h))) {
      // Paints nothing within the clip; its text stays kept all the same.
      if (op.kind == DrawOp::Kind::Text) text_.Keep(*op.text);
      continue;
    }
    const DrawItem& frame = ops.items()[op.item].frame;
    switch (op.kind) {
      case DrawOp::Kind::Fill:
        FillRoundedRect(renderer_, frame, op.rect, op.radius, ToSdl(op.top), ToSdl(op.bottom));
        break;
      case DrawOp::Kind::Stroke:
        StrokeRoundedRect(renderer_, frame, op.rect, op.radius, op.thickness, ToSdl(op.top));
        break;
      case DrawOp::Kind::Picture:
        PaintPicture(frame, op);
        break;
      case DrawOp::Kind::Text:
        if (const TextCache::Entry* e = text_.Get(*op.text)) {
          DrawTexture(renderer_, e->texture, nullptr, frame, op.rect, ToSdl(op.top));
        }
        break;
      case DrawOp::Kind::Sparks:
        PaintSparks(ops, op);
        break;
    }
  }
}

// An item can add two requests, one for its sprite renderer and one for its image. Sizes are in
// target pixels, so 40x30 at scale 1.5 asks for 60x45, in line with the scaled frame size
// PaintPicture looks up.
void Renderer::SpriteRequests(const std::vector<DrawItem>& items, float scale,
                              std::vector<SpriteCache::Request>& out) {
  out.clear();
  for (const DrawItem& item : items) {
    if (item.alpha <= 0.f) continue;
    const engine::GameObject& o = *item.object;
    for (const engine::Sprite* sprite : {o.spriteRenderer() ? o.spriteRenderer()->sprite : nullptr,
                                         o.image() ? o.image()->sprite : nullptr}) {
      if (sprite) out.push_back({sprite, item.w * scale, item.h * scale});
    }
  }
}

void Renderer::PaintPicture(const DrawItem& frame, const DrawOp& op) {
  const SpriteCache::Entry* e = sprites_.Get(*op.sprite, frame.w, frame.h);
  if (!e) return;
  SDL_Rect source{0, 0, e->width, e->height};
  // A partial fill keeps the left part of the texture: 0.25 of 200 pixels gives a source 50 wide.
  // DrawTexture stretches that over the whole of `op.rect`, so the rectangle has to be narrowed to
  // match beforehand. A part that rounds to zero pixels draws nothing.
  if (op.fill < 1.f) {
    source.w = static_cast<int>(std::round(e->width * op.fill));
    if (source.w <= 0) return;
  }
  DrawTexture(renderer_, e->texture, &source, frame, op.rect, ToSdl(op.top));
}

void Renderer::PaintSparks(const DrawOps& ops, const DrawOp& op) {
  // One geometry call for the whole burst: hundreds of copies stay cheap.
  vertices_.clear();
  // Both arrays are emptied together, since the indices count from the start of this burst's
  // vertices; clearing keeps their capacity for the next one.
  indices_.clear();
  for (std::uint32_t k = op.first; k < op.first + op.count; ++k) {
    const SparkQuad& q = ops.sparks()[k];
    const SDL_Color head = ToSdl(q.color);
    SDL_Color tail = head;
    tail.a = 0;
    const int first = static_cast<int>(vertices_.size());
    for (int v = 0; v < 4; ++v)
      vertices_.push_back({{q.x[v], q.y[v]}, v == 2 ? tail : head, {0.f, 0.f}});
    // Two triangles share the edge from corner 0 to corner 1, and only corner 2 is transparent, so
    // the colour fades towards it. The second spark has `first` 4 and adds 4, 5, 6, 4, 7, 5.
    for (int i : {0, 1, 2, 0, 3, 1}) indices_.push_back(first + i);
  }
  // Additive blending makes overlapping sparks brighten each other. The normal mode must return
  // afterwards, or the fills and strokes that follow would be added too.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

std::optional<Renderer::TextPlace> Renderer::PlaceText(const DrawItem& logical,
                                                       const PointerLook& pointer, float scale) {
  // Scaled first, so the look, the text op and both boxes returned are in target pixels.
  const DrawItem item = DrawOps::OnTarget(logical, scale);
  if (item.alpha <= 0.f || !item.object->label()) return std::nullopt;
  const ButtonLook look = LookOf(item, pointer);
  const std::optional<DrawOp> op = ops_.TextOf(item, look, *this);
  if (!op) return std::nullopt;
  // The rim is in the text's own pixels, so it is scaled per axis and taken off both sides: rim 3
  // at `sx` 2 turns a width of 100 into 88.
  const float rimX = static_cast<float>(op->text->rim) * op->sx;
  const float rimY = static_cast<float>(op->text->rim) * op->sy;
  const LocalRect& r = op->rect;
  const LocalRect lines{r.x + rimX, r.y + rimY, r.w - 2 * rimX, r.h - 2 * rimY};
  return TextPlace{Extent(item, lines), Extent(item, {0.f, look.pressDrop, item.w, item.h})};
}

int Renderer::TextWidth(const std::string& font, int px, const std::string& text) {
  return text_.Width(font, px, text);
}

int Renderer::LineSkip(const std::string& font, int px) {
  return text_.LineSkip(font, px);
}

// May create the picture at this size, as it asks the cache through Get; 0 means there is none to
// measure.
float Renderer::Aspect(const engine::Sprite& sprite, float w, float h) {
  const SpriteCache::Entry* e = sprites_.Get(sprite, w, h);
  return e ? e->aspect : 0.f;
}

Shown Renderer::ShownPart(const engine::Sprite& sprite, float, float) {
  // Of the texture the picture is painted from (the frame's were made before the ops).
  const SpriteCache::Entry* e = sprites_.Find(sprite);
  return e ? e->shown : Shown{};
}

// Rounds outwards so partly covered pixels are included: 10.2 to 20.5 gives x 10 and w 11. An
// inverted box gets size 0, which Paint skips.
SDL_Rect ClipOf(const Box& box) {
  const int x0 = static_cast<int>(std::floor(box.x0));
  const int y0 = static_cast<int>(std::floor(box.y0));
  return {x0, y0, std::max(0, static_cast<int>(std::ceil(box.x1)) - x0),
          std::max(0, static_cast<int>(std::ceil(box.y1)) - y0)};
}

}  // namespace platform
