/*
 * Draws rounded rectangles and textures given in an item's local pixels, turned about the item's
 * position. Fills and strokes build an outline, move its points to the screen and send one
 * geometry call; textures leave the turning to SDL. The geometry carries no blend mode of its own,
 * so the renderer's current one applies and the caller must have set it.
 */
#include "platform/sdl/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/DrawOps.h"

namespace platform {
namespace {

// Seven segments make 8 points a corner and 32 an outline, whatever the radius; StrokeRoundedRect
// relies on two outlines having equal counts.
constexpr int kCornerSegments = 7;

// Clamped before the cast, as a float outside the range of Uint8 has no defined conversion. The
// added half rounds: 0.5 gives 128.
Uint8 Channel(float v) {
  return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

// Rotation is in degrees and clockwise on screen, since y grows downwards: at 90, a point 10 right
// of the pivot lands 10 below it. DrawTexture's SDL call turns the same way, which keeps shapes
// and pictures aligned.
SDL_FPoint ToScreen(const DrawItem& f, float lx, float ly) {
  const float dx = f.left() + lx - f.x;
  const float dy = f.top() + ly - f.y;
  if (f.rotation == 0.f) return {f.x + dx, f.y + dy};
  const float a = f.rotation * std::numbers::pi_v<float> / 180.f;
  const float c = std::cos(a);
  const float s = std::sin(a);
  return {f.x + dx * c - dy * s, f.y + dx * s + dy * c};
}

// Outline of a rounded rectangle in local pixels, clockwise from the top-left arc.
std::vector<SDL_FPoint> Outline(LocalRect rect, float radius) {
  // At most half the shorter side, so arcs cannot cross: 40x20 with radius 15 uses 10. The callers
  // have already turned away empty rectangles, which keeps the upper bound above zero.
  radius = std::clamp(radius, 0.f, std::min(rect.w, rect.h) / 2.f);
  const float cx[4] = {rect.x + radius, rect.x + rect.w - radius, rect.x + rect.w - radius,
                       rect.x + radius};
  const float cy[4] = {rect.y + radius, rect.y + radius, rect.y + rect.h - radius,
                       rect.y + rect.h - radius};
  std::vector<SDL_FPoint> points;
  const float pi = std::numbers::pi_v<float>;
  for (int corner = 0; corner < 4; ++corner) {
    // Angle pi points left, and growing angles run clockwise here, so corner 0 goes from left to
    // top and the next starts at the top.
    const float start = pi + corner * pi / 2.f;
    for (int i = 0; i <= kCornerSegments; ++i) {
      const float a = start + (pi / 2.f) * static_cast<float>(i) / kCornerSegments;
      points.push_back({cx[corner] + std::cos(a) * radius, cy[corner] + std::sin(a) * radius});
    }
  }
  return points;
}

SDL_Color Lerp(SDL_Color a, SDL_Color b, float u) {
  auto mix = [u](Uint8 x, Uint8 y) {
    return static_cast<Uint8>(static_cast<float>(x) + (static_cast<float>(y) - x) * u + 0.5f);
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

}  // namespace

SDL_Color ToSdl(const engine::Color& c, float alpha) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * alpha)};
}

void FillRoundedRect(SDL_Renderer* r, const DrawItem& frame, LocalRect rect, float radius,
                     SDL_Color top, SDL_Color bottom) {
  if (rect.w <= 0.f || rect.h <= 0.f) return;
  const auto outline = Outline(rect, radius);
  std::vector<SDL_Vertex> v;
  v.reserve(outline.size() + 1);
  // Vertex 0 is the hub of a triangle fan, which works because the outline is convex. It lies at
  // half height, hence the halfway colour. Colours follow local y, so the gradient turns with the
  // item.
  v.push_back({ToScreen(frame, rect.x + rect.w / 2.f, rect.y + rect.h / 2.f),
               Lerp(top, bottom, 0.5f),
               {0.f, 0.f}});
  for (const SDL_FPoint& p : outline) {
    v.push_back(
        {ToScreen(frame, p.x, p.y), Lerp(top, bottom, (p.y - rect.y) / rect.h), {0.f, 0.f}});
  }
  std::vector<int> indices;
  const int n = static_cast<int>(outline.size());
  for (int i = 0; i < n; ++i) {
    // The modulo closes the fan: with 32 points the last triangle is 0, 32, 1.
    indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % n});
  }
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void StrokeRoundedRect(SDL_Renderer* r, const DrawItem& frame, LocalRect rect, float radius,
                       float thickness, SDL_Color color) {
  // Opposite rims would meet or cross: a thickness of 3 draws nothing at height 6.
  if (rect.w <= 2.f * thickness || rect.h <= 2.f * thickness) return;
  const auto outer = Outline(rect, radius);
  // The smaller radius keeps both arcs on the same centres, so the rim stays equally thick round
  // corners: radius 8 and thickness 3 give 5 inside.
  const auto inner = Outline(
      {rect.x + thickness, rect.y + thickness, rect.w - 2.f * thickness, rect.h - 2.f * thickness},
      std::max(0.f, radius - thickness));
  std::vector<SDL_Vertex> v;
  for (std::size_t i = 0; i < outer.size(); ++i) {
    v.push_back({ToScreen(frame, outer[i].x, outer[i].y), color, {0.f, 0.f}});
    v.push_back({ToScreen(frame, inner[i].x, inner[i].y), color, {0.f, 0.f}});
  }
  std::vector<int> indices;
  const int n = static_cast<int>(outer.size());
  for (int i = 0; i < n; ++i) {
    // Outer points have even indices, inner ones the odd index after. The last quad wraps round:
    // `a` is 62 and `b` 0, giving 62, 63, 0 and 0, 63, 1.
    const int a = 2 * i;
    const int b = 2 * ((i + 1) % n);
    indices.insert(indices.end(), {a, a + 1, b, b, a + 1, b + 1});
  }
  SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

SDL_FRect Extent(const DrawItem& frame, LocalRect rect) {
  const Box b = ExtentOf(frame, rect);
  return {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
}

void DrawTexture(SDL_Renderer* r, SDL_Texture* texture, const SDL_Rect* source,
                 const DrawItem& frame, LocalRect rect, SDL_Color mod) {
  if (!texture || rect.w <= 0.f || rect.h <= 0.f || mod.a == 0) return;
  // SDL keeps these on the texture between calls, so a shared texture would otherwise carry over
  // the previous tint.
  SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(texture, mod.a);
  const SDL_FRect dst{frame.left() + rect.x, frame.top() + rect.y, rect.w, rect.h};
  // SDL measures the pivot from the corner of `dst`: an item at x 100 with `dst.x` 80 gives 20.
  // The flips below mirror the picture within `dst` and do not move it.
  const SDL_FPoint centre{frame.x - dst.x, frame.y - dst.y};
  int flip = SDL_FLIP_NONE;
  if (frame.flipX) flip |= SDL_FLIP_HORIZONTAL;
  if (frame.flipY) flip |= SDL_FLIP_VERTICAL;
  SDL_RenderCopyExF(r, texture, source, &dst, frame.rotation, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

}  // namespace platform
